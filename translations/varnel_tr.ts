<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>IdentifyDialog</name>
    <message>
        <source>basic</source>
        <translation>temel</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>genişletilmiş</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Identify Device</source>
        <translation>Cihazı Tanımla</translation>
    </message>
    <message>
        <source>Asking the device for its identification…</source>
        <translation>Cihazdan kimlik bilgisi isteniyor…</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Nesne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Server id:</source>
        <translation>Sunucu kimliği:</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>%1 portu açılamadı: %2. Başka bir program kullanıyor olabilir.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>%1 portu cihazın ayarlarını kabul etmiyor: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2.</source>
        <translation>%1 portu kaybedildi: %2.</translation>
    </message>
    <message>
        <source>Identified, at the %1 conformity level.</source>
        <translation>Tanımlandı, uygunluk seviyesi: %1.</translation>
    </message>
    <message>
        <source>The device does not answer: it does not support identification, or it is no longer there.</source>
        <translation>Cihaz yanıt vermiyor: kimlik sorgusunu desteklemiyor ya da artık bağlı değil.</translation>
    </message>
    <message>
        <source>The device does not support identification (exception 01).</source>
        <translation>Cihaz kimlik sorgusunu desteklemiyor (exception 01).</translation>
    </message>
    <message>
        <source>The device refused identification with exception %1.</source>
        <translation>Cihaz kimlik sorgusunu exception %1 ile reddetti.</translation>
    </message>
    <message>
        <source>The device stopped answering; what it told before is shown.</source>
        <translation>Cihaz yanıt vermeyi bıraktı; daha önce gönderdikleri gösteriliyor.</translation>
    </message>
    <message>
        <source>The device&apos;s reply breaks the protocol (%1); what it told before is shown.</source>
        <translation>Cihazın yanıtı protokole uymuyor (%1); daha önce gönderdikleri gösteriliyor.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Durduruldu.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>desteklenmiyor</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>exception %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>yanıt yok</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>kaybedildi</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>no answer within the time-out</source>
        <translation>zaman aşımı içinde yanıt yok</translation>
    </message>
</context>
<context>
    <name>LineSettingsDialog</name>
    <message>
        <source>Line Settings</source>
        <translation>Hat ayarları</translation>
    </message>
    <message>
        <source>None: the adapter switches by itself</source>
        <translation>Yok: adaptör kendisi geçiş yapar</translation>
    </message>
    <message>
        <source>Kernel: the Linux kernel&apos;s RS-485 mode</source>
        <translation>Çekirdek: Linux çekirdeğinin RS-485 kipi</translation>
    </message>
    <message>
        <source>RTS: Varnel switches RTS around each request</source>
        <translation>RTS: Varnel her isteğin çevresinde RTS&apos;yi değiştirir</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>RS-485 direction</source>
        <translation>RS-485 yönü</translation>
    </message>
    <message>
        <source>Transmitter switched by:</source>
        <translation>Vericiyi değiştiren:</translation>
    </message>
    <message>
        <source>RTS while sending:</source>
        <translation>Gönderirken RTS:</translation>
    </message>
    <message>
        <source>Delay before sending:</source>
        <translation>Göndermeden önce gecikme:</translation>
    </message>
    <message>
        <source>Delay after sending:</source>
        <translation>Gönderdikten sonra gecikme:</translation>
    </message>
    <message>
        <source>Turning RTS around from a program takes milliseconds, so a fast device&apos;s first reply bytes can be lost: the kernel&apos;s mode or an adapter that switches by itself is better.</source>
        <translation>RTS&apos;yi bir programdan değiştirmek milisaniyeler sürer, bu yüzden hızlı bir cihazın yanıtının ilk baytları kaybolabilir: çekirdeğin kipi ya da kendisi geçiş yapan bir adaptör daha iyidir.</translation>
    </message>
    <message>
        <source>For this window&apos;s scans, Identify, Map and Listen on local serial lines, until the window is closed. A line whose driver refuses the mode is not opened, and nothing is sent to it.</source>
        <translation>Bu pencerenin taramaları, Tanımla, Eşle ve Dinle için, yerel seri hatlarda, pencere kapanana kadar. Sürücüsü kipi reddeden bir hat açılmaz ve ona hiçbir şey gönderilmez.</translation>
    </message>
