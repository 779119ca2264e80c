import QtQuick
import "../../../../Components/Text" as Text

// One column head of the option table: left click (or a touch tap) sorts,
// right click clears the sort; an arrow at the right shows the direction.
Item {
    id: control

    required property var model
    required property int index
    required property string text
    readonly property bool android: Qt.platform.os == "android"
    property int horizontalAlignment: Qt.AlignHCenter
    // The room the sort arrow takes beside the head, and the head's type.
    readonly property real beside: arrow.width
    readonly property font font: label.font

    height: parent ? parent.height : 0
    clip: true

    // The heads of neighbouring columns stand 2 px apart: each keeps half a
    // space clear on a side that has a neighbour, so two heads never read as
    // one word; a left-aligned head has none at its left.
    Text.ColumnTitle {
        id: label

        anchors.left: parent.left
        anchors.right: arrow.left
        height: parent.height
        fontShift: -1
        horizontalAlignment: control.horizontalAlignment
        leftPadding: control.horizontalAlignment === Qt.AlignLeft ? 0 : rightPadding
        text: control.text
    }

    Image {
        id: arrow

        anchors.right: parent.right
        anchors.verticalCenter: label.verticalCenter
        height: 20
        width: visible ? 20 : 0
        sourceSize: Qt.size(20, 20)
        visible: String(source) !== ""
        source: control.model.sortedColumn === control.index
                ? (control.model.ascending() ? "qrc:/assets/arrowUp" : "qrc:/assets/arrowDown") : ""
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onSingleTapped: (eventPoint, button) => {
            if (button === Qt.RightButton)
                control.model.sortColumn(-1)
            else
                control.model.sortColumn(control.index)
        }
        onLongPressed: {
            if (control.android)
                control.model.sortColumn(-1)
        }
    }
}
