<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessPoint</name>
    <message>
        <source>Access Point</source>
        <translation>Точка доступа</translation>
    </message>
</context>
<context>
    <name>Block</name>
    <message>
        <source>Waiting ...</source>
        <translation>Ожидание ...</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>NTRIP Client</source>
        <translation>NTRIP клиент</translation>
    </message>
    <message>
        <source>NTRIP Server</source>
        <translation>NTRIP сервер</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>Проводная сеть</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>Беспроводная сеть</translation>
    </message>
</context>
<context>
    <name>Dns</name>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
</context>
<context>
    <name>DynDns</name>
    <message>
        <source>DynDNS</source>
        <translation>DynDNS</translation>
    </message>
</context>
<context>
    <name>Ftp</name>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
</context>
<context>
    <name>Ip</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Data Format</source>
        <translation>Формат данных</translation>
    </message>
    <message>
        <source>Mount Point</source>
        <translation>Точка монтирования</translation>
    </message>
</context>
<context>
    <name>Mtu</name>
    <message>
        <source>MTU must be no greater than 16384</source>
        <translation>MTU не должен превышать значение 16384</translation>
    </message>
    <message>
        <source>MTU must be no less than 128</source>
        <translation>MTU не должен быть меньше значения 128</translation>
    </message>
</context>
<context>
    <name>Ntp</name>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>Ptp</name>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
</context>
<context>
    <name>Rcv</name>
    <message>
        <source>Remote Receiver</source>
        <translation>Удаленный приемник</translation>
    </message>
</context>
<context>
    <name>Sisnet</name>
    <message>
        <source>SISNeT</source>
        <translation>SISNeT</translation>
    </message>
</context>
<context>
    <name>SourceTable</name>
    <message>
        <source>Source Table</source>
        <translation>Список точек</translation>
    </message>
</context>
<context>
    <name>Tcp</name>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
</context>
<context>
    <name>models::javad::NtripSourceTable</name>
    <message>
        <source>No caster host name or IP address is set</source>
        <translation>Не задано ни имя, ни IP-адрес кастера</translation>
    </message>
    <message>
        <source>The caster %1 did not answer within %2 s</source>
        <translation>Кастер %1 не ответил за %2 с</translation>
    </message>
    <message>
        <source>The caster %1:%2 closed the connection without an answer</source>
        <translation>Кастер %1:%2 закрыл соединение, не ответив</translation>
    </message>
    <message>
        <source>The caster %1:%2 could not be reached: %3</source>
        <translation>Не удалось связаться с кастером %1:%2: %3</translation>
    </message>
    <message>
        <source>The caster %1:%2 refused the connection</source>
        <translation>Кастер %1:%2 отклонил соединение</translation>
    </message>
    <message>
        <source>The caster answered &quot;%1&quot;</source>
        <translation>Кастер ответил «%1»</translation>
    </message>
    <message>
        <source>The caster host %1 is not known</source>
        <translation>Узел кастера %1 не найден</translation>
    </message>
    <message>
        <source>The caster lists more mount points than the %1 shown</source>
        <translation>У кастера больше точек монтирования, чем показанные %1</translation>
    </message>
    <message>
        <source>The caster port &quot;%1&quot; is not a port number</source>
        <translation>Порт кастера «%1» не является номером порта</translation>
    </message>
    <message>
        <source>The caster refused the user name or password (401 Unauthorized)</source>
        <translation>Кастер не принял имя пользователя или пароль (401 Unauthorized)</translation>
    </message>
    <message>
        <source>The caster's reply ended before the end of its source table</source>
        <translation>Ответ кастера оборвался до конца списка точек</translation>
    </message>
    <message>
        <source>The caster's reply is larger than %1 KB; it was not read</source>
        <translation>Ответ кастера больше %1 КБ; он не прочитан</translation>
    </message>
    <message>
        <source>The caster's reply is not a source table</source>
        <translation>Ответ кастера не является списком точек</translation>
    </message>
    <message>
        <source>The caster's source table lists no mount points</source>
        <translation>В списке кастера нет точек монтирования</translation>
    </message>
