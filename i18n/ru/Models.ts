<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SerialPortParams</name>
    <message>
        <source>Baud rate</source>
        <translation>Скорость, бод</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Стоп-биты</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>Аппаратное (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Программное (XON/XOFF)</translation>
    </message>
</context>
<context>
    <name>models::BluetoothLink</name>
    <message>
        <source>The Bluetooth connection to %1 was lost: %2</source>
        <translation>Связь Bluetooth с %1 потеряна: %2</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2</source>
        <translation>Не удалось подключиться к %1: %2</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 закрыл соединение.</translation>
    </message>
</context>
<context>
    <name>models::Connection</name>
    <message>
        <source>Connect to %1</source>
        <translation>Подключиться к %1</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Тип прокси</translation>
    </message>
</context>
<context>
    <name>models::ConnectionSpec</name>
    <message>
        <source>Serial port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>%1 via %2 proxy %3</source>
        <translation>%1 через %2-прокси %3</translation>
    </message>
</context>
<context>
    <name>models::Link</name>
    <message>
        <source>This kind of connection is not available.</source>
        <translation>Этот вид соединения недоступен.</translation>
    </message>
</context>
<context>
    <name>models::LogFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 — это папка.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
</context>
<context>
    <name>models::Logging</name>
    <message>
        <source>Cannot create the log file %1: %2</source>
        <translation>Не удалось создать файл записи %1: %2</translation>
    </message>
    <message>
        <source>Logging stopped: cannot write to %1 (%2).</source>
        <translation>Запись остановлена: не удалось записать в %1 (%2).</translation>
    </message>
    <message>
        <source>The data received until then (%1) was saved.</source>
        <translation>Данные, полученные до этого (%1), сохранены.</translation>
    </message>
    <message>
        <source>The data received until then is kept in %1.</source>
        <translation>Данные, полученные до этого, сохранены в %1.</translation>
    </message>
    <message>
        <source>Cannot save the log %1 (%2). The data is kept in %3.</source>
        <translation>Не удалось сохранить запись %1 (%2). Данные сохранены в %3.</translation>
    </message>
    <message>
        <source>Logging is already running.</source>
        <translation>Запись уже идёт.</translation>
    </message>
    <message>
        <source>Logging needs a file on this computer.</source>
        <translation>Для записи нужен файл на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>models::Main</name>
    <message>
        <source>Logging was stopped before the connection closed; the log is saved in %1.</source>
        <translation>Запись остановлена перед закрытием соединения; журнал сохранён в %1.</translation>
    </message>
    <message>
        <source>The device on %1 was not recognised: use Terminal Mode for this device.</source>
        <translation>Устройство на %1 не распознано: используйте для него режим терминала.</translation>
    </message>
    <message>
        <source>Choose the connection parameters first.</source>
        <translation>Сначала выберите параметры соединения.</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <translation>Устройство не подключено.</translation>
    </message>
    <message>
        <source>Reconnect in %1s ...</source>
        <translation>Переподключение через %1 с ...</translation>
    </message>
    <message>
        <source>Reconnecting failed: %1</source>
        <translation>Не удалось переподключиться: %1</translation>
    </message>
</context>
<context>
    <name>models::PortList</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>models::SerialLink</name>
    <message>
        <source>The serial port %1 is not available.</source>
        <translation>Последовательный порт %1 недоступен.</translation>
    </message>
    <message>
        <source>Cannot open the serial port %1: %2</source>
        <translation>Не удалось открыть последовательный порт %1: %2</translation>
    </message>
    <message>
        <source>The serial port %1 was lost: %2</source>
        <translation>Последовательный порт %1 потерян: %2</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 закрыл соединение.</translation>
    </message>
</context>
<context>
    <name>models::Simulator</name>
    <message>
        <source>Simulated Javad receiver</source>
        <translation>Имитация приёмника Javad</translation>
    </message>
    <message>
        <source>Simulated Sino receiver</source>
        <translation>Имитация приёмника Sino</translation>
    </message>
    <message>
        <source>Simulated Velmar receiver</source>
        <translation>Имитация приёмника Velmar</translation>
    </message>
    <message>
        <source>Simulated VelmarModem</source>
        <translation>Имитация VelmarModem</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Имитация</translation>
    </message>
</context>
<context>
    <name>models::TcpLink</name>
    <message>
        <source>No answer from %1 in time.</source>
        <translation>%1 не ответил вовремя.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 закрыл соединение.</translation>
    </message>
    <message>
        <source>The proxy refused the login.</source>
        <translation>Прокси отклонил имя и пароль.</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2</source>
        <translation>Не удалось подключиться к %1: %2</translation>
    </message>
</context>
<context>
    <name>models::connection::port::Bluetooth</name>
    <message>
        <source>Bluetooth unavailable</source>
        <translation>Bluetooth недоступен</translation>
    </message>
    <message>
        <source>Looking for the adapter...</source>
        <translation>Поиск адаптера...</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>No Bluetooth adapter was found on this computer.</source>
        <translation>На этом компьютере не найден адаптер Bluetooth.</translation>
    </message>
    <message>
        <source>Bluetooth scan failed: %1</source>
        <translation>Ошибка поиска Bluetooth: %1</translation>
    </message>
</context>
</TS>
