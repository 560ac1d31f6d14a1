<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>estendido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Identificar dispositivo</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Solicitando a identificação ao dispositivo…</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>Id do servidor:</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Não foi possível abrir a porta %1: %2. Talvez outro programa a esteja usando.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>A porta %1 não aceita as configurações do dispositivo: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>A porta %1 foi perdida: %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Identificado, nível de conformidade %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>O dispositivo não responde: não suporta identificação ou não está mais lá.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>O dispositivo não suporta identificação (exceção 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>O dispositivo recusou a identificação com a exceção %1.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>O dispositivo parou de responder; é mostrado o que ele enviou antes.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>A resposta do dispositivo viola o protocolo (%1); é mostrado o que ele enviou antes.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Parado.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>não suportado</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>exceção %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>sem resposta dentro do timeout</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Configurações da linha</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Nenhum: o adaptador comuta sozinho</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Kernel: o modo RS-485 do kernel Linux</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS: o Varnel comuta o RTS em torno de cada requisição</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>Direção RS-485</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Transmissor comutado por:</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>RTS ao enviar:</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Atraso antes de enviar:</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Atraso depois de enviar:</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>Comutar o RTS a partir de um programa leva milissegundos, então os primeiros bytes da resposta de um dispositivo rápido podem se perder: o modo do kernel ou um adaptador que comuta sozinho é melhor.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Para as varreduras, Identificar, Mapear e Escutar desta janela em linhas seriais locais, até a janela ser fechada. Uma linha cujo driver recusa o modo não é aberta, e nada é enviado a ela.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Escutar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>Nada é enviado: o mestre da linha e seus escravos são apenas escutados.</translation>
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
        <translation>Escutar em cada velocidade por</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Abrindo a porta %1…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>Escutando a %1 baud…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Não foi possível abrir a porta %1: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>A porta %1 foi perdida: %2. É mostrado o que foi escutado antes.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Parado; é mostrado o que foi escutado antes.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Escuta concluída; nada foi enviado.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Arquivos de texto (*.txt);;Arquivos CSV (*.csv);;Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>Escutando a %1 baud, sem paridade…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>Escutando a %1 baud, paridade ímpar…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>Escutando a %1 baud, paridade par…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Paridade: nenhuma</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Paridade: ímpar</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Paridade: par</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Atenção!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>Nenhuma porta informada: escolha uma da lista ou digite seu nome ou caminho.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>%1 não aberta!
Talvez esteja em uso por outro programa.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1: conexão perdida!
A varredura foi interrompida.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Iniciar varredura</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>%1 não varrida!
A linha recusou as configurações de todas as combinações.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Velocidade: %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Bits de dados: %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Stop bits: %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Endereço: %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>Selecione ao menos uma velocidade da porta COM.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>Selecione ao menos um valor de bits de dados</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>Selecione ao menos uma paridade</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>Selecione ao menos um valor de stop bits.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>Faixa de endereços Modbus inválida.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Parar varredura</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Velocidade: </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Bits de dados:</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Paridade: </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>%1 não conectado!
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1: o gateway não tem caminho para as unidades %2 (exceção 0A, consultado duas vezes).
Ele está mal configurado ou sobrecarregado: não se sabe se há dispositivos lá.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>Sobre o Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>autor: desenvolvedores do Varnel (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Leitura: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Identificar dispositivo…</translation>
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
        <translation>Varrendo:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>Bits de dados</translation>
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
        <translation>Paridade</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ímpar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Stop bits</translation>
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
        <translation>Endereço Modbus</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 STATUS DE COILS</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 STATUS DE ENTRADAS</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 HOLDING REGISTERS</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 INPUT REGISTERS</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>End.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Leitura: </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Timeout de resposta</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Resultados da varredura: </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>PORTA: Endereço (configurações da porta COM)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Limpar resultados</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  Sobre</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Sair</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Mapear registradores…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Salvar resultados…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>Salvar rastreamento…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Salvar resultados</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>Salvar rastreamento</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1: parece que um mestre está consultando esta linha: antes da varredura foram ouvidos %2 quadros a %3 baud, para %4.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1: antes da varredura foram ouvidos %2 bytes nesta linha, sem nenhum quadro válido: um mestre com outras configurações, ou ruído.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Uma varredura colidiria com o que está na linha. Varrer mesmo assim?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Varrer</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>Não varrer</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1: parece que outro mestre está consultando a linha: a varredura ouviu quadros que não pediu.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Escutar…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Escutar antes de varrer</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Configurações da linha…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Tentar também Modbus ASCII</translation>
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
        <translation>Discrete inputs</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Holding registers</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Input registers</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapear</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Salvar como CSV…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Mapear registradores</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelas</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Endereços de protocolo, como enviados na linha: o registrador 40001 de um manual é aqui o holding register 0.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Legíveis</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Busca interrompida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>Selecione ao menos uma tabela.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>A faixa termina antes de começar.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>Abrindo a porta %1…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Mapeando %1, endereço %2: %3 requisições enviadas.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>Não foi possível salvar o mapa em %1.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>Não foi possível abrir a porta %1: %2. Talvez outro programa a esteja usando.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>A porta %1 não aceita as configurações do dispositivo: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>A porta %1 foi perdida: %2. É mostrado o que foi mapeado antes.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>Parado após %1 requisições; é mostrado o que foi mapeado antes.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>O dispositivo parou de responder; é mostrado o que foi mapeado antes.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>Mapeado em %1 requisições.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>não suportado</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>o dispositivo parou de responder</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>No máximo %1 requisições, mais o timeout de %2 ms de cada uma que ficar sem resposta.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>No máximo %1 requisições, %2 na linha a %3 baud, mais o timeout de %4 ms de cada uma que ficar sem resposta.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>Os registradores lidos como números: uma suposição feita só a partir do seu conteúdo, na ordem de palavras que melhor se ajusta à tabela inteira, a ser conferida no manual do dispositivo.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Palavra bruta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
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
        <translation>Não foi possível gravar %1.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 não está entre %2 e %3: o valor continua %4.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Aqui só é possível digitar de %1 a %2.</translation>
    </message>
</context>
</TS>
