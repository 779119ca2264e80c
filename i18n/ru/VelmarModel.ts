<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>models::SimulatedLink</name>
    <message>
        <source>%1 is not available: the device is restarting</source>
        <translation>%1 недоступен: устройство перезагружается</translation>
    </message>
    <message>
        <source>%1 restarted and dropped the connection</source>
        <translation>%1 перезагрузился и разорвал соединение</translation>
    </message>
    <message>
        <source>%1 closed the connection</source>
        <translation>%1 закрыл соединение</translation>
    </message>
</context>
<context>
    <name>models::Velmar</name>
    <message>
        <source>Receiver ID</source>
        <translation>Идентификатор приемника</translation>
    </message>
    <message>
        <source>Connected through</source>
        <translation>Подключен через</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>GNSS board firmware</source>
        <translation>Прошивка платы GNSS</translation>
    </message>
    <message>
        <source>Control board firmware</source>
        <translation>Прошивка платы управления</translation>
    </message>
    <message>
        <source>Boot loader</source>
        <translation>Загрузчик</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Default message set period, s</source>
        <translation>Период вывода дефолтного набора сообщений, с</translation>
    </message>
    <message>
        <source>Stop default message set on close file</source>
        <translation>Остановить вывод набора дефолтных сообщений при закрытии файла</translation>
    </message>
    <message>
        <source>The receiver did not take the closing setting</source>
        <translation>Приемник не принял настройку закрытия файла</translation>
    </message>
    <message>
        <source>The receiver did not answer the closing setting</source>
        <translation>Приемник не ответил на настройку закрытия файла</translation>
    </message>
    <message>
        <source>EMM mode</source>
        <translation>Режим EMM</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статика</translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation>Кинематика</translation>
    </message>
    <message>
        <source>Stop and go</source>
        <translation>Стоп-энд-гоу</translation>
    </message>
    <message>
        <source>The receiver did not take the EMM mode</source>
        <translation>Приемник не принял режим EMM</translation>
    </message>
    <message>
        <source>The receiver did not answer the EMM mode</source>
        <translation>Приемник не ответил на режим EMM</translation>
    </message>
    <message>
        <source>File duration, min</source>
        <translation>Длительность файла, мин</translation>
    </message>
    <message>
        <source>The receiver did not take the file duration</source>
        <translation>Приемник не принял длительность файла</translation>
    </message>
    <message>
        <source>The receiver did not answer the file duration</source>
        <translation>Приемник не ответил на длительность файла</translation>
    </message>
    <message>
        <source>File name prefix</source>
        <translation>Префикс имени файла</translation>
    </message>
    <message>
        <source>The receiver did not take the file name prefix</source>
        <translation>Приемник не принял префикс имени файла</translation>
    </message>
    <message>
        <source>The receiver did not answer the file name prefix</source>
        <translation>Приемник не ответил на префикс имени файла</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Prefix and time</source>
        <translation>Префикс и время</translation>
    </message>
    <message>
        <source>Prefix and counter</source>
        <translation>Префикс и счетчик</translation>
    </message>
    <message>
        <source>The receiver did not take the file name mode</source>
        <translation>Приемник не принял режим имени файла</translation>
    </message>
    <message>
        <source>The receiver did not answer the file name mode</source>
        <translation>Приемник не ответил на режим имени файла</translation>
    </message>
</context>
<context>
    <name>models::receiver::vel_mar::tools::fw_loader::stage::Download</name>
    <message>
        <source>1. Select file &quot;%1&quot; on your disk or try downloading it from the server.</source>
        <translation>1. Выберите файл &quot;%1&quot; на диске или попробуйте скачать его с сервера.</translation>
    </message>
</context>
<context>
    <name>models::receiver::vel_mar::tools::fw_loader::stage::Reset</name>
    <message>
        <source>3. Reset the receiver to install the firmware. It may take a few minutes. The receiver will be unavailable at the moment. You MUST be connected to the receiver by COM/USB. Otherwise, restart the receiver manually.</source>
        <translation>3. Перезагрузите приемник, чтобы установить прошивку. Это может занять несколько минут, и всё это время приемник будет недоступен. Приемник ДОЛЖЕН быть подключен через COM/USB. Иначе перезагрузите приемник вручную.</translation>
    </message>
