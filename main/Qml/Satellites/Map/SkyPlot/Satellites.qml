pragma ComponentBehavior: Bound
import QtQuick
import QtQuick as QtQuick

// One icon per satellite row, placed by its azimuth and elevation on the disc.
Repeater {
    id: control

    required property real xCenter
    required property real yCenter
    required property real radius
    readonly property int heightCell: mainModel.collection.style.size.height.cell

    delegate: Image {
        id: item

        required property bool visibleStatus
        required property bool systemVisible
        required property string systemImage
        required property string satID
        required property color systemColor
        // Whole degrees, or "" while the receiver does not know where the
        // satellite stands (listed in the table, not placed here).
        required property var elevation
        required property var azimuth
        readonly property bool placed: elevation !== undefined && elevation !== null && String(elevation) !== ""
                                       && azimuth !== undefined && azimuth !== null && String(azimuth) !== ""
        readonly property int el: placed ? elevation : 0
        readonly property int az: placed ? azimuth : 0
        readonly property real xCenter: control.xCenter
        readonly property real yCenter: control.yCenter
        readonly property real radius: control.radius

        // Azimuth clockwise from north (up), elevation inwards from the edge.
        function setSatPos() {
            const phi = Math.PI * (az - 90) / 180
            const rho = radius - el * radius / 90
            x = xCenter - width / 2 + rho * Math.cos(phi)
            y = yCenter - height / 2 + rho * Math.sin(phi)
        }

        height: control.heightCell
        width: height
        sourceSize.width: width
        sourceSize.height: height
        opacity: visibleStatus ? 1 : 0.1
        visible: systemVisible && placed
        source: systemImage

        onElChanged: setSatPos()
        onAzChanged: setSatPos()
        onXCenterChanged: setSatPos()
        onYCenterChanged: setSatPos()
        onRadiusChanged: setSatPos()
        Component.onCompleted: setSatPos()

        // Qualified: Text in this folder is the ring label.
        QtQuick.Text {
            anchors.left: parent.left
            anchors.top: parent.top
            text: item.satID
            textFormat: QtQuick.Text.PlainText
            font.pointSize: 9
            font.bold: true
            color: item.systemColor
        }
    }
}
