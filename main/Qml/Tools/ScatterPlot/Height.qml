import QtQuick
import QtGraphs
import "." as ScatterPlot
import "../../Components/Figures.js" as Figures
import main as App

// Height against time, titled with the spread of the heights and the duration.
Item {
    id: control

    required property var model

    // How tall the plot must be for its upright title to stand whole.
    readonly property real heightLeast: yAxis.heightLeast
    // How wide, for its title below it to stand whole beside the upright one.
    readonly property real widthLeast: Math.max(...time.titleText.split("\n").map(
        line => App.TextMeasure.advance(time.titleFont, line))) + 60

    width: parent ? parent.width : 0

    ScatterPlot.GraphsView {
        model: control.model

        axisX: DateTimeAxis {
            id: time

            min: control.model.xAxis.min
            max: control.model.xAxis.max
            labelFormat: "hh:mm"
            tickInterval: 1
            gridVisible: yAxis.gridVisible
            // Time passes also while the height stands still: the time labels
            // follow the time range, not the height's.
            labelsVisible: control.model.xAxis.max.getTime() !== control.model.xAxis.min.getTime()
            titleColor: yAxis.titleColor
            titleFont.pointSize: yAxis.titleFont.pointSize
            titleFont.bold: yAxis.titleFont.bold
            titleText: qsTr("Time (UTC), duration%1%2 min").arg("\n").arg(control.model.xAxis.duration)
        }

        axisY: ScatterPlot.ValueAxis {
            id: yAxis

            min: control.model.yAxis.min
            max: control.model.yAxis.max
            labelFormat: "f"
            titleText: qsTr("Height, scatter%1%2 m").arg("\n").arg(Figures.decimal(max - min, 3))
        }
    }
}
