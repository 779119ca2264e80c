<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Adc</name>
    <message>
        <source>ADC</source>
        <translation>ADC</translation>
    </message>
</context>
<context>
    <name>Additional</name>
    <message>
        <source>Reset Modem</source>
        <translation>Перезагрузка модема</translation>
    </message>
</context>
<context>
    <name>Block</name>
    <message>
        <source>UHF</source>
        <translation>UHF</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Wlan</source>
        <translation>Wlan</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Начальный</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>Modem parameters have been saved successfully</source>
        <translation>Новые параметры модема успешно сохранены</translation>
    </message>
    <message>
        <source>Dialog box was auto closed by timeout</source>
        <translation>Диалог автоматически закрыт по таймауту</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unexpected responses</source>
        <translation>Неожидаемые ответы</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>FwLoader</name>
    <message>
        <source>In case of any errors when uploading the firmware, use the &quot;Terminal&quot; mode. You can enable this mode on the &quot;About&quot; panel in the &quot;Additionally&quot; section.</source>
        <translation>В случае возникновения каких-либо ошибок при загрузке прошивки используйте режим &quot;Терминал&quot;. Режим можно включить на панели &quot;О программе&quot; в разделе &quot;Дополнительно&quot;.</translation>
    </message>
    <message>
        <source>Warning: firmware upload is only possible when connected via serial port</source>
        <translation>Внимание: загрузка прошивки возможна только при подключении через последовательный порт</translation>
    </message>
</context>
<context>
    <name>OpenFileButton</name>
    <message>
        <source>Upload</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Firmware is uploaded</source>
        <translation>Прошивка загружена</translation>
    </message>
</context>
<context>
    <name>Params</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Size, B</source>
        <translation>Размер, Б</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Reset</name>
    <message>
        <source>Restart</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Are you sure to restart the modem?</source>
        <translation>Вы действительно хотите перезагрузить модем?</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>Uhf</name>
    <message>
        <source>Frequency must be no greater than %1 MHz</source>
        <translation>Частота должна быть не больше %1 MHz</translation>
    </message>
    <message>
        <source>Frequency must be no less than %1 MHz</source>
        <translation>Частота должна быть не меньше %1 MHz</translation>
    </message>
</context>
<context>
    <name>VelmarModem</name>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
</context>
<context>
    <name>Wlan</name>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>TCP Slot 0</source>
        <translation>TCP Slot 0</translation>
    </message>
    <message>
        <source>TCP Slot 1</source>
        <translation>TCP Slot 1</translation>
    </message>
    <message>
        <source>TCP Slot 2</source>
        <translation>TCP Slot 2</translation>
    </message>
