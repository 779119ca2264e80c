import QtQuick
import "../../../../../Components/Least.js" as Least
import "../../../../../Components/Text" as Text
import "../../../../../Components/TextField" as TextField

// The base height: every edit goes to the model as typed; the model checks it
// when the position is fixed.
Item {
    id: control

    required property var model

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
        // The field takes 40 % of the row, the name the rest.
        width: Least.fraction(field, 0.4)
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
