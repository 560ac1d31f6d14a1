<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>识别设备</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>正在读取设备标识…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>从站 ID：</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>无法打开端口 %1：%2。可能有其他程序正在使用它。</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>端口 %1 不接受该设备的参数：%2。</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>端口 %1 已断开：%2。</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>已识别，一致性等级：%1。</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>设备无应答：它不支持设备标识，或已不在线。</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>设备不支持设备标识（异常码 01）。</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>设备以异常码 %1 拒绝了标识请求。</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>设备停止应答；显示的是此前收到的内容。</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>设备的应答不符合协议（%1）；显示的是此前收到的内容。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>异常码 %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>响应超时内无应答</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>线路设置</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>无：适配器自行切换</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>内核：Linux 内核的 RS-485 模式</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS：Varnel 在每个请求前后切换 RTS</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>RS-485 方向</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>发送器切换方式：</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>发送时 RTS：</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>发送前延迟：</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>发送后延迟：</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>从程序中切换 RTS 需要数毫秒，因此快速设备回复的最初几个字节可能丢失：内核模式或能自行切换的适配器更好。</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>用于本窗口在本地串行线路上的扫描、识别、映射和监听，直到窗口关闭。驱动程序拒绝该模式的线路不会被打开，也不会向其发送任何内容。</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>不发送任何数据：只监听线路上的主站及其从站。</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>每个波特率监听时长</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>正在打开端口 %1…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>正在以 %1 波特监听…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>无法打开端口 %1：%2。</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>端口 %1 已断开：%2。显示的是此前监听到的内容。</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>已停止；显示的是此前监听到的内容。</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>监听完成；未发送任何数据。</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>文本文件 (*.txt);;CSV 文件 (*.csv);;JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>正在以 %1 波特、无校验监听…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>正在以 %1 波特、奇校验监听…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>正在以 %1 波特、偶校验监听…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>校验位：无</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>校验位：奇校验</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>校验位：偶校验</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>警告！！！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>未指定端口：请从列表中选择，或输入端口名称或路径。</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>%1 无法打开！
可能正被其他程序占用。</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1 连接丢失！
扫描已停止。</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> 开始扫描</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>%1 未扫描！
线路拒绝了所有组合的参数。</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>波特率：%1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>数据位：%1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>停止位：%1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>请至少选择一个串口波特率。</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>请至少选择一种数据位</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>请至少选择一种校验方式</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>请至少选择一种停止位。</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>Modbus 地址范围无效。</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> 停止扫描</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>波特率： </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>校验位： </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>%1 未连接！
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1：网关没有到单元 %2 的路径（异常码 0A，已询问两次）。
网关配置错误或过载：无法判断那里是否有设备。</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>关于 Varnel 2.0   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>作者：Varnel 开发者 (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>读取：%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>识别设备…</translation>
    </message>
    <message>
        <source>Varnel 2.1</source>
        <translation>Varnel 2.1</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>正在扫描：</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>波特率</translation>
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
        <translation>数据位</translation>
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
        <translation>校验位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>停止位</translation>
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
        <translation>Modbus 地址</translation>
    </message>
    <message>
        <source>from</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 线圈状态</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 输入状态</translation>
    </message>
    <message>
        <source>03 HOLDING REGISTER</source>
        <translation>03 保持寄存器</translation>
    </message>
    <message>
        <source>04 INPUT REGISTER</source>
        <translation>04 输入寄存器</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>读取： </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>响应超时</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>扫描结果： </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>端口: 地址 (串口参数)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>清除结果</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  关于</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  退出</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>寄存器映射…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>保存结果…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>保存跟踪记录…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>保存结果</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>保存跟踪记录</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1：似乎有主站正在轮询此线路：扫描前在 %3 波特下听到 %2 个帧，发往 %4。</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1：扫描前在此线路上听到 %2 个字节，但没有有效帧：可能是其他参数的主站，或是干扰。</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>扫描会与线路上的通信冲突。仍要扫描吗？</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>不扫描</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1：似乎有另一个主站正在轮询此线路：扫描听到了并非它请求的帧。</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>监听…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>扫描前先监听</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>线路设置…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>同时尝试 Modbus ASCII</translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <source>Coils</source>
        <translation>线圈</translation>
    </message>
    <message>
        <source>Discrete inputs</source>
        <translation>离散输入</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>保持寄存器</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>输入寄存器</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>开始映射</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>另存为 CSV…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>寄存器映射</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>数据区</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>协议地址，即线路上实际发送的地址：手册中的寄存器 40001 在这里是保持寄存器 0。</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>数据区</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>可读</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>搜索中止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>请至少选择一个数据区。</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>范围的结束地址小于起始地址。</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>正在打开端口 %1…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>正在映射 %1，地址 %2：已发送 %3 个请求。</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>无法将映射结果保存到 %1。</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>无法打开端口 %1：%2。可能有其他程序正在使用它。</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>端口 %1 不接受该设备的参数：%2。</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>端口 %1 已断开：%2。显示的是此前映射的结果。</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>发送 %1 个请求后已停止；显示的是此前映射的结果。</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>设备停止应答；显示的是此前映射的结果。</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>映射完成，共 %1 个请求。</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>设备停止应答</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>最多 %1 个请求，每个未得到应答的请求另加 %2 毫秒的响应超时。</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>最多 %1 个请求，波特率 %3 时线路上耗时 %2，每个未得到应答的请求另加 %4 毫秒的响应超时。</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>将寄存器读作数值：仅根据其内容作出的推测，采用最适合整个数据区的字序，请对照设备手册核实。</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>数据区</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>字序</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1 不在 %2 到 %3 之间：数值保持为 %4。</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>此处只能输入 %1 到 %2。</translation>
    </message>
</context>
</TS>
