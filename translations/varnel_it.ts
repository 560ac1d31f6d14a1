<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>base</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>regolare</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>esteso</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Identifica dispositivo</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Richiesta di identificazione al dispositivo…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>Id server:</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Impossibile aprire la porta %1: %2. Forse la sta usando un altro programma.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>La porta %1 non accetta le impostazioni del dispositivo: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>La porta %1 è stata persa: %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Identificato, livello di conformità %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>Il dispositivo non risponde: non supporta l&apos;identificazione, oppure non è più presente.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>Il dispositivo non supporta l&apos;identificazione (eccezione 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>Il dispositivo ha rifiutato l&apos;identificazione con l&apos;eccezione %1.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>Il dispositivo ha smesso di rispondere; viene mostrato ciò che ha inviato prima.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>La risposta del dispositivo viola il protocollo (%1); viene mostrato ciò che ha inviato prima.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Fermato.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non supportato</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>eccezione %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perso</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermato</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>nessuna risposta entro il timeout</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Impostazioni della linea</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Nessuno: l&apos;adattatore commuta da sé</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Kernel: la modalità RS-485 del kernel Linux</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS: Varnel commuta RTS attorno a ogni richiesta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>Direzione RS-485</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Trasmettitore commutato da:</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>RTS durante l&apos;invio:</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Ritardo prima dell&apos;invio:</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Ritardo dopo l&apos;invio:</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>Commutare RTS da un programma richiede millisecondi, quindi i primi byte della risposta di un dispositivo veloce possono andare persi: la modalità del kernel o un adattatore che commuta da sé è meglio.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Per le scansioni, Identifica, Mappa e Ascolta di questa finestra sulle linee seriali locali, finché la finestra resta aperta. Una linea il cui driver rifiuta la modalità non viene aperta, e non le viene inviato nulla.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>Non viene inviato nulla: il master della linea e i suoi slave vengono solo ascoltati.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>Ascolta a ogni velocità per</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Apertura della porta %1…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>Ascolto a %1 baud…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Impossibile aprire la porta %1: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>La porta %1 è stata persa: %2. Viene mostrato ciò che si è sentito prima.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Fermato; viene mostrato ciò che si è sentito prima.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Ascolto terminato; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>File di testo (*.txt);;File CSV (*.csv);;File JSON (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>Ascolto a %1 baud, senza parità…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>Ascolto a %1 baud, parità dispari…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>Ascolto a %1 baud, parità pari…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Parità: nessuna</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Parità: dispari</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Parità: pari</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Attenzione!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>Nessuna porta indicata: sceglierne una dall&apos;elenco, o digitarne il nome o il percorso.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>%1 non aperta!
Forse è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1: connessione persa!
La scansione è stata interrotta.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Avvia scansione</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>%1 non scansionata!
La linea ha rifiutato le impostazioni di tutte le combinazioni.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Velocità: %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Bit di dati: %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Bit di stop: %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>Selezionare almeno una velocità della porta COM.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>Selezionare almeno un valore di bit di dati</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>Selezionare almeno una parità</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>Selezionare almeno un valore di bit di stop.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>Intervallo di indirizzi Modbus non valido.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Ferma scansione</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Velocità: </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Parità: </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>%1 non connesso!
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1: il gateway non ha un percorso verso le unità %2 (eccezione 0A, richiesto due volte).
È configurato male o sovraccarico: non si sa se ci siano dispositivi.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>Informazioni su Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>autore: gli sviluppatori di Varnel (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lettura: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Identifica dispositivo…</translation>
    </message>
    <message>
        <source>Varnel 2.1</source>
        <translation>Varnel 2.1</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>Scansione:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <translation>Bit di dati</translation>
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
        <translation>Parità</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Bit di stop</translation>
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
        <translation>Indirizzo Modbus</translation>
    </message>
    <message>
        <source>from</source>
        <translation>da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Interrogazione</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 STATO COIL</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 STATO INGRESSI</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 HOLDING REGISTER</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 INPUT REGISTER</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Ind.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Q.tà</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Lettura: </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Timeout di risposta</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Risultati della scansione: </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>PORTA: Indirizzo (impostazioni porta COM)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Cancella risultati</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  Informazioni</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Esci</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Mappa registri…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Salva risultati…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>Salva traccia…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Salva risultati</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Salva traccia</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1: sembra che un master stia interrogando questa linea: prima della scansione sono stati sentiti %2 frame a %3 baud, verso %4.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1: prima della scansione sono stati sentiti %2 byte su questa linea, senza alcun frame valido: un master con altre impostazioni, o rumore.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Una scansione entrerebbe in collisione con ciò che passa sulla linea. Eseguire comunque la scansione?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>Non scansionare</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1: sembra che un altro master stia interrogando la linea: la scansione ha sentito frame che non aveva richiesto.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Ascolta…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Ascolta prima della scansione</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Impostazioni della linea…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Prova anche Modbus ASCII</translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <source>Coils</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Discrete inputs</source>
        <translation>Discrete input</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Holding register</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Input register</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Salva come CSV…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Mappa registri</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Indirizzi</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Indirizzi di protocollo, come inviati sulla linea: il registro 40001 di un manuale qui è l&apos;holding register 0.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Leggibili</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Ricerca interrotta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>Selezionare almeno una tabella.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>L&apos;intervallo finisce prima di iniziare.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Apertura della porta %1…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Mappatura di %1, indirizzo %2: %3 richieste inviate.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>Impossibile salvare la mappa in %1.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Impossibile aprire la porta %1: %2. Forse la sta usando un altro programma.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>La porta %1 non accetta le impostazioni del dispositivo: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>La porta %1 è stata persa: %2. Viene mostrato ciò che è stato mappato prima.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>Fermato dopo %1 richieste; viene mostrato ciò che è stato mappato prima.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>Il dispositivo ha smesso di rispondere; viene mostrato ciò che è stato mappato prima.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>Mappato con %1 richieste.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non supportato</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermato</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perso</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>il dispositivo ha smesso di rispondere</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>Al massimo %1 richieste, più il timeout di %2 ms di ciascuna che non riceve risposta.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>Al massimo %1 richieste, %2 sulla linea a %3 baud, più il timeout di %4 ms di ciascuna che non riceve risposta.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>I registri letti come numeri: un&apos;ipotesi basata solo sul loro contenuto, nell&apos;ordine delle parole che si adatta meglio all&apos;intera tabella, da verificare sul manuale del dispositivo.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Parola grezza</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 non è tra %2 e %3: il valore resta %4.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Qui si possono inserire solo valori da %1 a %2.</translation>
    </message>
</context>
</TS>
