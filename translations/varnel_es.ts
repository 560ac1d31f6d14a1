<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>básico</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>extendido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Identificar equipo</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Pidiendo al equipo su identificación…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>Id del servidor:</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>No se pudo abrir el puerto %1: %2. Puede que otro programa lo esté usando.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>El puerto %1 no admite los parámetros del equipo: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>Se perdió el puerto %1: %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Identificado, nivel de conformidad %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>El equipo no responde: no admite la identificación o ya no está conectado.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>El equipo no admite la identificación (excepción 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>El equipo rechazó la identificación con la excepción %1.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>El equipo dejó de responder; se muestra lo que envió antes.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>La respuesta del equipo no cumple el protocolo (%1); se muestra lo que envió antes.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>no admitido</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>excepción %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>sin respuesta dentro del tiempo de espera</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Ajustes de la línea</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Ninguno: el adaptador conmuta por sí mismo</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Kernel: el modo RS-485 del kernel de Linux</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS: Varnel conmuta RTS en torno a cada petición</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>Dirección RS-485</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Transmisor conmutado por:</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>RTS al enviar:</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Retardo antes de enviar:</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Retardo después de enviar:</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>Conmutar RTS desde un programa lleva milisegundos, así que pueden perderse los primeros bytes de la respuesta de un equipo rápido: el modo del kernel o un adaptador que conmute por sí mismo es mejor.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Para los escaneos, Identificar, Mapear y Escuchar de esta ventana en líneas serie locales, hasta que se cierre la ventana. Una línea cuyo controlador rechaza el modo no se abre, y no se le envía nada.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>No se envía nada: solo se escucha al maestro de la línea y a sus esclavos.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>Escuchar en cada velocidad durante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Abriendo el puerto %1…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>Escuchando a %1 baudios…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>No se pudo abrir el puerto %1: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>Se perdió el puerto %1: %2. Se muestra lo escuchado hasta entonces.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Detenido; se muestra lo escuchado hasta entonces.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Escucha terminada; no se envió nada.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Archivos de texto (*.txt);;Archivos CSV (*.csv);;Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>Escuchando a %1 baudios, sin paridad…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>Escuchando a %1 baudios, paridad impar…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>Escuchando a %1 baudios, paridad par…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Paridad: ninguna</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Paridad: impar</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Paridad: par</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>¡¡¡Atención!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>No se indicó ningún puerto: elija uno de la lista o escriba su nombre o ruta.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>¡No se pudo abrir %1!
Puede que otro programa lo esté usando.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>¡%1: conexión perdida!
Se detuvo el escaneo.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Iniciar escaneo</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>¡%1 no escaneado!
La línea rechazó los parámetros de todas las combinaciones.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Velocidad: %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Bits de datos: %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Bits de parada: %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>Seleccione al menos una velocidad del puerto COM.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>Seleccione al menos un valor de bits de datos</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>Seleccione al menos una paridad</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>Seleccione al menos un valor de bits de parada.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>El rango de direcciones Modbus no es válido.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Detener escaneo</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Velocidad: </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Paridad: </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>¡%1 no conectado!
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1: la pasarela no tiene ruta hacia las unidades %2 (excepción 0A, consultado dos veces).
Está mal configurada o sobrecargada: no se sabe si hay equipos.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>Acerca de Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>autor: los desarrolladores de Varnel (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Leer: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Identificar equipo…</translation>
    </message>
    <message>
        <source>Varnel 2.1</source>
        <translation>Varnel 2.1</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>Escaneando:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Bits de datos</translation>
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
        <translation>Paridad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Bits de parada</translation>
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
        <translation>Dirección Modbus</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 ESTADO DE COILS</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 ESTADO DE ENTRADAS</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 REGISTROS HOLDING</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 REGISTROS DE ENTRADA</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Leer: </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Resultados del escaneo: </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>PUERTO: Dirección (parámetros del puerto COM)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Borrar resultados</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  Acerca de</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Salir</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Mapear registros…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Guardar resultados…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>Guardar traza…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Guardar traza</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1: parece que un maestro está sondeando esta línea: antes del escaneo se oyeron %2 tramas a %3 baudios, dirigidas a %4.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1: antes del escaneo se oyeron %2 bytes en esta línea sin ninguna trama válida: un maestro con otros parámetros, o ruido.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Un escaneo chocaría con lo que hay en la línea. ¿Escanear de todos modos?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>No escanear</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1: parece que otro maestro está sondeando la línea: el escaneo oyó tramas que no había pedido.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Escuchar…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Escuchar antes de escanear</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Ajustes de la línea…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Probar también Modbus ASCII</translation>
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
        <translation>Entradas discretas</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Registros holding</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Registros de entrada</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapear</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Mapear registros</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Direcciones de protocolo, tal como se envían por la línea: el registro 40001 de un manual es aquí el registro holding 0.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Legibles</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Búsqueda interrumpida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>Seleccione al menos una tabla.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>El rango termina antes de empezar.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Abriendo el puerto %1…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Mapeando %1, dirección %2: %3 consultas enviadas.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>No se pudo guardar el mapa en %1.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>No se pudo abrir el puerto %1: %2. Puede que otro programa lo esté usando.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>El puerto %1 no admite los parámetros del equipo: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>Se perdió el puerto %1: %2. Se muestra lo mapeado hasta entonces.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>Detenido tras %1 consultas; se muestra lo mapeado hasta entonces.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>El equipo dejó de responder; se muestra lo mapeado hasta entonces.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>Mapeado en %1 consultas.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>no admitido</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>el equipo dejó de responder</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>Como máximo %1 consultas, y el tiempo de espera de %2 ms de cada una que no reciba respuesta.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>Como máximo %1 consultas, %2 en la línea a %3 baudios, y el tiempo de espera de %4 ms de cada una que no reciba respuesta.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>Los registros leídos como números: una suposición hecha solo a partir de su contenido, en el orden de palabras que mejor encaja en toda la tabla; compruébela con el manual del dispositivo.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Palabra en bruto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 no está entre %2 y %3: el valor sigue siendo %4.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Aquí solo se puede introducir de %1 a %2.</translation>
    </message>
</context>
</TS>
