<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Map</name>
    <message>
        <source>Elevation Mask</source>
        <translation>Маска по углу места</translation>
    </message>
    <message>
        <source>Elevation cut-off</source>
        <translation>Угол отсечки</translation>
    </message>
    <message>
        <source>%1 must be in the range %2%4..%3%4</source>
        <translation>%1: допустимый диапазон %2%4..%3%4</translation>
    </message>
</context>
<context>
    <name>models::SatelliteSystems</name>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>ГЛОНАСС</translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>QZSS</source>
        <translation>QZSS</translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
</context>
<context>
    <name>models::SatelliteList</name>
    <message>
        <source>used in the position fix</source>
        <translation>используется в решении</translation>
    </message>
    <message>
        <source>tracked, not used in the position fix</source>
        <translation>отслеживается, в решении не используется</translation>
    </message>
    <message>
        <source>in view, no signal tracked</source>
        <translation>в зоне видимости, сигнал не отслеживается</translation>
    </message>
    <message>
        <source>The elevation mask must lie between %1° and %2°; %3° was not sent.</source>
        <translation>Маска по углу места должна быть от %1° до %2°; %3° не отправлено.</translation>
    </message>
    <message>
        <source>The receiver did not take the elevation mask (%1).</source>
        <translation>Приёмник не принял маску по углу места (%1).</translation>
    </message>
    <message>
        <source>The receiver did not answer about the elevation mask.</source>
        <translation>Приёмник не ответил на запрос маски по углу места.</translation>
    </message>
</context>
</TS>
