<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>models::Javad</name>
    <message>
        <source>Receiver reset</source>
        <translation>Перезагрузка приемника</translation>
    </message>
    <message>
        <source>The receiver refused the reset</source>
        <translation>Приемник отказался перезагружаться</translation>
    </message>
    <message>
        <source>The receiver did not answer the reset</source>
        <translation>Приемник не ответил на команду перезагрузки</translation>
    </message>
</context>
<context>
    <name>models::receiver::javad::Meas</name>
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
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Horizontal RMS, m</source>
        <translation>СКО в плане, м</translation>
    </message>
    <message>
        <source>Vertical RMS, m</source>
        <translation>СКО по высоте, м</translation>
    </message>
    <message>
        <source>Velocity, m/s</source>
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
</context>
<context>
    <name>models::receiver::javad::params::survey::base::position::CsType</name>
    <message>
        <source>Coordinate System Type</source>
        <translation>Тип координатной системы</translation>
    </message>
    <message>
        <source>Geodetic</source>
        <translation>Геодезическая</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>Декартова</translation>
    </message>
</context>
<context>
    <name>models::receiver::javad::params::survey::base::position::coords::Direction</name>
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
</context>
<context>
    <name>models::javad::BasePoint</name>
    <message>
        <source>The position has not been read from the receiver yet</source>
        <translation>Позиция еще не прочитана из приемника</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 должна быть числом</translation>
    </message>
    <message>
        <source>The position lies too close to the centre of the Earth</source>
        <translation>Позиция лежит слишком близко к центру Земли</translation>
    </message>
