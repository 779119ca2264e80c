import QtQuick
import "../../../../Components/Text" as Text

// One column head: left or right click (or a touch tap) sorts or clears the
// sort through the list model; the arrow follows the end of the laid-out text.
Item {
    id: control

    required property int index
    required property string text
    property int horizontalAlignment: Qt.AlignHCenter
    property bool android: Qt.platform.os === "android"
    readonly property var files: mainModel.collection.receiver.javad.logfile.list.files
    readonly property var modelStyle: mainModel.collection.style
    // The room the sort's arrow takes beside the head where it shows: beside
    // a centred head, on either side.
    readonly property real beside: files.sortedColumn !== index ? 0
                                   : (horizontalAlignment === Qt.AlignHCenter ? 2 : 1) * arrow.width

    function arrowX() {
        if (!measure)
            return -1
        if (horizontalAlignment === Qt.AlignHCenter)
            return measure.x + measure.contentWidth / 2 + measure.width / 2
        return measure.x + measure.contentWidth
    }

    height: parent ? parent.height : 0
    clip: true

    Text.Cell {
        id: label

        anchors.fill: parent
        anchors.verticalCenter: undefined
        text: control.text
        fontShift: 2
        font.bold: true
        color: control.modelStyle.color.general.primary
        horizontalAlignment: control.horizontalAlignment
    }

    // Laid out like the head's text, never shown: the arrow's place is read here.
    Text.Cell {
        id: measure

        anchors.fill: parent
        anchors.verticalCenter: undefined
        visible: false
        text: control.text
        fontShift: 2
        font.bold: true
        horizontalAlignment: control.horizontalAlignment
    }

    Image {
        id: arrow

        x: control.arrowX()
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        sourceSize: Qt.size(width, height)
        source: control.files.sortedColumn === control.index
                ? (control.files.ascending() ? "qrc:/assets/arrowUp" : "qrc:/assets/arrowDown") : ""
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onSingleTapped: (eventPoint, button) => {
            if (button === Qt.RightButton)
                control.files.sortColumn(-1)
            else
                control.files.sortColumn(control.index)
        }
        onLongPressed: {
            if (control.android)
                control.files.sortColumn(-1)
        }
    }
}
