<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>базовый</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>расширенный</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестный</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Идентификация устройства</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Запрос идентификации у устройства…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>ID сервера:</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Не удалось открыть порт %1: %2. Возможно, он занят другой программой.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Порт %1 не принимает настройки устройства: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>Порт %1 потерян: %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Идентифицировано, уровень соответствия: %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>Устройство не отвечает: оно не поддерживает идентификацию или уже отключено.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>Устройство не поддерживает идентификацию (исключение 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>Устройство отклонило идентификацию с исключением %1.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>Устройство перестало отвечать; показано то, что оно передало раньше.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>Ответ устройства нарушает протокол (%1); показано то, что оно передало раньше.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>не поддерживается</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>исключение %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>потеряно</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>нет ответа в пределах тайм-аута</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Настройки линии</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Нет: адаптер переключается сам</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Ядро: режим RS-485 ядра Linux</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS: Varnel переключает RTS вокруг каждого запроса</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>Направление RS-485</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Передатчик переключает:</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>RTS при передаче:</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Задержка перед передачей:</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Задержка после передачи:</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>Переключение RTS из программы занимает миллисекунды, поэтому первые байты ответа быстрого устройства могут потеряться: режим ядра или адаптер, переключающийся сам, лучше.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Для сканирований, идентификации, карты регистров и прослушивания в этом окне на локальных последовательных линиях, пока окно открыто. Линия, драйвер которой отвергает режим, не открывается, и на неё ничего не отправляется.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>Ничего не передаётся: мастер линии и его ведомые только прослушиваются.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Скорости</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>Слушать на каждой скорости</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Открывается порт %1…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>Прослушивание на %1 бод…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Не удалось открыть порт %1: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>Порт %1 потерян: %2. Показано то, что было услышано до этого.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Остановлено; показано то, что было услышано до этого.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Прослушивание завершено; ничего не передано.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Текстовые файлы (*.txt);;Файлы CSV (*.csv);;Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>Прослушивание на %1 бод, без чётности…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>Прослушивание на %1 бод, нечётность…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>Прослушивание на %1 бод, чётность…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Чётность: нет</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Чётность: нечёт</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Чётность: чёт</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Внимание!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>Порт не указан: выберите его из списка или введите имя либо путь.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>%1 не открыт!
Возможно, он занят другой программой.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1: связь потеряна!
Сканирование остановлено.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Начать сканирование</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>%1 не просканирован!
Линия отвергла настройки всех комбинаций.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Скорость: %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Биты данных: %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Стоп-биты: %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Адрес: %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>Выберите хотя бы одну скорость COM-порта.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>Выберите хотя бы одно значение битов данных</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>Выберите хотя бы один вариант чётности</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>Выберите хотя бы одно значение стоп-битов.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>Неверный диапазон адресов Modbus.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Остановить сканирование</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Скорость: </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Чётность: </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Стоп-биты:</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>Нет соединения с %1!
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1: у шлюза нет пути к устройствам %2 (исключение 0A, запрошено дважды).
Он неправильно настроен или перегружен: есть ли там устройства, неизвестно.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>О программе Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>автор: разработчики Varnel (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Чтение: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Идентифицировать устройство…</translation>
    </message>
    <message>
        <source>Varnel 2.1</source>
        <translation>Varnel 2.1</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>Сканирование:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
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
        <translation>Биты данных</translation>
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
        <translation>Чётность</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечёт</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чёт</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Стоп-биты</translation>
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
        <translation>Адрес Modbus</translation>
    </message>
    <message>
        <source>from</source>
        <translation>от</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 СОСТОЯНИЕ COILS</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 ДИСКРЕТНЫЕ ВХОДЫ</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 РЕГИСТРЫ ХРАНЕНИЯ</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 ВХОДНЫЕ РЕГИСТРЫ</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Адр.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Кол.</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Чтение: </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Тайм-аут ответа</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Результаты сканирования: </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>ПОРТ: Адрес (настройки COM-порта)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Очистить результаты</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  О программе</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Выход</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Построить карту регистров…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Сохранить результаты…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>Сохранить трассировку…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Сохранить результаты</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Сохранить трассировку</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1: похоже, эту линию опрашивает мастер: до сканирования услышано кадров: %2 на %3 бод, к %4.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1: до сканирования на линии услышано байтов без корректного кадра: %2 — мастер с другими настройками или помехи.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Сканирование столкнётся с обменом на линии. Всё равно сканировать?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>Не сканировать</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1: похоже, линию опрашивает другой мастер: сканирование услышало кадры, которые оно не запрашивало.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Прослушать…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Прослушивать перед сканированием</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Настройки линии…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Также пробовать Modbus ASCII</translation>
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
        <translation>Дискретные входы</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Регистры хранения</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Входные регистры</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Сохранить как CSV…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Карта регистров</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Адреса протокола, как они передаются по линии: регистр 40001 из руководства здесь — регистр хранения 0.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Читаются</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Поиск прерван</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>Выберите хотя бы одну таблицу.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>Диапазон заканчивается раньше, чем начинается.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Открытие порта %1…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Построение карты: %1, адрес %2, отправлено запросов: %3.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>Не удалось сохранить карту в %1.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Не удалось открыть порт %1: %2. Возможно, он занят другой программой.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>Порт %1 не принимает настройки устройства: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>Порт %1 потерян: %2. Показана карта, построенная до этого момента.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>Остановлено после %1 запросов; показана карта, построенная до этого момента.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>Устройство перестало отвечать; показана карта, построенная до этого момента.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>Карта построена, запросов: %1.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>не поддерживается</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>потеряно</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>устройство перестало отвечать</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>Запросов не более %1, плюс тайм-аут %2 мс на каждый запрос без ответа.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>Запросов не более %1, %2 на линии при %3 бод, плюс тайм-аут %4 мс на каждый запрос без ответа.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>Регистры, прочитанные как числа: догадка только по их содержимому, в порядке слов, который лучше всего подходит для всей таблицы; сверьте её с руководством к устройству.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Исходное слово</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 вне диапазона от %2 до %3: значение остаётся %4.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Здесь можно ввести только значения от %1 до %2.</translation>
    </message>
</context>
</TS>
