<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>basique</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>régulier</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>étendu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Identifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Demande d&apos;identification envoyée à l&apos;appareil…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>Id serveur :</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Impossible d&apos;ouvrir le port %1 : %2. Un autre programme l&apos;utilise peut-être.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Le port %1 n&apos;accepte pas les paramètres de l&apos;appareil : %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>Le port %1 a été perdu : %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Identifié, niveau de conformité %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>L&apos;appareil ne répond pas : il ne gère pas l&apos;identification, ou il n&apos;est plus là.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>L&apos;appareil ne gère pas l&apos;identification (exception 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>L&apos;appareil a refusé l&apos;identification avec l&apos;exception %1.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>L&apos;appareil ne répond plus ; ce qu&apos;il a transmis avant est affiché.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>La réponse de l&apos;appareil viole le protocole (%1) ; ce qu&apos;il a transmis avant est affiché.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non géré</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>exception %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>pas de réponse dans le délai de réponse</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Réglages de la ligne</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Aucun : l&apos;adaptateur commute de lui-même</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Noyau : le mode RS-485 du noyau Linux</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS : Varnel commute RTS autour de chaque requête</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>Direction RS-485</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Émetteur commuté par :</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>RTS pendant l&apos;envoi :</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Délai avant l&apos;envoi :</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Délai après l&apos;envoi :</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>Commuter RTS depuis un programme prend des millisecondes : les premiers octets de la réponse d&apos;un appareil rapide peuvent être perdus ; le mode du noyau ou un adaptateur qui commute de lui-même est préférable.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Pour les scans, Identifier, Cartographier et Écouter de cette fenêtre sur les lignes série locales, jusqu&apos;à la fermeture de la fenêtre. Une ligne dont le pilote refuse le mode n&apos;est pas ouverte, et rien ne lui est envoyé.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>Rien n’est envoyé : le maître de la ligne et ses esclaves sont seulement écoutés.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>Écouter à chaque vitesse pendant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Ouverture du port %1…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>Écoute à %1 bauds…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Impossible d’ouvrir le port %1 : %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>Le port %1 a été perdu : %2. Ce qui a été entendu avant est affiché.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Arrêté ; ce qui a été entendu avant est affiché.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Écoute terminée ; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Fichiers texte (*.txt);;Fichiers CSV (*.csv);;Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>Écoute à %1 bauds, sans parité…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>Écoute à %1 bauds, parité impaire…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>Écoute à %1 bauds, parité paire…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Parité : aucune</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Parité : impaire</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Parité : paire</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Attention !!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>Aucun port indiqué : choisissez-en un dans la liste, ou saisissez son nom ou son chemin.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>%1 non ouvert !
Il est peut-être utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1 : connexion perdue !
Le scan a été arrêté.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Lancer le scan</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>%1 non scanné !
La ligne a refusé les paramètres de toutes les combinaisons.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Vitesse : %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Bits de données : %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Bits de stop : %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>Sélectionnez au moins une vitesse du port COM.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>Sélectionnez au moins un nombre de bits de données</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>Sélectionnez au moins une parité</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>Sélectionnez au moins un nombre de bits de stop.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>La plage d&apos;adresses Modbus n&apos;est pas valide.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Arrêter le scan</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Vitesse : </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Parité : </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Bits de stop :</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>%1 non connecté !
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1 : la passerelle n&apos;a pas de chemin vers les unités %2 (exception 0A, demandé deux fois).
Elle est mal configurée ou surchargée : on ne sait pas si des appareils sont présents.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>À propos de Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>auteur : les développeurs de Varnel (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lecture : %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Identifier l&apos;appareil…</translation>
    </message>
    <message>
        <source>Varnel 2.1</source>
        <translation>Varnel 2.1</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>Scan en cours :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>7200</source>
        <translation>7200</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>14400</source>
        <translation>14400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>56000</source>
        <translation>56000</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>128000</source>
        <translation>128000</translation>
    </message>
    <message>
        <source>256000</source>
        <translation>256000</translation>
    </message>
    <message>
        <source>DataBits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Bits de stop</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Modbus Address</source>
        <translation>Adresse Modbus</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Requête</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 ÉTAT DES BOBINES</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 ÉTAT DES ENTRÉES</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 REGISTRES DE MAINTIEN</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 REGISTRES D&apos;ENTRÉE</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Nb</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Lecture : </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Délai de réponse</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Résultats du scan : </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>PORT : Adresse (paramètres du port COM)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  À propos</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Quitter</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Cartographier les registres…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Enregistrer les résultats…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>Enregistrer la trace…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Enregistrer la trace</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1 : un maître semble interroger cette ligne : %2 trames ont été entendues à %3 bauds avant le scan, vers %4.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1 : %2 octets ont été entendus sur cette ligne avant le scan, sans trame valide : un maître à d’autres réglages, ou du bruit.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Un scan entrerait en collision avec ce qui circule sur la ligne. Scanner quand même ?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>Ne pas scanner</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1 : un autre maître semble interroger la ligne : le scan a entendu des trames qu’il n’avait pas demandées.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Écouter…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Écouter avant de scanner</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Réglages de la ligne…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Essayer aussi Modbus ASCII</translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <source>Coils</source>
        <translation>Bobines</translation>
    </message>
    <message>
        <source>Discrete inputs</source>
        <translation>Entrées discrètes</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Registres de maintien</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Registres d&apos;entrée</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Cartographier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Cartographier les registres</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Adresses de protocole, telles qu&apos;envoyées sur la ligne : le registre 40001 d&apos;une notice est ici le registre de maintien 0.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Lisibles</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Recherche interrompue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>Sélectionnez au moins une table.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>La plage se termine avant de commencer.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Ouverture du port %1…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Cartographie des %1, adresse %2 : %3 requêtes envoyées.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer la cartographie dans %1.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Impossible d&apos;ouvrir le port %1 : %2. Un autre programme l&apos;utilise peut-être.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Le port %1 n&apos;accepte pas les paramètres de l&apos;appareil : %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>Le port %1 a été perdu : %2. Ce qui a été cartographié avant est affiché.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>Arrêté après %1 requêtes ; ce qui a été cartographié avant est affiché.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>L&apos;appareil ne répond plus ; ce qui a été cartographié avant est affiché.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>Cartographié en %1 requêtes.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non géré</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>l&apos;appareil ne répond plus</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>Au plus %1 requêtes, plus le délai de réponse de %2 ms de chacune qui reste sans réponse.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>Au plus %1 requêtes, %2 sur la ligne à %3 bauds, plus le délai de réponse de %4 ms de chacune qui reste sans réponse.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>Les registres lus comme des nombres : une supposition tirée de leur seul contenu, dans l&apos;ordre des mots qui convient le mieux à toute la table, à vérifier dans la notice de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Mot brut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 n’est pas entre %2 et %3 : la valeur reste %4.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Seules les valeurs de %1 à %2 sont possibles ici.</translation>
    </message>
</context>
</TS>