</context>
<context>
    <name>models::receiver::javad::params::Survey</name>
    <message>
        <source>Antenna Phase Center Position</source>
        <translation>Позиция фазового центра антенны</translation>
    </message>
    <message>
        <source>Antenna Reference Point Position</source>
        <translation>Позиция опорной точки антенны</translation>
    </message>
    <message>
        <source>Antenna ID</source>
        <translation>Идентификатор антенны</translation>
    </message>
    <message>
        <source>Setup ID</source>
        <translation>Номер установки</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>only Latin letters, digits, spaces and signs</source>
        <translation>допустимы только латинские буквы, цифры, пробелы и знаки</translation>
    </message>
    <message>
        <source>North, m</source>
        <translation>Север, м</translation>
    </message>
    <message>
        <source>East, m</source>
        <translation>Восток, м</translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Усреднение</translation>
    </message>
    <message>
        <source>Interval, s</source>
        <translation>Интервал, с</translation>
    </message>
    <message>
        <source>Computation Mode</source>
        <translation>Режим вычисления</translation>
    </message>
    <message>
        <source>Standalone</source>
        <translation>Автономный</translation>
    </message>
    <message>
        <source>RTK Float</source>
        <translation>RTK плавающее</translation>
    </message>
    <message>
        <source>RTK Fixed</source>
        <translation>RTK фиксированное</translation>
    </message>
    <message>
        <source>Position Computation Mode</source>
        <translation>Режим вычисления позиции</translation>
    </message>
    <message>
        <source>Extrapolation</source>
        <translation>Экстраполяция</translation>
    </message>
    <message>
        <source>Matched Epochs</source>
        <translation>Совпадающие эпохи</translation>
    </message>
    <message>
        <source>Max Extrapolation Time, s</source>
        <translation>Макс. время экстраполяции, с</translation>
    </message>
    <message>
        <source>Delay Mode</source>
        <translation>Режим задержки</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>Reference Station Update Interval, s</source>
        <translation>Интервал обновления базовой станции, с</translation>
    </message>
    <message>
        <source>Rover Dynamics</source>
        <translation>Динамика ровера</translation>
    </message>
    <message>
        <source>Ambiguity Fixing Confidence</source>
        <translation>Достоверность разрешения неоднозначности</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Use C/A L1</source>
        <translation>Использовать C/A L1</translation>
    </message>
    <message>
        <source>Use P L1</source>
        <translation>Использовать P L1</translation>
    </message>
    <message>
        <source>Use P L2</source>
        <translation>Использовать P L2</translation>
    </message>
    <message>
        <source>Use C/A L2</source>
        <translation>Использовать C/A L2</translation>
    </message>
    <message>
        <source>Use L5</source>
        <translation>Использовать L5</translation>
    </message>
    <message>
        <source>Use L1 Only</source>
        <translation>Только L1</translation>
    </message>
    <message>
        <source>Environment Conditions</source>
        <translation>Условия наблюдений</translation>
    </message>
    <message>
        <source>Open Sky</source>
        <translation>Открытое небо</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Умеренные</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Сложные</translation>
    </message>
    <message>
        <source>VRS Mode</source>
        <translation>Режим VRS</translation>
    </message>
    <message>
        <source>Multi-Base RTK</source>
        <translation>RTK от нескольких баз</translation>
    </message>
    <message>
        <source>Double Check of Fixed Solutions</source>
        <translation>Двойная проверка фиксированных решений</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Поправки</translation>
    </message>
    <message>
        <source>Reference Station</source>
        <translation>Базовая станция</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любая</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Ближайшая</translation>
    </message>
    <message>
        <source>Max Age of Corrections, s</source>
        <translation>Макс. возраст поправок, с</translation>
    </message>
    <message>
        <source>Ionosphere-Free Solution</source>
        <translation>Решение без ионосферы</translation>
    </message>
    <message>
        <source>Max Age of Ionosphere Corrections, s</source>
        <translation>Макс. возраст ионосферных поправок, с</translation>
    </message>
    <message>
        <source>Fixed Reference Station ID</source>
        <translation>Идентификатор фиксированной станции</translation>
    </message>
    <message>
        <source>a station ID is up to four digits</source>
        <translation>идентификатор станции - не более четырех цифр</translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation>Порт источника</translation>
    </message>
    <message>
        <source>a port is named as /dev/ser/a</source>
        <translation>порт указывается в виде /dev/ser/a</translation>
    </message>
    <message>
        <source>Position Computation, °</source>
        <translation>Вычисление позиции, °</translation>
    </message>
    <message>
        <source>Satellite Tracking, °</source>
        <translation>Слежение за спутниками, °</translation>
    </message>
    <message>
        <source>Antenna Input</source>
        <translation>Вход антенны</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Current Input</source>
        <translation>Текущий вход</translation>
    </message>
    <message>
        <source>External Antenna</source>
        <translation>Внешняя антенна</translation>
    </message>
    <message>
        <source>External Antenna Power</source>
        <translation>Питание внешней антенны</translation>
    </message>
    <message>
        <source>Charging Mode</source>
        <translation>Режим зарядки</translation>
    </message>
    <message>
        <source>Battery A</source>
        <translation>Батарея A</translation>
    </message>
    <message>
        <source>Battery B</source>
        <translation>Батарея B</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Battery A Current, mA</source>
        <translation>Ток батареи A, мА</translation>
    </message>
    <message>
        <source>Battery B Current, mA</source>
        <translation>Ток батареи B, мА</translation>
    </message>
    <message>
        <source>Battery A Voltage, V</source>
        <translation>Напряжение батареи A, В</translation>
    </message>
    <message>
        <source>Battery B Voltage, V</source>
        <translation>Напряжение батареи B, В</translation>
    </message>
    <message>
        <source>Charger Current, mA</source>
        <translation>Ток зарядного устройства, мА</translation>
    </message>
    <message>
        <source>Charger Voltage, V</source>
        <translation>Напряжение зарядного устройства, В</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>Внешнее питание</translation>
    </message>
    <message>
        <source>External Voltage, V</source>
        <translation>Напряжение внешнего питания, В</translation>
    </message>
</context>
<context>
    <name>models::Param</name>
    <message>
        <source>it is not in a form the device takes</source>
        <translation>оно не в том виде, который принимает устройство</translation>
    </message>
</context>
</TS>
