import QtQuick
import "../../../../Components/Text" as Text

// "Total files: N" at the right end of the toolbar.
Item {
    id: control

    required property int count
    readonly property var modelStyle: mainModel.collection.style
    readonly property color colorBar: modelStyle.color.general.tertiary
    // White reads on a dark toolbar; on a light one the primary colour does.
    readonly property color colorText: colorBar.hslLightness > 0.6 ? modelStyle.color.general.primary : "white"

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
