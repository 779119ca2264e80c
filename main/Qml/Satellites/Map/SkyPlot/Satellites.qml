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

    // The centre of a satellite's icon: azimuth clockwise from north (up),
    // elevation inwards from the edge. Typed and without closures, so that
    // it is compiled: it runs for every satellite that moves.
    function place(elevation: real, azimuth: real): point {
        const phi = Math.PI * (azimuth - 90) / 180
        const rho = radius - elevation * radius / 90
        const area = parent
        return Qt.point(keep(xCenter + rho * Math.cos(phi), area ? area.width : 0),
                        keep(yCenter + rho * Math.sin(phi), area ? area.height : 0))
    }

    // A satellite on the horizon at the plot's edge keeps its icon and
    // number within the plot, which clips: nudged inwards by at most half an
    // icon.
    function keep(at: real, size: real): real {
        const half = heightCell / 2
        return size > heightCell ? Math.min(Math.max(at, half), size - half) : at
    }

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
        // Compared as they come, not as texts: a number is never "", and a
        // move then makes no strings.
        readonly property bool placed: elevation !== undefined && elevation !== null && elevation !== ""
                                       && azimuth !== undefined && azimuth !== null && azimuth !== ""
        readonly property int el: placed ? elevation : 0
        readonly property int az: placed ? azimuth : 0
        // Where the icon's centre stands: worked out again when its place,
        // the disc or the plot's size changes.
        readonly property point centre: control.place(el, az)

        function setSatPos() {
            x = centre.x - width / 2
            y = centre.y - height / 2
        }

        height: control.heightCell
        width: height
        sourceSize.width: width
        sourceSize.height: height
        opacity: visibleStatus ? 1 : 0.1
        visible: systemVisible && placed
        source: systemImage

        onCentreChanged: setSatPos()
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
