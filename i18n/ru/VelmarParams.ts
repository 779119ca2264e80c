<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ReceiverParams</name>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Reference Station</source>
        <translation>Базовая станция</translation>
    </message>
    <message>
        <source>Rover</source>
        <translation>Ровер</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Tcp</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
</context>
<context>
    <name>Tcp</name>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
</context>
<context>
    <name>Satellites</name>
    <message>
        <source>RTCM MSM Mask</source>
        <translation>Маска RTCM MSM</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>There is no response from the receiver</source>
        <translation>Нет ответа от приемника</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Could not switch bluetooth mode</source>
        <translation>Не удалось переключить режим Bluetooth</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Could not set bluetooth name</source>
        <translation>Не удалось задать имя Bluetooth</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC адрес</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>Antenna</name>
    <message>
        <source>Antenna parameters were not set due to incorrent values</source>
        <translation>Некорректные параметры антенны</translation>
    </message>
    <message>
        <source>Antenna parameters were not set due to the lack of response from the receiver</source>
        <translation>Нет ответа от приемника</translation>
    </message>
</context>
<context>
    <name>Height</name>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Heigth must be in the range [%1..%2]</source>
        <translation>Значение высоты должно быть в диапазоне [%1..%2]</translation>
    </message>
</context>
<context>
    <name>Descriptor</name>
    <message>
        <source>Descriptor</source>
        <translation>Дескриптор</translation>
    </message>
</context>
<context>
    <name>SetupId</name>
    <message>
        <source>Setup ID</source>
        <translation>Setup ID</translation>
    </message>
    <message>
        <source>Setup ID must be in the range [%1..%2]</source>
        <translation>Значение Setup ID должно быть в диапазоне [%1..%2]</translation>
    </message>
</context>
<context>
    <name>SerialNum</name>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
</context>
<context>
    <name>RefStation</name>
    <message>
        <source>Interrupted by timeout</source>
        <translation>Прервано по таймауту</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>AutoPos</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Message Set</source>
        <translation>Набор сообщений</translation>
    </message>
    <message>
        <source>RTCM3 =&gt; BT2</source>
        <translation>RTCM3 =&gt; BT2</translation>
    </message>
    <message>
        <source>Messages has been successfully set</source>
        <translation>Сообщения успешно заказаны</translation>
    </message>
    <message>
        <source>Unsuccessful attempt to send some messages</source>
        <translation>Неудачная попытка посылки некоторых сообщений</translation>
    </message>
    <message>
        <source>Reference Station position has been successfully set</source>
        <translation>Координаты базовой станции установлены</translation>
    </message>
    <message>
        <source>Unsuccessful attempt to set Reference Station position</source>
        <translation>Ошибка при установки координат базовой станции</translation>
    </message>
</context>
<context>
    <name>Id</name>
    <message>
        <source>Ref Id must be no greater than 4095</source>
        <translation>ID базовой станции должно быть не больше 4095</translation>
    </message>
    <message>
        <source>Ref Id must be no less than 0</source>
        <translation>ID базовой станции должно быть не меньше 0</translation>
    </message>
</context>
<context>
    <name>Rover</name>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>RTCM3</source>
        <translation>RTCM3</translation>
    </message>
    <message>
        <source>RTCM</source>
        <translation>RTCM</translation>
    </message>
    <message>
        <source>CMR</source>
        <translation>CMR</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Rover mode set successfully</source>
        <translation>Режим ровера успешно установлен</translation>
    </message>
    <message>
        <source>Rover mode not set due to incorrent values</source>
        <translation>Некорректный параметр режима ровера</translation>
    </message>
    <message>
        <source>Rover mode were not set due to the lack of response from the receiver</source>
        <translation>Нет ответа от приемника</translation>
    </message>
