<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ScatterPlot</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Scatter plot logging was interrupted after the specified time</source>
        <translation>Запись диаграммы рассеяния прервана: истекло заданное время</translation>
    </message>
    <message>
        <source>Interrupted by timeout</source>
        <translation>Прервано по тайм-ауту</translation>
    </message>
</context>
<context>
    <name>Plane</name>
    <message>
        <source>Longitude, scatter%1%2 m</source>
        <translation>Долгота, разброс%1%2 м</translation>
    </message>
    <message>
        <source>Latitude, scatter%1%2 m</source>
        <translation>Широта, разброс%1%2 м</translation>
    </message>
</context>
<context>
    <name>Height</name>
    <message>
        <source>Height, scatter%1%2 m</source>
        <translation>Высота, разброс%1%2 м</translation>
    </message>
    <message>
        <source>Time (UTC), duration%1%2 min</source>
        <translation>Время (UTC), длительность%1%2 мин</translation>
    </message>
</context>
<context>
    <name>Info</name>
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
        <source>Time (UTC)</source>
        <translation>Время (UTC)</translation>
    </message>
</context>
<context>
    <name>DistToLast</name>
    <message>
        <source>AutoPos</source>
        <translation>Автопозиция</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Interrupted by timeout</source>
        <translation>Прервано по тайм-ауту</translation>
    </message>
</context>
<context>
    <name>Process</name>
    <message>
        <source>Distance 2D, m</source>
        <translation>Расстояние 2D, м</translation>
    </message>
    <message>
        <source>Distance 3D, m</source>
        <translation>Расстояние 3D, м</translation>
    </message>
    <message>
        <source>Azimuth, %1</source>
        <translation>Азимут, %1</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
</context>
<context>
    <name>Page</name>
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
    <name>ScatterPlotGallery</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Диаграмма рассеяния</translation>
    </message>
    <message>
        <source>Distance to Last</source>
        <translation>Расстояние до последней позиции</translation>
    </message>
</context>
<context>
    <name>models::gnss::FixQuality</name>
    <message>
        <source>No fix</source>
        <translation>Нет решения</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Автономное</translation>
    </message>
    <message>
        <source>DGNSS</source>
        <translation>Дифференциальное</translation>
    </message>
    <message>
        <source>PPS</source>
        <translation>PPS</translation>
    </message>
    <message>
        <source>RTK fixed</source>
        <translation>RTK фиксированное</translation>
    </message>
    <message>
        <source>RTK float</source>
        <translation>RTK плавающее</translation>
    </message>
    <message>
        <source>Dead reckoning</source>
        <translation>Счисление пути</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной ввод</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Имитация</translation>
    </message>
</context>
<context>
    <name>models::position::DistToLast</name>
    <message>
        <source>No position from the receiver yet</source>
        <translation>От приёмника ещё не пришло ни одной позиции</translation>
    </message>
</context>
</TS>