</context>
<context>
    <name>ListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>Nothing is sent: the line&apos;s master and its slaves are only listened to.</source>
        <translation>Hiçbir şey gönderilmez: hattın master&apos;ı ve slave&apos;leri yalnızca dinlenir.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Hızlar</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Listen at each speed for</source>
        <translation>Her hızda dinleme süresi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>%1 portu açılıyor…</translation>
    </message>
    <message>
        <source>Listening at %1 baud…</source>
        <translation>%1 baud ile dinleniyor…</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>%1 portu açılamadı: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was heard before is shown.</source>
        <translation>%1 portu kaybedildi: %2. Öncesinde duyulanlar gösteriliyor.</translation>
    </message>
    <message>
        <source>Stopped; what was heard before is shown.</source>
        <translation>Durduruldu; öncesinde duyulanlar gösteriliyor.</translation>
    </message>
    <message>
        <source>Listened; nothing was sent.</source>
        <translation>Dinleme bitti; hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Metin dosyaları (*.txt);;CSV dosyaları (*.csv);;JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Listening at %1 baud, no parity…</source>
        <translation>%1 baud, paritesiz dinleniyor…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, odd parity…</source>
        <translation>%1 baud, tek parite ile dinleniyor…</translation>
    </message>
    <message>
        <source>Listening at %1 baud, even parity…</source>
        <translation>%1 baud, çift parite ile dinleniyor…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Parity : None</source>
        <translation>Parite: Yok</translation>
    </message>
    <message>
        <source>Parity : Odd</source>
        <translation>Parite: Tek</translation>
    </message>
    <message>
        <source>Parity : Even</source>
        <translation>Parite: Çift</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Uyarı!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No port given: choose one from the list, or type its name or path.</source>
        <translation>Port belirtilmedi: listeden birini seçin ya da adını veya yolunu yazın.</translation>
    </message>
    <message>
        <source>%1 not open!
Maybe it using by another program.</source>
        <translation>%1 açılamadı!
Başka bir program kullanıyor olabilir.</translation>
    </message>
    <message>
        <source>%1 connection lost!
The scan was stopped.</source>
        <translation>%1: bağlantı koptu!
Tarama durduruldu.</translation>
    </message>
    <message>
        <source> Start Scan</source>
        <translation> Taramayı Başlat</translation>
    </message>
    <message>
        <source>%1 not scanned!
The line refused the settings of every combination.</source>
        <translation>%1 taranmadı!
Hat, tüm kombinasyonların ayarlarını reddetti.</translation>
    </message>
    <message>
        <source>Speed : %1</source>
        <translation>Hız: %1</translation>
    </message>
    <message>
        <source>DataBits : %1</source>
        <translation>Veri biti: %1</translation>
    </message>
    <message>
        <source>StopBits : %1</source>
        <translation>Stop biti: %1</translation>
    </message>
    <message>
        <source>Address : %1</source>
        <translation>Adres: %1</translation>
    </message>
    <message>
        <source>Select one or more COM port speeds.</source>
        <translation>En az bir COM port hızı seçin.</translation>
    </message>
    <message>
        <source>Select one or more COM port data bits</source>
        <translation>En az bir veri biti değeri seçin</translation>
    </message>
    <message>
        <source>Select one or more COM parity checks</source>
        <translation>En az bir parite seçin</translation>
    </message>
    <message>
        <source>Select one or more COM port stop bits.</source>
        <translation>En az bir stop biti değeri seçin.</translation>
    </message>
    <message>
        <source>Modbus adresses interval not valid.</source>
        <translation>Modbus adres aralığı geçersiz.</translation>
    </message>
    <message>
        <source> Stop Scan</source>
        <translation> Taramayı Durdur</translation>
    </message>
    <message>
        <source>Speed : </source>
        <translation>Hız: </translation>
    </message>
    <message>
        <source>DataBits :</source>
        <translation>Veri biti:</translation>
    </message>
    <message>
        <source>Parity : </source>
        <translation>Parite: </translation>
    </message>
    <message>
        <source>StopBits :</source>
        <translation>Stop biti:</translation>
    </message>
    <message>
        <source>%1 not connected!
%2</source>
        <translation>%1 bağlanamadı!
%2</translation>
    </message>
    <message>
        <source>%1: the gateway has no path to units %2 (exception 0A, asked twice).
