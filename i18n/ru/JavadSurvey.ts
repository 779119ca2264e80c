<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ReceiverParams</name>
    <message>
        <source>Data Link</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>Съемка</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset Receiver</source>
        <translation>Перезагрузка приемника</translation>
    </message>
    <message>
        <source>Are you sure to reset the receiver?</source>
        <translation>Вы действительно хотите перезагрузить приемник?</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>ET</source>
        <translation>ПВ</translation>
    </message>
    <message>
        <source>Elapsed Time, sec (ET)</source>
        <translation>Прошедшее время, с (ПВ)</translation>
    </message>
    <message>
        <source>time elapsed since receiving last message</source>
        <translation>время, прошедшее с последнего полученного сообщения</translation>
    </message>
    <message>
        <source>RM</source>
        <translation>ПС</translation>
    </message>
    <message>
        <source>Received Messages (RM)</source>
        <translation>Полученные сообщения (ПС)</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>ИС</translation>
    </message>
    <message>
        <source>Corrupt Messages (CM)</source>
        <translation>Испорченные сообщения (ИС)</translation>
    </message>
    <message>
        <source>LQ</source>
        <translation>КС</translation>
    </message>
    <message>
        <source>Link Quality, % (LQ)</source>
        <translation>Качество связи, % (КС)</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>ЗД</translation>
    </message>
    <message>
        <source>Link Latency, sec (LT)</source>
        <translation>Задержка, с (ЗД)</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>ПР</translation>
    </message>
    <message>
        <source>Output Period, sec (OP)</source>
        <translation>Период, с (ПР)</translation>
    </message>
    <message>
        <source>output period of corrections being received from reference station</source>
        <translation>период отправки поправок рефересной станцией</translation>
    </message>
</context>
<context>
    <name>Survey</name>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Rover</source>
        <translation>Ровер</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Позиционирование</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Reference Position</source>
        <translation>Опорная точка</translation>
    </message>
    <message>
        <source>Antenna Phase Center Position (APC)</source>
        <translation>Фазовый центр антенны (APC)</translation>
    </message>
    <message>
        <source>Antenna Reference Point Position (ARP)</source>
        <translation>Позиция опорной точки антенны (ARP)</translation>
    </message>
</context>
<context>
    <name>Xyz</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>Geo</name>
    <message>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>Antenna</name>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
</context>
<context>
    <name>Offsets</name>
    <message>
        <source>Offsets</source>
        <translation>Смещения</translation>
    </message>
    <message>
        <source>Marker to Antenna Phase Center (APC) Offset</source>
        <translation>Расстояние до фазового центра (APC)</translation>
    </message>
    <message>
        <source>Marker to the Antenna Reference Point (ARP) Offset</source>
        <translation>Расстояние до опорной точки (ARP)</translation>
    </message>
    <message>
        <source>L1 APC to L2 APC Offset</source>
        <translation>Расстояние между L1 и L2 APC</translation>
    </message>
</context>
<context>
    <name>Averaging</name>
    <message>
        <source>Reference Position Averaging</source>
        <translation>Усреднение опорной точки</translation>
    </message>
</context>
<context>
    <name>Positioning</name>
    <message>
        <source>Positioning</source>
        <translation>Позиционирование</translation>
    </message>
</context>
<context>
    <name>Rtk</name>
    <message>
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
</context>
<context>
    <name>Dgps</name>
    <message>
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
</context>
<context>
    <name>ElevationMask</name>
    <message>
        <source>Elevation Mask</source>
        <translation>Угол возвышения</translation>
    </message>
</context>
<context>
    <name>SatelliteSystem</name>
    <message>
        <source>Satellite System</source>
        <translation>Спутниковая система</translation>
    </message>
</context>
<context>
    <name>Param</name>
    <message>
        <source>Elevation mask must be no greater than 90%1</source>
        <translation>Угол возвышения не должен превышать 90%1</translation>
    </message>
</context>
<context>
    <name>Battery</name>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
</context>
<context>
    <name>Charger</name>
    <message>
        <source>Charger</source>
        <translation>Зарядное устройство</translation>
    </message>
</context>
<context>
    <name>External</name>
    <message>
        <source>External</source>
        <translation>Внешнее питание</translation>
    </message>
</context>
</TS>
