<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Start record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Остановить запись</translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source>Free Memory</source>
        <translation>Свободная память</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> байт</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Slot %1</source>
        <translation>Слот %1</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Slot</source>
        <translation>Слот</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Purchased</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Leased</source>
        <translation>Аренда</translation>
    </message>
</context>
<context>
    <name>Delete</name>
    <message>
        <source>Delete logfile</source>
        <translation>Удалить файл приемника</translation>
    </message>
    <message>
        <source>Are you sure to delete </source>
        <translation>Вы уверены, что хотите удалить файл приемника </translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source> downloading...</source>
        <translation> скачивание...</translation>
    </message>
    <message>
        <source>Replace file</source>
        <translation>Заменить файл</translation>
    </message>
    <message>
        <source>The folder already holds %1. Replace it?</source>
        <translation>В папке уже есть %1. Заменить его?</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>Total files: </source>
        <translation>Количество файлов: </translation>
    </message>
</context>
<context>
    <name>Logfiles</name>
    <message>
        <source>AFRM</source>
        <translation>AFRM</translation>
    </message>
    <message>
        <source>Current Records</source>
        <translation>Текущие записи</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Option Authorization File</source>
        <translation>Опции приемника</translation>
    </message>
</context>
<context>
    <name>SectionDelegate</name>
    <message>
        <source>EL</source>
        <translation>ВЗ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>АЗ</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>СТ</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Диаграмма рассеивания</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>Additional</name>
    <message>
        <source>Reset Receiver</source>
        <translation>Перезагрузка приемника</translation>
    </message>
    <message>
        <source>Distance to Last</source>
        <translation>Расстояние до позиции</translation>
    </message>
</context>
<context>
    <name>ResetReceiver</name>
    <message>
        <source>Reset</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Are you sure to reset the receiver?</source>
        <translation>Вы действительно хотите перегрузить приемник?</translation>
    </message>
</context>
</TS>