It is misconfigured or overloaded: whether devices are there is not known.</source>
        <translation>%1: ağ geçidinin %2 birimlerine yolu yok (exception 0A, iki kez soruldu).
Yanlış yapılandırılmış ya da aşırı yüklü: orada cihaz olup olmadığı bilinmiyor.</translation>
    </message>
    <message>
        <source>About Varnel 2.0   </source>
        <translation>Varnel 2.0 Hakkında   </translation>
    </message>
    <message>
        <source>author: Varnel developers (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</source>
        <translation>yazar: Varnel geliştiricileri (varnel-team) 
https://varnel.example.org 
varnel@example.org 
2015</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Okuma: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tümünü Kopyala</translation>
    </message>
    <message>
        <source>Identify Device…</source>
        <translation>Cihazı Tanımla…</translation>
    </message>
    <message>
        <source>Varnel 2.1</source>
        <translation>Varnel 2.1</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM portu</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>Taranıyor:</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Kalan Süre</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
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
        <translation>Veri biti</translation>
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
        <translation>Parite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>StopBits</source>
        <translation>Stop biti</translation>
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
        <translation>Modbus Adresi</translation>
    </message>
    <message>
        <source>from</source>
        <translation>ilk</translation>
    </message>
    <message>
        <source>to</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Sorgu</translation>
    </message>
    <message>
        <source>01 COIL STATUS</source>
        <translation>01 COIL DURUMU</translation>
    </message>
    <message>
        <source>02 INPUT STATUS</source>
        <translation>02 GİRİŞ DURUMU</translation>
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
        <translation>Adr.</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Read : </source>
        <translation>Okuma: </translation>
    </message>
    <message>
        <source>Response Timeout</source>
        <translation>Yanıt Zaman Aşımı</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Scan Results : </source>
        <translation>Tarama Sonuçları: </translation>
    </message>
    <message>
        <source>PORT: Address (COM port settings)</source>
        <translation>PORT: Adres (COM port ayarları)</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Sonuçları Temizle</translation>
    </message>
    <message>
        <source>  About</source>
        <translation>  Hakkında</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Çıkış</translation>
    </message>
    <message>
        <source>Map Registers…</source>
        <translation>Register&apos;ları Haritala…</translation>
    </message>
    <message>
        <source>Save Results…</source>
        <translation>Sonuçları kaydet…</translation>
    </message>
    <message>
        <source>Save Trace…</source>
        <translation>İzlemeyi kaydet…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Sonuçları kaydet</translation>
    </message>
    <message>
        <source>Save Trace</source>
        <translation>İzlemeyi kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Metin dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>%1: a master seems to be polling this line: %2 frames were heard at %3 baud before the scan, to %4.</source>
        <translation>%1: bu hattı bir master sorguluyor gibi görünüyor: taramadan önce %3 baud&apos;da %4 adreslerine %2 çerçeve duyuldu.</translation>
    </message>
    <message>
        <source>%1: %2 bytes were heard on this line before the scan, in no valid frame: a master at other settings, or noise.</source>
        <translation>%1: taramadan önce bu hatta geçerli çerçeve oluşturmayan %2 bayt duyuldu: başka ayarlarda bir master ya da gürültü.</translation>
    </message>
    <message>
        <source>A scan would collide with what is on the line. Scan all the same?</source>
        <translation>Bir tarama hattaki trafikle çakışır. Yine de taransın mı?</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Do not scan</source>
        <translation>Tarama</translation>
    </message>
    <message>
        <source>%1: another master seems to be polling the line: the scan heard frames it did not ask for.</source>
        <translation>%1: hattı başka bir master sorguluyor gibi görünüyor: tarama, istemediği çerçeveler duydu.</translation>
    </message>
    <message>
        <source>Listen…</source>
        <translation>Dinle…</translation>
    </message>
    <message>
        <source>Listen before Scanning</source>
        <translation>Taramadan önce dinle</translation>
    </message>
    <message>
        <source>Line Settings…</source>
        <translation>Hat ayarları…</translation>
    </message>
    <message>
        <source>Also Try Modbus ASCII</source>
        <translation>Modbus ASCII&apos;yi de dene</translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <source>Coils</source>
        <translation>Coil&apos;ler</translation>
    </message>
    <message>
        <source>Discrete inputs</source>
        <translation>Discrete input&apos;lar</translation>
    </message>
    <message>
        <source>Holding registers</source>
        <translation>Holding register&apos;lar</translation>
    </message>
    <message>
        <source>Input registers</source>
        <translation>Input register&apos;lar</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Haritala</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>CSV Olarak Kaydet…</translation>
    </message>
    <message>
        <source>Map Registers</source>
        <translation>Register Haritalama</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablolar</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresler</translation>
    </message>
    <message>
        <source>From</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>to</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Protocol addresses, as sent on the wire: a manual&apos;s register 40001 is holding register 0 here.</source>
        <translation>Hatta gönderildiği şekliyle protokol adresleri: bir kılavuzdaki 40001 numaralı register burada holding register 0&apos;dır.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Okunabilir</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Yanıt yok</translation>
    </message>
    <message>
        <source>Search ended</source>
        <translation>Arama sonlandı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Choose at least one table.</source>
        <translation>En az bir tablo seçin.</translation>
    </message>
    <message>
        <source>The range ends before it starts.</source>
        <translation>Aralığın sonu, başlangıcından önce.</translation>
    </message>
    <message>
        <source>Opening the port %1…</source>
        <translation>%1 portu açılıyor…</translation>
    </message>
    <message>
        <source>Mapping %1 at address %2: %3 requests sent.</source>
        <translation>Haritalama: %1, adres %2, gönderilen istek: %3.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV Olarak Kaydet</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV dosyaları (*.csv);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>The map could not be saved to %1.</source>
        <translation>Harita %1 dosyasına kaydedilemedi.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2. Another program may be using it.</source>
        <translation>%1 portu açılamadı: %2. Başka bir program kullanıyor olabilir.</translation>
    </message>
    <message>
        <source>The port %1 does not take the device&apos;s settings: %2.</source>
        <translation>%1 portu cihazın ayarlarını kabul etmiyor: %2.</translation>
    </message>
    <message>
        <source>The port %1 was lost: %2. What was mapped before is shown.</source>
        <translation>%1 portu kaybedildi: %2. Daha önce haritalananlar gösteriliyor.</translation>
    </message>
    <message>
        <source>Stopped after %1 requests; what was mapped before is shown.</source>
        <translation>%1 istekten sonra durduruldu; daha önce haritalananlar gösteriliyor.</translation>
    </message>
    <message>
        <source>The device stopped answering; what was mapped before is shown.</source>
        <translation>Cihaz yanıt vermeyi bıraktı; daha önce haritalananlar gösteriliyor.</translation>
    </message>
    <message>
        <source>Mapped in %1 requests.</source>
        <translation>%1 istekle haritalandı.</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>desteklenmiyor</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>kaybedildi</translation>
    </message>
    <message>
        <source>device stopped answering</source>
        <translation>cihaz yanıt vermeyi bıraktı</translation>
    </message>
    <message>
        <source>At most %1 requests, and the time-out of %2 ms of each that gets no answer.</source>
        <translation>En fazla %1 istek; yanıt alamayan her istek için ayrıca %2 ms zaman aşımı.</translation>
    </message>
    <message>
        <source>At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms of each that gets no answer.</source>
        <translation>En fazla %1 istek; %3 baud hızında hatta %2, yanıt alamayan her istek için ayrıca %4 ms zaman aşımı.</translation>
    </message>
</context>
<context>
    <name>RegisterValuesView</name>
    <message>
        <source>The words read as numbers: a guess from the words alone, in the word order that reads best for the whole table, to be checked against the device&apos;s manual.</source>
        <translation>Sayı olarak okunan register&apos;lar: yalnızca içeriklerinden yapılan bir tahmin, tüm tabloya en iyi uyan sözcük sırasıyla; cihazın kılavuzuyla doğrulanmalıdır.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Raw word</source>
        <translation>Ham sözcük</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 yazılamadı.</translation>
    </message>
</context>
<context>
    <name>TypedValueTips</name>
    <message>
        <source>%1 is not in %2 to %3: the value stays %4.</source>
        <translation>%1, %2 ile %3 arasında değil: değer %4 olarak kalıyor.</translation>
    </message>
    <message>
        <source>Only %1 to %2 can be entered here.</source>
        <translation>Buraya yalnızca %1 ile %2 arası girilebilir.</translation>
    </message>
</context>
</TS>
