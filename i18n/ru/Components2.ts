<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SectionsGallery</name>
    <message>
        <source>Baud rate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Data format</source>
        <translation>Формат данных</translation>
    </message>
    <message>
        <source>8 data bits, no parity, 1 stop bit</source>
        <translation>8 бит данных, без чётности, 1 стоповый бит</translation>
    </message>
    <message>
        <source>7 data bits, even parity, 1 stop bit</source>
        <translation>7 бит данных, чётность, 1 стоповый бит</translation>
    </message>
    <message>
        <source>8 data bits, odd parity, 1 stop bit</source>
        <translation>8 бит данных, нечётность, 1 стоповый бит</translation>
    </message>
    <message>
        <source>Flow control used on the line between the computer and the receiver</source>
        <translation>Управление потоком на линии между компьютером и приёмником</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программное</translation>
    </message>
    <message>
        <source>Antenna type</source>
        <translation>Тип антенны</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
</context>
<context>
    <name>Serial</name>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>Antenna</name>
    <message>
        <source>Antenna height, m</source>
        <translation>Высота антенны, м</translation>
    </message>
</context>
</TS>
