pragma ComponentBehavior: Bound
import QtQuick
import "../../../../Components/Text" as Text

// A column title with the sort arrow right after its text.
Item {
    id: control

    required property var model
    required property int index
    required property string text
    property int horizontalAlignment: Text.Cell.AlignHCenter
    readonly property bool android: Qt.platform.os === "android"

    // Chosen again whenever the model announces a new sort, and only then.
    function arrow(sortedColumn: int): string {
        if (sortedColumn !== index)
            return ""
        return model.ascending() ? "qrc:/assets/arrowUp" : "qrc:/assets/arrowDown"
    }

    height: parent ? parent.height : 0
    clip: true

    // A plain cell text styled as a title: a title's tooltip area would take
    // the presses from the tap handler.
    Component {
        id: titleText

        Text.Cell {
            fontShift: 2
            font.bold: true
            color: modelStyle.color.general.primary
            horizontalAlignment: control.horizontalAlignment
            text: control.text
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: titleText
    }

    // Measures the title as laid out, for the arrow's place.
    Loader {
        id: copy

        anchors.fill: parent
        sourceComponent: titleText
        onLoaded: item.visible = false
    }

    Image {
        objectName: "sortArrow"

        width: 30
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        x: !copy.item ? -1
           : control.horizontalAlignment === Text.Cell.AlignLeft ? copy.item.contentWidth
           : control.width / 2 + copy.item.contentWidth / 2
        sourceSize: Qt.size(width, height)
        source: control.arrow(control.model.sortedColumn)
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