</context>
<context>
    <name>models::receiver::vel_mar::tools::fw_loader::stage::Upload</name>
    <message>
        <source>2. Select the receiver as the USB drive (root folder) to upload the file.</source>
        <translation>2. Выберите приемник как USB-накопитель (корневую папку), чтобы загрузить на него файл.</translation>
    </message>
</context>
<context>
    <name>models::velmar::ReceiverFwLoader</name>
    <message>
        <source>No firmware server is available.</source>
        <translation>Сервер прошивок недоступен.</translation>
    </message>
    <message>
        <source>Firmware (%1)</source>
        <translation>Прошивка (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The firmware file could not be read.</source>
        <translation>Не удалось прочитать файл прошивки.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Another transfer of the firmware file is running.</source>
        <translation>Уже идет другая передача файла прошивки.</translation>
    </message>
    <message>
        <source>The firmware file has no usable name.</source>
        <translation>У файла прошивки нет допустимого имени.</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 не является папкой.</translation>
    </message>
    <message>
        <source>The firmware file is not ready: select it on the disk or download it first.</source>
        <translation>Файл прошивки не готов: сначала выберите его на диске или скачайте.</translation>
    </message>
    <message>
        <source>The receiver did not start installing the firmware: %1</source>
        <translation>Приемник не начал установку прошивки: %1</translation>
    </message>
    <message>
        <source>The receiver did not answer the reset.</source>
        <translation>Приемник не ответил на перезагрузку.</translation>
    </message>
    <message>
        <source>No receiver is connected.</source>
        <translation>Приемник не подключен.</translation>
    </message>
    <message>
        <source>%1 is not the firmware file %2: nothing was copied.</source>
        <translation>%1 — не файл прошивки %2: ничего не скопировано.</translation>
    </message>
</context>
<context>
    <name>models::velmar::Recording</name>
    <message>
        <source>No file is being written</source>
        <translation>Файл не записывается</translation>
    </message>
    <message>
        <source>The receiver started its default message set and a new file.</source>
        <translation>Приемник начал вывод набора дефолтных сообщений и запись нового файла.</translation>
    </message>
    <message>
        <source>The receiver did not start recording: %1</source>
        <translation>Приемник не начал запись: %1</translation>
    </message>
    <message>
        <source>The receiver did not answer the start of recording.</source>
        <translation>Приемник не ответил на начало записи.</translation>
    </message>
    <message>
        <source>The period &quot;%1&quot; cannot be sent.</source>
        <translation>Период &quot;%1&quot; не может быть отправлен.</translation>
    </message>
    <message>
        <source>The receiver closed %1.</source>
        <translation>Приемник закрыл %1.</translation>
    </message>
    <message>
        <source>The receiver did not close the file: %1</source>
        <translation>Приемник не закрыл файл: %1</translation>
    </message>
    <message>
        <source>The receiver did not answer closing the file.</source>
        <translation>Приемник не ответил на закрытие файла.</translation>
    </message>
</context>
<context>
    <name>models::velmar::RemoveFiles</name>
    <message>
        <source>No receiver is connected: nothing was deleted.</source>
        <translation>Приемник не подключен: ничего не удалено.</translation>
    </message>
    <message>
        <source>%1 files were not deleted.</source>
        <translation>Не удалось удалить файлов: %1.</translation>
    </message>
    <message>
        <source>Files deleted: %1.</source>
        <translation>Удалено файлов: %1.</translation>
    </message>
    <message>
        <source>No file is selected: nothing was deleted.</source>
        <translation>Файл не выбран: ничего не удалено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file of the list: nothing was deleted.</source>
        <translation>&quot;%1&quot; нет в списке файлов: ничего не удалено.</translation>
    </message>
    <message>
        <source>%1 was deleted.</source>
        <translation>%1 удален.</translation>
    </message>
    <message>
        <source>The receiver did not delete %1: %2</source>
        <translation>Приемник не удалил %1: %2</translation>
    </message>
    <message>
        <source>The receiver did not answer the deletion of %1.</source>
        <translation>Приемник не ответил на удаление %1.</translation>
    </message>
</context>
<context>
    <name>models::Velmar</name>
    <message>
        <source>The receiver refused to restart: %1</source>
        <translation>Приемник отказался перезагружаться: %1</translation>
    </message>
    <message>
        <source>The receiver did not answer the restart.</source>
        <translation>Приемник не ответил на перезагрузку.</translation>
    </message>
</context>
</TS>
