<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Common</name>
    <message>
        <source>Common</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Elevation cut-off, %1</source>
        <translation>Угол возвышения, %1</translation>
    </message>
</context>
<context>
    <name>Coordinates</name>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Offset, s</source>
        <translation>Сдвиг, с</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>Height</name>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>RxMode</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>TxMode</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Ответ</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>Offset, s</source>
        <translation>Сдвиг, с</translation>
    </message>
</context>
<context>
    <name>MessageSet</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>Offset, s</source>
        <translation>Сдвиг, с</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Current Messages</source>
        <translation>Текущие сообщения</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Message Set</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Сырые данные</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
</context>
<context>
    <name>SectionDelegate</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>ВЗ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>АЗ</translation>
    </message>
</context>
<context>
    <name>SingleSelection</name>
    <message>
        <source>Single selection for both Rx/Tx modes</source>
        <translation>Общий выбор для Rx и Tx режимов</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
</context>
<context>
    <name>models::Sino</name>
    <message>
        <source>Receiver type</source>
        <translation>Тип приемника</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Версия аппаратуры</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Boot loader version</source>
        <translation>Версия загрузчика</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Position type</source>
        <translation>Тип решения</translation>
    </message>
    <message>
        <source>Solution status</source>
        <translation>Статус решения</translation>
    </message>
    <message>
        <source>Latitude RMS, m</source>
        <translation>СКО широты, м</translation>
    </message>
    <message>
        <source>Longitude RMS, m</source>
        <translation>СКО долготы, м</translation>
    </message>
    <message>
        <source>Height RMS, m</source>
        <translation>СКО высоты, м</translation>
    </message>
    <message>
        <source>Base station ID</source>
        <translation>ID базовой станции</translation>
    </message>
    <message>
        <source>Correction age, s</source>
        <translation>Возраст поправок, с</translation>
    </message>
    <message>
        <source>Solution age, s</source>
        <translation>Возраст решения, с</translation>
    </message>
    <message>
        <source>Satellites in solution</source>
        <translation>Спутников в решении</translation>
    </message>
    <message>
        <source>Speed, m/s</source>
        <translation>Скорость, м/с</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Время (UTC)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>Offset, s</source>
        <translation>Сдвиг, с</translation>
    </message>
    <message>
        <source>Position fix</source>
        <translation>Местоопределение</translation>
    </message>
    <message>
        <source>Recommended minimum data</source>
        <translation>Рекомендуемый минимум данных</translation>
    </message>
    <message>
        <source>DOP and satellites in use</source>
        <translation>DOP и спутники в решении</translation>
    </message>
    <message>
        <source>Position error statistics</source>
        <translation>Статистика ошибок положения</translation>
    </message>
    <message>
        <source>Course and speed</source>
        <translation>Курс и скорость</translation>
    </message>
    <message>
        <source>Time and date</source>
        <translation>Время и дата</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Reference station position</source>
        <translation>Координаты базовой станции</translation>
    </message>
    <message>
        <source>Reference station position and antenna height</source>
        <translation>Координаты базовой станции и высота антенны</translation>
    </message>
    <message>
        <source>Receiver and antenna descriptors</source>
        <translation>Описание приемника и антенны</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>GPS L1/L2 observations</source>
        <translation>Измерения GPS L1/L2</translation>
    </message>
    <message>
        <source>GLONASS L1/L2 observations</source>
        <translation>Измерения ГЛОНАСС L1/L2</translation>
    </message>
    <message>
        <source>GPS observations</source>
        <translation>Измерения GPS</translation>
    </message>
    <message>
        <source>GLONASS observations</source>
        <translation>Измерения ГЛОНАСС</translation>
    </message>
    <message>
        <source>Galileo observations</source>
        <translation>Измерения Galileo</translation>
    </message>
    <message>
        <source>BeiDou observations</source>
        <translation>Измерения BeiDou</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичные</translation>
    </message>
    <message>
        <source>Raw observations</source>
        <translation>Сырые измерения</translation>
    </message>
    <message>
        <source>GPS ephemerides</source>
        <translation>Эфемериды GPS</translation>
    </message>
    <message>
        <source>GLONASS ephemerides</source>
        <translation>Эфемериды ГЛОНАСС</translation>
    </message>
    <message>
        <source>BeiDou ephemerides</source>
        <translation>Эфемериды BeiDou</translation>
    </message>
    <message>
        <source>Rx mode</source>
        <translation>Режим Rx</translation>
    </message>
    <message>
        <source>Tx mode</source>
        <translation>Режим Tx</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Elevation cut-off</source>
        <translation>Угол возвышения</translation>
    </message>
</context>
<context>
    <name>models::sino::BasePosition</name>
    <message>
        <source>The receiver refused the base setting: %1</source>
        <translation>Приемник отклонил настройку базы: %1</translation>
    </message>
    <message>
        <source>The receiver did not answer the base setting.</source>
        <translation>Приемник не ответил на настройку базы.</translation>
    </message>
    <message>
        <source>the height must be a number of metres</source>
        <translation>высота должна быть числом метров</translation>
    </message>
    <message>
        <source>The base position was not sent: %1.</source>
        <translation>Координаты базы не отправлены: %1.</translation>
    </message>
</context>
<context>
    <name>models::sino::Coordinate</name>
    <message>
        <source>the latitude has no degrees</source>
        <translation>у широты не указаны градусы</translation>
    </message>
    <message>
        <source>the longitude has no degrees</source>
        <translation>у долготы не указаны градусы</translation>
    </message>
    <message>
        <source>the minutes of the latitude must be from 0 to 59</source>
        <translation>минуты широты должны быть от 0 до 59</translation>
    </message>
    <message>
        <source>the minutes of the longitude must be from 0 to 59</source>
        <translation>минуты долготы должны быть от 0 до 59</translation>
    </message>
    <message>
        <source>the seconds of the latitude must be less than 60</source>
        <translation>секунды широты должны быть меньше 60</translation>
    </message>
    <message>
        <source>the seconds of the longitude must be less than 60</source>
        <translation>секунды долготы должны быть меньше 60</translation>
    </message>
    <message>
        <source>the latitude must be no more than 90°</source>
        <translation>широта должна быть не больше 90°</translation>
    </message>
    <message>
        <source>the longitude must be no more than 180°</source>
        <translation>долгота должна быть не больше 180°</translation>
    </message>
</context>
<context>
    <name>models::sino::Messages</name>
    <message>
        <source>The receiver did not change its messages: %1</source>
        <translation>Приемник не изменил сообщения: %1</translation>
    </message>
    <message>
        <source>The receiver did not answer the change of its messages.</source>
        <translation>Приемник не ответил на изменение сообщений.</translation>
    </message>
    <message>
        <source>Choose the port, trigger, period and offset first.</source>
        <translation>Сначала выберите порт, триггер, период и сдвиг.</translation>
    </message>
</context>
<context>
    <name>models::sino::Ports</name>
    <message>
        <source>The receiver did not change the port: %1</source>
        <translation>Приемник не изменил порт: %1</translation>
    </message>
    <message>
        <source>The receiver did not answer the change of the port.</source>
        <translation>Приемник не ответил на изменение порта.</translation>
    </message>
</context>
</TS>