</context>
<context>
    <name>models::VelmarModem</name>
    <message>
        <source>8.4 V rail, V</source>
        <translation>Шина 8,4 В, В</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Точка доступа</translation>
    </message>
    <message>
        <source>Air baud rate</source>
        <translation>Скорость в эфире</translation>
    </message>
    <message>
        <source>Antenna supply</source>
        <translation>Питание антенны</translation>
    </message>
    <message>
        <source>Antenna, V</source>
        <translation>Антенна, В</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Версия загрузчика</translation>
    </message>
    <message>
        <source>CPU number</source>
        <translation>Номер процессора</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Data to transmit from</source>
        <translation>Данные для передачи из</translation>
    </message>
    <message>
        <source>Destination name</source>
        <translation>Имя получателя</translation>
    </message>
    <message>
        <source>Digital board temperature, °C</source>
        <translation>Температура цифровой платы, °C</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Link activity</source>
        <translation>Активность связи</translation>
    </message>
    <message>
        <source>Lower frequency, MHz</source>
        <translation>Нижняя частота, МГц</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pass phrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>RSSI, dBm</source>
        <translation>RSSI, дБм</translation>
    </message>
    <message>
        <source>RX frequency, MHz</source>
        <translation>Частота приема, МГц</translation>
    </message>
    <message>
        <source>Radio board temperature, °C</source>
        <translation>Температура радиоплаты, °C</translation>
    </message>
    <message>
        <source>Radio revision</source>
        <translation>Ревизия радиомодуля</translation>
    </message>
    <message>
        <source>Radio serial number</source>
        <translation>Серийный номер радиомодуля</translation>
    </message>
    <message>
        <source>Radio version</source>
        <translation>Версия радиомодуля</translation>
    </message>
    <message>
        <source>Received data to</source>
        <translation>Принятые данные в</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Приемник</translation>
    </message>
    <message>
        <source>Repeater</source>
        <translation>Ретранслятор</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Serial baud rate</source>
        <translation>Скорость порта</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Ведомый</translation>
    </message>
    <message>
        <source>Status LED</source>
        <translation>Индикатор состояния</translation>
    </message>
    <message>
        <source>Supply, V</source>
        <translation>Питание, В</translation>
    </message>
    <message>
        <source>TX frequency, MHz</source>
        <translation>Частота передачи, МГц</translation>
    </message>
    <message>
        <source>Transmitter</source>
        <translation>Передатчик</translation>
    </message>
    <message>
        <source>Upper frequency, MHz</source>
        <translation>Верхняя частота, МГц</translation>
    </message>
</context>
<context>
    <name>models::velmarModem::Changes</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no device is connected</source>
        <translation>%1: устройство не подключено</translation>
    </message>
    <message>
        <source>%1: not confirmed, the connection ended</source>
        <translation>%1: не подтверждено, соединение прервано</translation>
    </message>
    <message>
        <source>The connection ended during the save; the modem did not confirm: %1</source>
        <translation>Соединение прервано во время сохранения; модем не подтвердил: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
</context>
<context>
    <name>models::velmarModem::ModemFwLoader</name>
    <message>
        <source>Cannot open the file (%1)</source>
        <translation>Не удается открыть файл (%1)</translation>
    </message>
    <message>
        <source>No device is connected.</source>
        <translation>Устройство не подключено.</translation>
    </message>
    <message>
        <source>The connection ended during the upload</source>
        <translation>Соединение прервано во время загрузки</translation>
    </message>
    <message>
        <source>The file is empty (%1)</source>
        <translation>Файл пуст (%1)</translation>
    </message>
    <message>
        <source>The file could not be read during the upload (%1)</source>
        <translation>Не удалось прочитать файл во время загрузки (%1)</translation>
    </message>
    <message>
        <source>The file is too large for the modem's firmware (%1): %2 bytes, at most %3</source>
        <translation>Файл слишком велик для прошивки модема (%1): %2 байт, не более %3</translation>
    </message>
    <message>
        <source>The modem does not answer</source>
        <translation>Модем не отвечает</translation>
    </message>
    <message>
        <source>The modem refused block %1 of the firmware</source>
        <translation>Модем отклонил блок %1 прошивки</translation>
    </message>
    <message>
        <source>The modem refused the firmware (%1)</source>
        <translation>Модем отклонил прошивку (%1)</translation>
    </message>
</context>
<context>
    <name>models::velmarModem::Params</name>
    <message>
        <source>&quot;%1&quot; was not taken: %2 MHz lies outside the modem's band, %3 to %4 MHz.</source>
        <translation>&quot;%1&quot; не принято: %2 МГц вне диапазона модема, от %3 до %4 МГц.</translation>
    </message>
</context>
<context>
    <name>models::VelmarModem</name>
    <message>
        <source>No device is connected.</source>
        <translation>Устройство не подключено.</translation>
    </message>
    <message>
        <source>The modem did not answer the restart request</source>
        <translation>Модем не ответил на запрос перезагрузки</translation>
    </message>
    <message>
        <source>The modem refused to restart (%1)</source>
        <translation>Модем отказался перезагрузиться (%1)</translation>
    </message>
</context>
</TS>
