import QtQuick
import "." as SkyPlot

// The ring of one elevation with its two labels: a fixed ring labelled inside
// its west and north points, the mask ring inside its east and south points.
Item {
    id: control

    required property int degrees
    property bool staticCircle: true
    property bool visibleCircle: true

    anchors.fill: parent

    SkyPlot.Circle {
        id: circle

        width: control.width - control.width * control.degrees / 90
        anchors.centerIn: parent
        visible: control.visibleCircle
        border.width: control.staticCircle ? 1 : 4
    }

    SkyPlot.Text {
        objectName: "horizontalLabel"

        readonly property bool anchorLeft: control.staticCircle

        degrees: control.degrees
        anchors.left: anchorLeft ? circle.left : undefined
        anchors.leftMargin: 4
        anchors.right: anchorLeft ? undefined : circle.right
        anchors.rightMargin: 6
        anchors.verticalCenter: circle.verticalCenter
    }

    SkyPlot.Text {
        objectName: "verticalLabel"

        readonly property bool anchorTop: control.staticCircle

        degrees: control.degrees
        anchors.top: anchorTop ? circle.top : undefined
        anchors.topMargin: 4
        anchors.bottom: anchorTop ? undefined : circle.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: circle.horizontalCenter
    }
}
