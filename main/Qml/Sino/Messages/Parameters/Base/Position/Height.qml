import QtQuick
import "../../../../../Components/Columns.js" as Columns
import "../../../../../Components/Text" as Text
import "../../../../../Components/TextField" as TextField

// The base height: every edit goes to the model as typed; the model checks it
// when the position is fixed.
Item {
    id: control

    required property var model
    // The field takes 40 % of the row and the name the rest less its margin:
    // each keeps its widest word whole there.
    readonly property real leastWidth: Math.max((Columns.textLeast(label) + label.anchors.leftMargin) / 0.6,
                                                Columns.fieldLeast(field) / 0.4)

    width: parent ? parent.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Name {
        id: label

        anchors.right: field.left
        text: qsTr("Height, m")
    }

    TextField.Edited {
        id: field

        anchors.right: parent.right
        width: control.width * 0.4
        height: control.height
        value: control.model.height

        // An edit of the operator's goes to the model; then the field follows
        // the model again, which now holds the same text.
        onValueChanged: {
            if (control.model.height !== value)
                control.model.height = value
            value = Qt.binding(() => control.model.height)
        }
    }
}
