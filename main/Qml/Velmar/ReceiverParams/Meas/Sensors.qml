import QtQuick
import "." as Meas

// The receiver's sensors. A sensor the receiver lacks keeps its place while a
// later one shows; the block ends at the last sensor shown.
Item {
    id: control

    required property var modelMeas
    readonly property var heading: modelMeas.heading
    readonly property var bar: modelMeas.barometer
    readonly property var temp: modelMeas.temperature
    readonly property var hum: modelMeas.humidity
    readonly property var lastChild: visibleChildren.length > 0 ? visibleChildren[visibleChildren.length - 1] : null

    width: parent ? parent.width : 0
    height: lastChild ? lastChild.y + lastChild.height : 0

    Meas.Param {
        id: hdn

        anchors.top: parent.top
        param: control.heading.value
    }

    Meas.Param {
        id: air

        anchors.top: hdn.bottom
        param: control.temp.air
    }

    Meas.Param {
        id: rel

        anchors.top: air.bottom
        param: control.hum.relative
    }

    Meas.Param {
        id: pres

        anchors.top: rel.bottom
        param: control.bar.pressure
    }
}
