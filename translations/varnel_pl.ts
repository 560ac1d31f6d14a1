<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>podstawowy</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>standardowy</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>rozszerzony</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Identyfikacja urządzenia</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Odpytywanie urządzenia o identyfikację…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>Id serwera:</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Nie można otworzyć portu %1: %2. Być może używa go inny program.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Port %1 nie przyjmuje ustawień urządzenia: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>Utracono port %1: %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Zidentyfikowano, poziom zgodności: %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>Urządzenie nie odpowiada: nie obsługuje identyfikacji albo już go nie ma.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>Urządzenie nie obsługuje identyfikacji (wyjątek 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>Urządzenie odmówiło identyfikacji z wyjątkiem %1.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>Urządzenie przestało odpowiadać; pokazano to, co przesłało wcześniej.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>Odpowiedź urządzenia narusza protokół (%1); pokazano to, co przesłało wcześniej.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nieobsługiwane</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>wyjątek %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>utracono</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>brak odpowiedzi w limicie czasu odpowiedzi</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Ustawienia linii</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Brak: adapter przełącza sam</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Kernel: tryb RS-485 jądra Linuksa</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS: Varnel przełącza RTS wokół każdego zapytania</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>Kierunek RS-485</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Nadajnik przełączany przez:</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>RTS podczas nadawania:</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Opóźnienie przed nadawaniem:</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Opóźnienie po nadawaniu:</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>Przełączanie RTS z programu trwa milisekundy, więc pierwsze bajty odpowiedzi szybkiego urządzenia mogą zginąć: tryb jądra albo adapter, który przełącza sam, jest lepszy.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Dla skanowań, identyfikacji, mapowania i nasłuchu w tym oknie na lokalnych liniach szeregowych, dopóki okno jest otwarte. Linia, której sterownik odrzuca tryb, nie jest otwierana i nic do niej nie jest wysyłane.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Nasłuchuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>Nic nie jest wysyłane: master linii i jego urządzenia slave są tylko nasłuchiwane.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Prędkości</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>Nasłuchuj przy każdej prędkości przez</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Otwieranie portu %1…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>Nasłuch przy %1 bodów…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Nie udało się otworzyć portu %1: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>Utracono port %1: %2. Pokazano to, co usłyszano wcześniej.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Zatrzymano; pokazano to, co usłyszano wcześniej.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Nasłuch zakończony; nic nie wysłano.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Pliki tekstowe (*.txt);;Pliki CSV (*.csv);;Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>Nasłuch przy %1 bodów, bez parzystości…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>Nasłuch przy %1 bodów, parzystość nieparzysta…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>Nasłuch przy %1 bodów, parzystość parzysta…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Parzystość: brak</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Parzystość: nieparzysta</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Parzystość: parzysta</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Uwaga!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>Nie podano portu: wybierz go z listy albo wpisz jego nazwę lub ścieżkę.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>Nie otwarto %1!
Być może używa go inny program.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1: utracono połączenie!
Skanowanie zostało przerwane.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Rozpocznij skanowanie</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>Nie przeskanowano %1!
Linia odrzuciła ustawienia wszystkich kombinacji.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Prędkość: %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Bity danych: %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Bity stopu: %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Adres: %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>Wybierz co najmniej jedną prędkość portu COM.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>Wybierz co najmniej jedną liczbę bitów danych</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>Wybierz co najmniej jedną parzystość</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>Wybierz co najmniej jedną liczbę bitów stopu.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>Nieprawidłowy zakres adresów Modbus.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Zatrzymaj skanowanie</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Prędkość: </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Bity danych:</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Parzystość: </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Bity stopu:</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>Nie połączono z %1!
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1: bramka nie ma ścieżki do jednostek %2 (wyjątek 0A, dwukrotne zapytanie).
Jest źle skonfigurowana lub przeciążona: nie wiadomo, czy są tam urządzenia.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>O programie Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>autor: twórcy programu Varnel (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Odczyt: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Identyfikuj urządzenie…</translation>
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
        <translation>Skanowanie:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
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
        <translation>Bity danych</translation>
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
        <translation>Parzystość</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nieparzysta</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parzysta</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Bity stopu</translation>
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
        <translation>Adres Modbus</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Zapytanie</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 STAN CEWEK</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 STAN WEJŚĆ</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 REJESTRY HOLDING</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 REJESTRY WEJŚCIOWE</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Il.</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Odczyt: </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Limit czasu odpowiedzi</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Wyniki skanowania: </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>PORT: Adres (ustawienia portu COM)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Wyczyść wyniki</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  O programie</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Zakończ</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Mapuj rejestry…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Zapisz wyniki…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>Zapisz zapis przebiegu…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Zapisz wyniki</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Zapisz zapis przebiegu</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1: wygląda na to, że master odpytuje tę linię: przed skanowaniem usłyszano %2 ramek przy %3 bodów, do %4.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1: przed skanowaniem usłyszano na tej linii %2 bajtów bez poprawnej ramki: master o innych ustawieniach albo zakłócenia.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Skanowanie kolidowałoby z ruchem na linii. Skanować mimo to?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>Nie skanuj</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1: wygląda na to, że inny master odpytuje linię: skanowanie usłyszało ramki, o które nie prosiło.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Nasłuchuj…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Nasłuchuj przed skanowaniem</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Ustawienia linii…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Spróbuj także Modbus ASCII</translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <source>Coils</source>
        <translation>Cewki</translation>
    </message>
    <message>
        <source>Discrete inputs</source>
        <translation>Wejścia dyskretne</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Rejestry holding</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Rejestry wejściowe</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Zapisz jako CSV…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Mapowanie rejestrów</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabele</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Adresy protokołu, tak jak są wysyłane na linię: rejestr 40001 z instrukcji to tutaj rejestr holding 0.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Odczytywalne</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Wyszukiwanie przerwane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>Wybierz co najmniej jedną tabelę.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>Zakres kończy się, zanim się zaczyna.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Otwieranie portu %1…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Mapowanie: %1, adres %2, wysłane zapytania: %3.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>Nie można zapisać mapy do %1.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Nie można otworzyć portu %1: %2. Być może używa go inny program.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Port %1 nie przyjmuje ustawień urządzenia: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>Utracono port %1: %2. Pokazano to, co zmapowano wcześniej.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>Zatrzymano po %1 zapytaniach; pokazano to, co zmapowano wcześniej.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>Urządzenie przestało odpowiadać; pokazano to, co zmapowano wcześniej.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>Zmapowano, liczba zapytań: %1.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nieobsługiwane</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>utracono</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>urządzenie przestało odpowiadać</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>Liczba zapytań: najwyżej %1, do tego limit czasu odpowiedzi %2 ms każdego, które nie dostanie odpowiedzi.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>Liczba zapytań: najwyżej %1, %2 na linii przy %3 bodów, do tego limit czasu odpowiedzi %4 ms każdego, które nie dostanie odpowiedzi.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>Rejestry odczytane jako liczby: przypuszczenie oparte wyłącznie na ich zawartości, w kolejności słów najlepiej pasującej do całej tabeli; należy je sprawdzić w instrukcji urządzenia.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Surowe słowo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>Nie udało się zapisać %1.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 nie mieści się w zakresie od %2 do %3: wartość pozostaje %4.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Tutaj można wpisać tylko wartości od %1 do %2.</translation>
    </message>
</context>
</TS>
