pragma ComponentBehavior: Bound
import QtQuick
import QtQuick as QtQuick
import "../../../Components/Least.js" as Least

// One icon per satellite row, placed by its azimuth and elevation on the disc.
Repeater {
    id: control

    required property real xCenter
    required property real yCenter
    required property real radius
    readonly property int heightCell: mainModel.collection.style.size.height.cell
    // The font of a satellite's number, measured where no number is laid out.
    readonly property font numberFont: Qt.font({ family: Qt.application.font.family, pointSize: 9, bold: true })
    // The space around an icon and its number, and how far down they reach:
    // the same for every satellite.
    readonly property real numberSpace: Least.advance(numberFont, " ")
    readonly property real spotDown: Math.max(heightCell, Least.lineHeight(numberFont))
    // The boxes the satellites drawn take, each icon with its number and a
    // space of the number's font around both, in the coordinates the icons
    // are placed in: what lies under one is drawn over, or so close beside a
    // number that it reads as one text with it. Worked out from the rows, as
    // the icons are placed, not from where the icons stand. Gathered once
    // an epoch's changes are in: read again on each satellite's move, the
    // list and every ring's labels would be worked out once per satellite.
    property var spots: []

    function gather() {
        const out = []
        for (let i = 0; i < count; ++i) {
            const satellite = itemAt(i)
            if (satellite && satellite.shown)
                out.push(satellite.spot)
        }
        spots = out
    }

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

    onItemAdded: Qt.callLater(gather)
    onItemRemoved: Qt.callLater(gather)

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
        readonly property bool shown: systemVisible && placed
        // Where the icon's centre stands: worked out once for the icon and
        // its box alike.
        readonly property point centre: control.place(el, az)
        // How wide the icon and its number are: the number is measured again
        // only when it changes, not at every move.
        readonly property real across: Math.max(control.heightCell, Least.advance(control.numberFont, satID))
        // The icon's box with its number's, a space around them (see `spots`).
        readonly property rect spot: {
            const space = control.numberSpace
            const size = control.heightCell
            return Qt.rect(centre.x - size / 2 - space, centre.y - size / 2 - space,
                           across + 2 * space, control.spotDown + 2 * space)
        }

        function setSatPos() {
            x = centre.x - width / 2
            y = centre.y - height / 2
        }

        height: control.heightCell
        width: height
        sourceSize.width: width
        sourceSize.height: height
        opacity: visibleStatus ? 1 : 0.1
        visible: shown
        source: systemImage

        onCentreChanged: setSatPos()
        onSpotChanged: Qt.callLater(control.gather)
        onShownChanged: Qt.callLater(control.gather)
        Component.onCompleted: setSatPos()

        // Qualified: Text in this folder is the ring label.
        QtQuick.Text {
            anchors.left: parent.left
            anchors.top: parent.top
            text: item.satID
            textFormat: QtQuick.Text.PlainText
            font: control.numberFont
            color: item.systemColor
        }
    }
}
