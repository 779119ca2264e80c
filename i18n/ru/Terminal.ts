<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ConfigButton</name>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>ScriptsButton</name>
    <message>
        <source>Scripts</source>
        <translation>Скрипты</translation>
    </message>
</context>
<context>
    <name>Recent</name>
    <message>
        <source>Auto-send recent command</source>
        <translation>Сразу отправлять команду, выбранную из недавних</translation>
    </message>
</context>
<context>
    <name>UpperCase</name>
    <message>
        <source>Always send the command in uppercase</source>
        <translation>Всегда отправлять команду в верхнем регистре</translation>
    </message>
</context>
<context>
    <name>models::Terminal</name>
    <message>
        <source>Sign</source>
        <translation>Конец строки</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Recent commands</source>
        <translation>Недавние команды</translation>
    </message>
</context>
<context>
    <name>models::Scripts</name>
    <message>
        <source>The script was not sent: no device is connected.</source>
        <translation>Скрипт не отправлен: устройство не подключено.</translation>
    </message>
</context>
<context>
    <name>models::Velmar</name>
    <message>
        <source>Receiver identity</source>
        <translation>Идентификация приёмника</translation>
    </message>
    <message>
        <source>Position and time</source>
        <translation>Координаты и время</translation>
    </message>
    <message>
        <source>Satellites in view</source>
        <translation>Спутники в зоне видимости</translation>
    </message>
    <message>
        <source>Command list</source>
        <translation>Список команд</translation>
    </message>
    <message>
        <source>Bluetooth settings</source>
        <translation>Настройки Bluetooth</translation>
    </message>
</context>
<context>
    <name>models::Javad</name>
    <message>
        <source>Receiver identity</source>
        <translation>Идентификация приёмника</translation>
    </message>
    <message>
        <source>Position and time</source>
        <translation>Координаты и время</translation>
    </message>
    <message>
        <source>Satellites in view</source>
        <translation>Спутники в зоне видимости</translation>
    </message>
    <message>
        <source>Command list</source>
        <translation>Список команд</translation>
    </message>
</context>
<context>
    <name>models::Sino</name>
    <message>
        <source>Receiver identity</source>
        <translation>Идентификация приёмника</translation>
    </message>
    <message>
        <source>Position and time</source>
        <translation>Координаты и время</translation>
    </message>
    <message>
        <source>Satellites in view</source>
        <translation>Спутники в зоне видимости</translation>
    </message>
    <message>
        <source>Command list</source>
        <translation>Список команд</translation>
    </message>
</context>
<context>
    <name>models::VelmarModem</name>
    <message>
        <source>Modem identity</source>
        <translation>Идентификация модема</translation>
    </message>
    <message>
        <source>Command list</source>
        <translation>Список команд</translation>
    </message>
</context>
</TS>
