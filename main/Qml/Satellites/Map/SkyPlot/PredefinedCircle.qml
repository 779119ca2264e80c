import QtQuick
import "." as SkyPlot

// The ring of one elevation with its two labels: a fixed ring labelled inside
// its west and north points, the mask ring inside its east and south points.
Item {
    id: control

    required property int degrees
    property bool staticCircle: true
    property bool visibleCircle: true
    // Where the ring's stroke is drawn: an item over the same disc as the
    // ring, for a plot to draw every ring's stroke under every ring's labels
    // (a ring crosses the labels of the rings next to it wherever the disc
    // is small or the mask ring comes close to another).
    property Item strokeLayer: control
    // The boxes, in the ring's coordinates, of what is drawn over the ring: a
    // label gives way while one of them lies on it, and shows again once
    // none does.
    property var obstacles: []
    // The ring's stroke, wherever it is drawn.
    readonly property Item stroke: circle

    // Whether a box of the ring's coordinates meets one of the obstacles.
    function obstructed(x, y, width, height) {
        return obstacles.some(o => o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height)
    }

    anchors.fill: parent

    // The ring's box, which its labels stand inside of.
    Item {
        id: bounds

        width: control.width - control.width * control.degrees / 90
        height: width
        anchors.centerIn: parent
    }

    SkyPlot.Circle {
        id: circle

        parent: control.strokeLayer
        width: bounds.width
        anchors.centerIn: parent
        visible: control.visibleCircle
        border.width: control.staticCircle ? 1 : 4
    }

    SkyPlot.Text {
        objectName: "horizontalLabel"

        readonly property bool anchorLeft: control.staticCircle

        degrees: control.degrees
        anchors.left: anchorLeft ? bounds.left : undefined
        anchors.leftMargin: 4
        anchors.right: anchorLeft ? undefined : bounds.right
        anchors.rightMargin: 6
        anchors.verticalCenter: bounds.verticalCenter
        // Its own box, which the anchors set whether it shows or not: hiding
        // it moves nothing that this reads.
        visible: !control.obstructed(x, y, width, height)
    }

    SkyPlot.Text {
        objectName: "verticalLabel"

        readonly property bool anchorTop: control.staticCircle

        degrees: control.degrees
        anchors.top: anchorTop ? bounds.top : undefined
        anchors.topMargin: 4
        anchors.bottom: anchorTop ? undefined : bounds.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: bounds.horizontalCenter
        visible: !control.obstructed(x, y, width, height)
    }
}
