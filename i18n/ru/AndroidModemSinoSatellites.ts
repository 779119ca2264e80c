<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Satellites</name>
    <message>
        <source>Table</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Skyplot</source>
        <translation>Небосвод</translation>
    </message>
</context>
</TS>
