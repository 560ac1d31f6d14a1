<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>grundlegend</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>regulär</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>erweitert</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Gerät identifizieren</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Das Gerät wird nach seiner Identifikation gefragt…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>Server-ID:</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Der Port %1 ließ sich nicht öffnen: %2. Vielleicht belegt ihn ein anderes Programm.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Der Port %1 übernimmt die Einstellungen des Geräts nicht: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>Die Verbindung zum Port %1 ist abgerissen: %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Identifiziert, Konformitätsstufe: %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>Das Gerät antwortet nicht: Es unterstützt keine Identifikation, oder es ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>Das Gerät unterstützt keine Identifikation (Exception 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>Das Gerät hat die Identifikation mit Exception %1 abgelehnt.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>Das Gerät antwortet nicht mehr; angezeigt wird, was es bis dahin gemeldet hat.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>Die Antwort des Geräts verletzt das Protokoll (%1); angezeigt wird, was es bis dahin gemeldet hat.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>Exception %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>keine Antwort innerhalb des Timeouts</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Leitungseinstellungen</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Keine: der Adapter schaltet selbst um</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Kernel: der RS-485-Modus des Linux-Kernels</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS: Varnel schaltet RTS um jede Anfrage herum</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>RS-485-Richtung</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Sender umgeschaltet durch:</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>RTS beim Senden:</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Verzögerung vor dem Senden:</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Verzögerung nach dem Senden:</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>RTS aus einem Programm heraus umzuschalten dauert Millisekunden, sodass die ersten Antwortbytes eines schnellen Geräts verloren gehen können: der Modus des Kernels oder ein Adapter, der selbst umschaltet, ist besser.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Für die Scans, Identifizieren, Erfassen und Mithören dieses Fensters auf lokalen seriellen Leitungen, bis das Fenster geschlossen wird. Eine Leitung, deren Treiber den Modus ablehnt, wird nicht geöffnet, und nichts wird an sie gesendet.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Mithören</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>Es wird nichts gesendet: Master und Slaves der Leitung werden nur mitgehört.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Baudraten</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>Mithören je Baudrate für</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Port %1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>Mithören bei %1 Baud…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Der Port %1 ließ sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>Die Verbindung zum Port %1 ist abgerissen: %2. Angezeigt wird, was bis dahin mitgehört wurde.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Abgebrochen; angezeigt wird, was bis dahin mitgehört wurde.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Mitgehört; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Textdateien (*.txt);;CSV-Dateien (*.csv);;JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>Mithören bei %1 Baud, ohne Parität…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>Mithören bei %1 Baud, ungerade Parität…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>Mithören bei %1 Baud, gerade Parität…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Parität: keine</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Parität: ungerade</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Parität: gerade</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Warnung!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>Kein Port angegeben: Wählen Sie einen aus der Liste, oder geben Sie seinen Namen oder Pfad ein.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>%1 nicht geöffnet!
Vielleicht wird er von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1: Verbindung verloren!
Der Scan wurde abgebrochen.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Scan starten</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>%1 nicht gescannt!
Die Leitung hat die Einstellungen aller Kombinationen abgelehnt.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Baudrate: %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Datenbits: %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Stoppbits: %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>Wählen Sie mindestens eine Baudrate.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>Wählen Sie mindestens eine Anzahl Datenbits</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>Wählen Sie mindestens eine Parität</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>Wählen Sie mindestens eine Anzahl Stoppbits.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>Der Modbus-Adressbereich ist ungültig.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Scan stoppen</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Baudrate: </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Datenbits:</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Parität: </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Stoppbits:</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>%1 nicht verbunden!
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1: Das Gateway hat keinen Pfad zu den Unit-IDs %2 (Exception 0A, zweimal gefragt).
Es ist falsch konfiguriert oder überlastet: Ob dort Geräte sind, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>Über Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>Autor: die Varnel-Entwickler (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lesen: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Gerät identifizieren…</translation>
    </message>
    <message>
        <source>Varnel 2.1</source>
        <translation>Varnel 2.1</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>Scan läuft:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Baudrate</translation>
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
        <translation>Datenbits</translation>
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
        <translation>Parität</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Stoppbits</translation>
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
        <translation>Modbus-Adresse</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 COIL-STATUS</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 INPUT-STATUS</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 HOLDING-REGISTER</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 INPUT-REGISTER</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Lesen: </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Antwort-Timeout</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Scan-Ergebnisse: </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>PORT: Adresse (COM-Port-Einstellungen)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  Info</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Beenden</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Register erfassen…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Ergebnisse speichern…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>Mitschnitt speichern…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Mitschnitt speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1: Anscheinend fragt ein Master diese Leitung ab: Vor dem Scan wurden %2 Frames bei %3 Baud gehört, an %4.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1: Vor dem Scan wurden auf dieser Leitung %2 Bytes ohne gültigen Frame gehört: ein Master mit anderen Einstellungen oder Störungen.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Ein Scan würde mit dem Verkehr auf der Leitung kollidieren. Trotzdem scannen?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>Nicht scannen</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1: Anscheinend fragt ein anderer Master die Leitung ab: Der Scan hat Frames gehört, die er nicht angefordert hat.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Mithören…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Vor dem Scan mithören</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Leitungseinstellungen…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Auch Modbus ASCII versuchen</translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <source>Coils</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>Discrete inputs</source>
        <translation>Discrete Inputs</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Holding-Register</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Input-Register</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Register erfassen</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Protokolladressen, wie sie auf der Leitung gesendet werden: Register 40001 aus dem Handbuch ist hier Holding-Register 0.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Lesbar</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Suche beendet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>Wählen Sie mindestens eine Tabelle.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>Der Bereich endet, bevor er beginnt.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Port %1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Erfassung von %1, Adresse %2: %3 Anfragen gesendet.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>Die erfassten Register ließen sich nicht in %1 speichern.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Der Port %1 ließ sich nicht öffnen: %2. Vielleicht belegt ihn ein anderes Programm.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Der Port %1 übernimmt die Einstellungen des Geräts nicht: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>Die Verbindung zum Port %1 ist abgerissen: %2. Angezeigt wird, was bis dahin erfasst wurde.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>Nach %1 Anfragen abgebrochen; angezeigt wird, was bis dahin erfasst wurde.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>Das Gerät antwortet nicht mehr; angezeigt wird, was bis dahin erfasst wurde.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>Erfasst mit %1 Anfragen.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>Gerät antwortet nicht mehr</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>Höchstens %1 Anfragen, dazu der Timeout von %2 ms für jede, die keine Antwort erhält.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>Höchstens %1 Anfragen, %2 auf der Leitung bei %3 Baud, dazu der Timeout von %4 ms für jede, die keine Antwort erhält.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>Die Registerinhalte als Zahlen gelesen: eine Vermutung allein aus den Registerinhalten, in der Wortreihenfolge, die für die ganze Tabelle am besten passt; mit dem Handbuch des Geräts zu prüfen.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 ließ sich nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 liegt nicht zwischen %2 und %3: der Wert bleibt %4.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Hier sind nur Werte von %1 bis %2 möglich.</translation>
    </message>
</context>
</TS>
