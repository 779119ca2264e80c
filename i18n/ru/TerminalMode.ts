<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Tools</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Velmar Modem</source>
        <translation>Модем Velmar</translation>
    </message>
</context>
<context>
    <name>models::TerminalMode</name>
    <message>
        <source>NMEA poll: position and satellites</source>
        <translation>Запрос NMEA: местоположение и спутники</translation>
    </message>
    <message>
        <source>Device identity</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Command list</source>
        <translation>Список команд</translation>
    </message>
</context>
<context>
    <name>models::ModemFwLoader</name>
    <message>
        <source>The firmware was not uploaded: no device is connected.</source>
        <translation>Прошивка не загружена: устройство не подключено.</translation>
    </message>
    <message>
        <source>The firmware file cannot be read: %1</source>
        <translation>Не удаётся прочитать файл прошивки: %1</translation>
    </message>
    <message>
        <source>The firmware was not uploaded: this build has no upload for the modem.</source>
        <translation>Прошивка не загружена: в этой сборке нет загрузки прошивки модема.</translation>
    </message>
</context>
</TS>
