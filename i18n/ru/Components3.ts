<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MessageSet</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation>&lt; нет &gt;</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>Geo</name>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Altitude, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Altitude must be in the range [%1..%2]</source>
        <translation>Высота должна быть в диапазоне [%1..%2]</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading interrupted by user</source>
        <translation>Скачивание прервано пользователем</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SaveFolderDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>models::position::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Север</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Юг</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>Unknown direction</source>
        <translation>Неизвестное направление</translation>
    </message>
</context>
<context>
    <name>models::position::Angle</name>
    <message>
        <source>Degrees of latitude must be a whole number from %1 to %2</source>
        <translation>Градусы широты должны быть целым числом от %1 до %2</translation>
    </message>
    <message>
        <source>Degrees of longitude must be a whole number from %1 to %2</source>
        <translation>Градусы долготы должны быть целым числом от %1 до %2</translation>
    </message>
    <message>
        <source>Minutes must be a whole number from 0 to 59</source>
        <translation>Минуты должны быть целым числом от 0 до 59</translation>
    </message>
    <message>
        <source>Seconds must be a number from 0 to less than 60</source>
        <translation>Секунды должны быть числом от 0 до менее чем 60</translation>
    </message>
    <message>
        <source>Latitude cannot exceed 90°</source>
        <translation>Широта не может превышать 90°</translation>
    </message>
    <message>
        <source>Longitude cannot exceed 180°</source>
        <translation>Долгота не может превышать 180°</translation>
    </message>
</context>
<context>
    <name>models::position::Coordinate</name>
    <message>
        <source>Altitude must be a number</source>
        <translation>Высота должна быть числом</translation>
    </message>
    <message>
        <source>The position is out of range</source>
        <translation>Положение вне допустимого диапазона</translation>
    </message>
</context>
<context>
    <name>models::MessageSet</name>
    <message>
        <source>Unknown messages: %1</source>
        <translation>Неизвестные сообщения: %1</translation>
    </message>
    <message>
        <source>Limit of messages on one port: %1</source>
        <translation>Предел числа сообщений на одном порту: %1</translation>
    </message>
</context>
<context>
    <name>models::Operation</name>
    <message>
        <source>The device stopped answering</source>
        <translation>Устройство перестало отвечать</translation>
    </message>
    <message>
        <source>The operation failed</source>
        <translation>Операция не удалась</translation>
    </message>
</context>
<context>
    <name>MessageSetGallery</name>
    <message>
        <source>Time, position and fix data</source>
        <translation>Время, координаты и качество решения</translation>
    </message>
    <message>
        <source>Dilution of precision and active satellites</source>
        <translation>Геометрический фактор и активные спутники</translation>
    </message>
    <message>
        <source>Satellites in view</source>
        <translation>Видимые спутники</translation>
    </message>
    <message>
        <source>Recommended minimum navigation data</source>
        <translation>Минимальный набор навигационных данных</translation>
    </message>
    <message>
        <source>Time and date</source>
        <translation>Время и дата</translation>
    </message>
    <message>
        <source>Position, velocity and time</source>
        <translation>Координаты, скорость и время</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичные</translation>
    </message>
    <message>
        <source>Raw measurements of every satellite tracked, with signal strength and lock time</source>
        <translation>Сырые измерения каждого отслеживаемого спутника с уровнем сигнала и временем захвата</translation>
    </message>
    <message>
        <source>Ephemerides</source>
        <translation>Эфемериды</translation>
    </message>
    <message>
        <source>Messages on port A</source>
        <translation>Сообщения на порту A</translation>
    </message>
</context>
<context>
    <name>PositionGallery</name>
    <message>
        <source>Reference station</source>
        <translation>Базовая станция</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
</context>
<context>
    <name>DialogsGallery</name>
    <message>
        <source>Remove all files</source>
        <translation>Удалить все файлы</translation>
    </message>
    <message>
        <source>Every file stored in the receiver will be removed. This cannot be undone. Remove them?</source>
        <translation>Все файлы, хранящиеся в приёмнике, будут удалены. Это нельзя отменить. Удалить их?</translation>
    </message>
    <message>
        <source>Saving the changed parameters to the modem</source>
        <translation>Сохранение изменённых параметров в модеме</translation>
    </message>
    <message>
        <source>Downloading log_20240312.jps</source>
        <translation>Скачивание log_20240312.jps</translation>
    </message>
</context>
</TS>
