import QtQuick
import "../../../../Components/Text" as Text

// "Total files: N" at the right end of the toolbar.
Item {
    id: control

    required property int count
    readonly property var modelStyle: mainModel.collection.style
    readonly property color colorText: modelStyle.color.general.primary

    Text.Value {
        id: value

        anchors.rightMargin: 4
        width: implicitWidth
        color: control.colorText
        font.bold: true
        fontShift: 4
        text: String(control.count)
    }

    Text.Value {
        anchors.left: parent.left
        anchors.right: value.left
        anchors.rightMargin: 8
        color: control.colorText
        font.bold: true
        fontShift: 4
        text: qsTr("Total files: ")
    }
}
