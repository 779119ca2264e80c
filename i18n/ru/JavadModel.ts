<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>models::Action</name>
    <message>
        <source>The device did not carry out &quot;%1&quot;: %2.</source>
        <translation>Устройство не выполнило «%1»: %2.</translation>
    </message>
    <message>
        <source>it holds characters the device cannot take</source>
        <translation>в нём есть символы, которые устройство не принимает</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
</context>
<context>
    <name>models::javad::LogDownload</name>
    <message>
        <source>%1 is not a file on this computer</source>
        <translation>%1 — не файл на этом компьютере</translation>
    </message>
    <message>
        <source>%1 is not the place for %2</source>
        <translation>%1 — не место для %2</translation>
    </message>
    <message>
        <source>%1 is saved as %2.</source>
        <translation>%1 сохранён как %2.</translation>
    </message>
    <message>
        <source>%1 was not downloaded: %2.</source>
        <translation>%1 не скачан: %2.</translation>
    </message>
    <message>
        <source>a damaged block came from the receiver</source>
        <translation>от приемника пришёл повреждённый блок</translation>
    </message>
    <message>
        <source>no log file is chosen</source>
        <translation>файл приемника не выбран</translation>
    </message>
    <message>
        <source>no receiver is connected</source>
        <translation>приемник не подключён</translation>
    </message>
    <message>
        <source>the connection to the receiver was lost</source>
        <translation>связь с приемником потеряна</translation>
    </message>
    <message>
        <source>the file on the receiver is shorter than listed</source>
        <translation>файл в приемнике короче, чем указано в списке</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папки %1 не существует</translation>
    </message>
    <message>
        <source>the receiver refused to send it (%1)</source>
        <translation>приемник отказался его передать (%1)</translation>
    </message>
    <message>
        <source>the receiver stopped answering</source>
        <translation>приемник перестал отвечать</translation>
    </message>
    <message>
        <source>the receiver sent another part of the file than asked for</source>
        <translation>приемник прислал не ту часть файла, что была запрошена</translation>
    </message>
    <message>
        <source>the size of %1 is not known; read the file list again</source>
        <translation>размер %1 неизвестен; прочитайте список файлов заново</translation>
    </message>
    <message>
        <source>its name holds characters the receiver cannot be asked for</source>
        <translation>в его имени есть символы, которые нельзя передать приемнику</translation>
    </message>
</context>
<context>
    <name>models::Javad</name>
    <message>
        <source>Current Port</source>
        <translation>Текущий порт</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>IGS</source>
        <translation>IGS</translation>
    </message>
    <message>
        <source>RAM, KB</source>
        <translation>ОЗУ, КБ</translation>
    </message>
    <message>
        <source>Boot Version</source>
        <translation>Версия загрузчика</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратная версия</translation>
    </message>
    <message>
        <source>Modem Board Hardware</source>
        <translation>Аппаратная версия платы модема</translation>
    </message>
    <message>
        <source>Modem Board Type</source>
        <translation>Тип платы модема</translation>
    </message>
    <message>
        <source>Power Board Hardware</source>
        <translation>Аппаратная версия платы питания</translation>
    </message>
    <message>
        <source>Receiver Board Temperature, °C</source>
        <translation>Температура платы приемника, °C</translation>
    </message>
    <message>
        <source>Communication Board Temperature, °C</source>
        <translation>Температура платы связи, °C</translation>
    </message>
    <message>
        <source>Up-time</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Свободная память</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Count Remains</source>
        <translation>Осталось файлов</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись данных</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Record Period, s</source>
        <translation>Период записи, с</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Текущий размер</translation>
    </message>
    <message>
        <source>The receiver did not change the recording: switch at least one slot on while no recording runs.</source>
        <translation>Приемник не изменил запись: включите хотя бы один слот, пока запись не идёт.</translation>
    </message>
    <message>
        <source>The receiver did not change the slot.</source>
        <translation>Приемник не изменил слот.</translation>
    </message>
    <message>
        <source>The receiver did not delete %1.</source>
        <translation>Приемник не удалил %1.</translation>
    </message>
    <message>
        <source>The receiver did not stop slot %1.</source>
        <translation>Приемник не остановил слот %1.</translation>
    </message>
    <message>
        <source>The receiver did not take the count.</source>
        <translation>Приемник не принял количество.</translation>
    </message>
    <message>
        <source>The receiver did not take the period.</source>
        <translation>Приемник не принял период.</translation>
    </message>
    <message>
        <source>The receiver did not take the prefix: up to 20 letters, digits, _ and -.</source>
        <translation>Приемник не принял префикс: до 20 латинских букв, цифр, _ и -.</translation>
    </message>
    <message>
        <source>The receiver did not take the record period.</source>
        <translation>Приемник не принял период записи.</translation>
    </message>
</context>
</TS>
