<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>models::FileTransfer</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>The device sent more than the %1 bytes it announced</source>
        <translation>Устройство передало больше объявленных %1 байт</translation>
    </message>
</context>
<context>
    <name>models::Param</name>
    <message>
        <source>&quot;%1&quot; was not sent: %2.</source>
        <translation>«%1» не отправлено: %2.</translation>
    </message>
    <message>
        <source>it holds characters the device cannot take</source>
        <translation>в значении есть символы, которые устройство не принимает</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>оно длиннее %1 символов</translation>
    </message>
    <message>
        <source>it is neither on nor off</source>
        <translation>это не «вкл» и не «выкл»</translation>
    </message>
    <message>
        <source>it is not a number</source>
        <translation>это не число</translation>
    </message>
    <message>
        <source>it is not a whole number</source>
        <translation>это не целое число</translation>
    </message>
    <message>
        <source>it must be between %1 and %2</source>
        <translation>значение должно быть от %1 до %2</translation>
    </message>
    <message>
        <source>there is no such choice</source>
        <translation>такого варианта нет</translation>
    </message>
</context>
<context>
    <name>models::Velmar</name>
    <message>
        <source>Bluetooth mode</source>
        <translation>Режим Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth name</source>
        <translation>Имя Bluetooth</translation>
    </message>
</context>
</TS>