</context>
<context>
    <name>models::receiver::javad::params::Connectivity</name>
    <message>
        <source>Access Point ID</source>
        <translation>Идентификатор точки доступа</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Всегда включен</translation>
    </message>
    <message>
        <source>Auto Generated Name</source>
        <translation>Автоматическое имя</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорость, бод</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth Port A</source>
        <translation>Порт Bluetooth A</translation>
    </message>
    <message>
        <source>Bluetooth Port B</source>
        <translation>Порт Bluetooth B</translation>
    </message>
    <message>
        <source>Caster Host Name</source>
        <translation>Имя узла кастера</translation>
    </message>
    <message>
        <source>Caster IP Address</source>
        <translation>IP-адрес кастера</translation>
    </message>
    <message>
        <source>Caster Port</source>
        <translation>Порт кастера</translation>
    </message>
    <message>
        <source>Check Time Synchronization</source>
        <translation>Проверять синхронизацию времени</translation>
    </message>
    <message>
        <source>Clock Synchronization State</source>
        <translation>Состояние синхронизации часов</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Connection State</source>
        <translation>Состояние соединения</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Тайм-аут соединения</translation>
    </message>
    <message>
        <source>Connection Timeout, s</source>
        <translation>Тайм-аут соединения, с</translation>
    </message>
    <message>
        <source>Cts State</source>
        <translation>Состояние CTS</translation>
    </message>
    <message>
        <source>Current Address</source>
        <translation>Текущий адрес</translation>
    </message>
    <message>
        <source>Current DNS Server</source>
        <translation>Текущий DNS-сервер</translation>
    </message>
    <message>
        <source>Current IP</source>
        <translation>Текущий IP</translation>
    </message>
    <message>
        <source>Current RSSI, dB</source>
        <translation>Текущий RSSI, дБ</translation>
    </message>
    <message>
        <source>Current SSID</source>
        <translation>Текущий SSID</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>DHCP Client</source>
        <translation>DHCP-клиент</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP-сервер</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Default DNS Server</source>
        <translation>DNS-сервер по умолчанию</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Шлюз по умолчанию</translation>
    </message>
    <message>
        <source>DynDNS Updates</source>
        <translation>Обновления DynDNS</translation>
    </message>
    <message>
        <source>Echo Port</source>
        <translation>Эхо-порт</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Establish Raw Connection</source>
        <translation>Прямое соединение</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чет</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Input Mode</source>
        <translation>Режим ввода</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Ключ 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Ключ 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Ключ 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Ключ 4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Maximum Time RMS</source>
        <translation>Максимальное СКО времени</translation>
    </message>
    <message>
        <source>Maximum Transmission Unit (MTU)</source>
        <translation>Максимальный размер пакета (MTU)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Mount Point</source>
        <translation>Точка монтирования</translation>
    </message>
    <message>
        <source>NMEA GGA Period</source>
        <translation>Период NMEA GGA</translation>
    </message>
    <message>
        <source>NTRIP Version</source>
        <translation>Версия NTRIP</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Network Mask</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечет</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>По запросу</translation>
    </message>
    <message>
        <source>One Step</source>
        <translation>Одношаговый режим</translation>
    </message>
    <message>
        <source>Output Connection Timeout, s</source>
        <translation>Тайм-аут выходного соединения, с</translation>
    </message>
    <message>
        <source>Output Messages</source>
        <translation>Выходные сообщения</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>Режим вывода</translation>
    </message>
    <message>
        <source>Output Port</source>
        <translation>Выходной порт</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>PTP Server</source>
        <translation>PTP-сервер</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Четность</translation>
    </message>
    <message>
        <source>Pass Phrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Port State</source>
        <translation>Состояние порта</translation>
    </message>
    <message>
        <source>RSSI, dBm</source>
        <translation>RSSI, дБм</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>Remote Device Address</source>
        <translation>Адрес удаленного устройства</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Запросы</translation>
    </message>
    <message>
        <source>Rts State</source>
        <translation>Состояние RTS</translation>
    </message>
    <message>
        <source>Rts/Cts Handshake</source>
        <translation>Квитирование RTS/CTS</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Режим защиты</translation>
    </message>
    <message>
        <source>Serial Port A</source>
        <translation>Последовательный порт A</translation>
    </message>
    <message>
        <source>Serial Port B</source>
        <translation>Последовательный порт B</translation>
    </message>
    <message>
        <source>Serial Port C</source>
        <translation>Последовательный порт C</translation>
    </message>
    <message>
        <source>Serial Port D</source>
        <translation>Последовательный порт D</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Стоповые биты</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>TCP Client Port A</source>
        <translation>Порт TCP-клиента A</translation>
    </message>
    <message>
        <source>TCP Client Port B</source>
        <translation>Порт TCP-клиента B</translation>
    </message>
    <message>
        <source>TCP Output Port A</source>
        <translation>Выходной порт TCP A</translation>
    </message>
    <message>
        <source>TCP Output Port B</source>
        <translation>Выходной порт TCP B</translation>
    </message>
    <message>
        <source>TCP Port A</source>
        <translation>Порт TCP A</translation>
    </message>
    <message>
        <source>TCP Port B</source>
        <translation>Порт TCP B</translation>
    </message>
    <message>
        <source>TCP Port C</source>
        <translation>Порт TCP C</translation>
    </message>
    <message>
        <source>TLS Mode</source>
        <translation>Режим TLS</translation>
    </message>
    <message>
        <source>Timeout, s</source>
        <translation>Тайм-аут, с</translation>
    </message>
    <message>
        <source>USB Port A</source>
        <translation>Порт USB A</translation>
    </message>
    <message>
        <source>USB Port B</source>
        <translation>Порт USB B</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
</context>
<context>
    <name>models::receiver::javad::params::connectivity::client::Port</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
</TS>
