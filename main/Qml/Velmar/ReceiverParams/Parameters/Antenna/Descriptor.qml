import QtQuick
import "../../../../Components/Columns.js" as Columns
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The antenna descriptor: any text; the model checks what the receiver can take.
Item {
    id: control

    required property var modelAntenna

    // The field takes 30 % of the row and the name the rest less the three
    // margins: each keeps its widest word whole there.
    readonly property real leastWidth: Math.max((Columns.textLeast(label) + 3 * label.anchors.leftMargin) / 0.7,
                                                Columns.fieldLeast(field) / 0.3)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    Text.Name {
        id: label

        anchors.right: field.left
        anchors.rightMargin: anchors.leftMargin
        anchors.verticalCenter: field.verticalCenter
        text: qsTr("Descriptor")
    }

    TextField.Accepted2 {
        id: field

        anchors.right: parent.right
        anchors.rightMargin: label.anchors.leftMargin
        width: control.width * 0.3
        value: control.modelAntenna.descriptor

        onSetValue: control.modelAntenna.descriptor = text
    }
}
