<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ReceiverInfo</name>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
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
    <message>
        <source>ST</source>
        <translation>СТ</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message>
        <source>The current firmware implementation does not allow viewing a large number of files in the list</source>
        <translation>Текущая версия firmware не позволяет просматривать большое количество файлов в списке</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Created (UTC)</source>
        <translation>Создан (UTC)</translation>
    </message>
</context>
<context>
    <name>Delete</name>
    <message>
        <source>Delete file</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Are you sure to delete </source>
        <translation>Вы уверены, что хотите удалить файл приемника </translation>
    </message>
</context>
<context>
    <name>RemoveAll</name>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Are you sure to REMOVE ALL files in the list?</source>
        <translation>Вы действительно хотите УДАЛИТЬ ВСЕ файлы с устройства?</translation>
    </message>
    <message>
        <source>Removing...</source>
        <translation>Удаление...</translation>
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
    <name>Files</name>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Record Parameters</source>
        <translation>Параметры записи</translation>
    </message>
</context>
<context>
    <name>Current</name>
    <message>
        <source>Default message set period, s</source>
        <translation>Период вывода дефолтного набора сообщений, с</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Stop default message set on close file</source>
        <translation>Остановить вывод набора дефолтных сообщений при закрытии файла</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>File duration must be no greater than %1</source>
        <translation>Параметр длительности файла не должен превышать значения %1</translation>
    </message>
    <message>
        <source>File duration must be no less than %1</source>
        <translation>Параметр длительности файла не должен быть меньше значения %1</translation>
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
    <message>
        <source>Firmware Loader</source>
        <translation>Загрузка Firmware</translation>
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
        <source>Are you sure to RESET the receiver?</source>
        <translation>Вы действительно хотите перезагрузить приемник?</translation>
    </message>
    <message>
        <source>Reset to factory settings</source>
        <translation>Сброс до заводских настроек</translation>
    </message>
    <message>
        <source>Are you sure to RESET the receiver to FACTORY SETTINGS?</source>
        <translation>Вы действительно хотите СБРОСИТЬ ВСЕ НАСТРОЙКИ?</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source> coping...</source>
        <translation> копирование...</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source> downloading...</source>
        <translation> скачивание...</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source> uploading...</source>
        <translation> загрузка...</translation>
    </message>
</context>
<context>
    <name>Reset</name>
    <message>
        <source>Reset Receiver</source>
        <translation>Перезагрузка приемника</translation>
    </message>
    <message>
        <source>Are you sure to reset the receiver?</source>
        <translation>Вы действительно хотите перезагрузить приемник?</translation>
    </message>
</context>
</TS>