</context>
<context>
    <name>models::Velmar</name>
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
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Age of corrections, s</source>
        <translation>Возраст поправок, с</translation>
    </message>
    <message>
        <source>Reference station ID</source>
        <translation>ID базовой станции</translation>
    </message>
    <message>
        <source>RMS, m</source>
        <translation>СКО, м</translation>
    </message>
    <message>
        <source>Satellites used</source>
        <translation>Спутников в решении</translation>
    </message>
    <message>
        <source>Course, °</source>
        <translation>Курс, °</translation>
    </message>
    <message>
        <source>Speed, m/s</source>
        <translation>Скорость, м/с</translation>
    </message>
    <message>
        <source>Heading, °</source>
        <translation>Азимут ориентации, °</translation>
    </message>
    <message>
        <source>Air temperature, °C</source>
        <translation>Температура воздуха, °C</translation>
    </message>
    <message>
        <source>Relative humidity, %</source>
        <translation>Относительная влажность, %</translation>
    </message>
    <message>
        <source>Pressure, hPa</source>
        <translation>Давление, гПа</translation>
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
        <source>Switching a message off</source>
        <translation>Выключение сообщения</translation>
    </message>
    <message>
        <source>The receiver did not switch the message off</source>
        <translation>Приемник не выключил сообщение</translation>
    </message>
    <message>
        <source>The receiver did not answer switching the message off</source>
        <translation>Приемник не ответил на выключение сообщения</translation>
    </message>
    <message>
        <source>Switching a port off</source>
        <translation>Выключение порта</translation>
    </message>
    <message>
        <source>The receiver did not switch the port off</source>
        <translation>Приемник не выключил порт</translation>
    </message>
    <message>
        <source>The receiver did not answer switching the port off</source>
        <translation>Приемник не ответил на выключение порта</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>Position fix</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Satellites used and DOP</source>
        <translation>Спутники в решении и DOP</translation>
    </message>
    <message>
        <source>Position error statistics</source>
        <translation>Статистика ошибок координат</translation>
    </message>
    <message>
        <source>Position, speed and date</source>
        <translation>Координаты, скорость и дата</translation>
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
        <source>True heading</source>
        <translation>Истинный азимут</translation>
    </message>
    <message>
        <source>GPS observations</source>
        <translation>Измерения GPS</translation>
    </message>
    <message>
        <source>Station position</source>
        <translation>Координаты станции</translation>
    </message>
    <message>
        <source>Station position and antenna height</source>
        <translation>Координаты станции и высота антенны</translation>
    </message>
    <message>
        <source>GLONASS observations</source>
        <translation>Измерения ГЛОНАСС</translation>
    </message>
    <message>
        <source>Receiver and antenna descriptors</source>
        <translation>Описание приемника и антенны</translation>
    </message>
    <message>
        <source>GPS MSM4</source>
        <translation>GPS MSM4</translation>
    </message>
    <message>
        <source>GLONASS MSM4</source>
        <translation>ГЛОНАСС MSM4</translation>
    </message>
    <message>
        <source>Galileo MSM4</source>
        <translation>Galileo MSM4</translation>
    </message>
    <message>
        <source>BeiDou MSM4</source>
        <translation>BeiDou MSM4</translation>
    </message>
    <message>
        <source>Compact measurement record</source>
        <translation>Компактная запись измерений</translation>
    </message>
    <message>
        <source>Compact measurement record plus</source>
        <translation>Компактная запись измерений плюс</translation>
    </message>
    <message>
        <source>Message set</source>
        <translation>Набор сообщений</translation>
    </message>
    <message>
        <source>The receiver outputs the messages</source>
        <translation>Приемник выдает сообщения</translation>
    </message>
    <message>
        <source>The receiver did not take the messages</source>
        <translation>Приемник не принял сообщения</translation>
    </message>
    <message>
        <source>The receiver did not answer the messages order</source>
        <translation>Приемник не ответил на заказ сообщений</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Текущие координаты</translation>
    </message>
    <message>
        <source>The receiver has no position to take yet</source>
        <translation>У приемника еще нет координат</translation>
    </message>
    <message>
        <source>Reference station position</source>
        <translation>Координаты базовой станции</translation>
    </message>
    <message>
        <source>Rover mode</source>
        <translation>Режим ровера</translation>
    </message>
    <message>
        <source>Bluetooth mode</source>
        <translation>Режим Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth name</source>
        <translation>Имя Bluetooth</translation>
    </message>
    <message>
        <source>No battery data from the receiver yet</source>
        <translation>Данных о батарее от приемника еще нет</translation>
    </message>
    <message>
        <source>The receiver runs on external power: no battery is fitted</source>
        <translation>Приемник работает от внешнего питания: батарея не установлена</translation>
    </message>
    <message>
        <source>The battery does not answer the receiver</source>
        <translation>Батарея не отвечает приемнику</translation>
    </message>
    <message>
        <source>Capacity, %</source>
        <translation>Заряд, %</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Температура, °C</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Напряжение, В</translation>
    </message>
    <message>
        <source>Discharge current, mA</source>
        <translation>Ток разряда, мА</translation>
    </message>
    <message>
        <source>Full discharge time</source>
        <translation>Время до полного разряда</translation>
    </message>
    <message>
        <source>Battery capacity, Ah</source>
        <translation>Емкость батареи, А·ч</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Antenna height</source>
        <translation>Высота антенны</translation>
    </message>
    <message>
        <source>Antenna descriptor</source>
        <translation>Дескриптор антенны</translation>
    </message>
    <message>
        <source>Setup ID</source>
        <translation>Setup ID</translation>
    </message>
    <message>
        <source>Antenna serial number</source>
        <translation>Серийный номер антенны</translation>
    </message>
</context>
<context>
    <name>models::NmeaMeasurements</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>No fix</source>
        <translation>Нет решения</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Достоверно</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Недостоверно</translation>
    </message>
</context>
<context>
    <name>models::velmar::Messages</name>
    <message>
        <source>Choose the messages to send first</source>
        <translation>Сначала выберите сообщения</translation>
    </message>
</context>
</TS>
