import QtQuick
import "." as ScatterPlot
import "../../Components/Figures.js" as Figures

// Longitude against latitude, titled with the spread of each in metres.
Item {
    id: control

    required property var model

    // Metres in a degree of latitude, and in a degree of longitude on the equator.
    readonly property real mD: 111000
    // A degree of longitude shrinks with the cosine of the latitude: at the
    // plane's mean latitude, 60 degrees north, it is half a degree of latitude.
    readonly property real lonFactor: Math.cos((model.yAxis.min + model.yAxis.max) / 2 * Math.PI / 180)

    // How tall the plot must be for its upright title to stand whole.
    readonly property real heightLeast: yAxis.heightLeast
    // How wide, for its title below it to stand whole beside the upright one.
    readonly property real widthLeast: longitude.heightLeast

    width: parent ? parent.width : 0

    ScatterPlot.GraphsView {
        model: control.model

        axisX: ScatterPlot.ValueAxis {
            id: longitude

            min: control.model.xAxis.min
            max: control.model.xAxis.max
            labelDecimals: 8
            titleText: qsTr("Longitude, scatter%1%2 m").arg("\n").arg(Figures.decimal((max - min) * control.mD * control.lonFactor, 3))
        }

        axisY: ScatterPlot.ValueAxis {
            id: yAxis

            min: control.model.yAxis.min
            max: control.model.yAxis.max
            labelDecimals: 8
            titleText: qsTr("Latitude, scatter%1%2 m").arg("\n").arg(Figures.decimal((max - min) * control.mD, 3))
        }
    }
}
