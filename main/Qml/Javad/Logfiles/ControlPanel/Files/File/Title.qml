import QtQuick
import "../../../../../Components" as Components

// "Slot A" and the slot's recording switch, which always shows the receiver's
// state: a change it refuses flips the switch back.
Item {
    id: control

    required property var model
    required property int index
    readonly property var file: model.file
    readonly property var files: file.requestData.files.values
    readonly property var modelStyle: mainModel.collection.style
    readonly property var recordAvailable: file.dynamicData[index].defaultData.recordAvailable

    Text {
        id: label

        anchors.left: parent.left
        anchors.right: switchRecord.left
        height: parent.height
        font.pointSize: 18
        font.bold: true
        color: control.modelStyle.color.general.primary
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        text: qsTr("Slot %1").arg(String(control.files[control.index]).toUpperCase())
    }

    Components.Switch {
        id: switchRecord

        anchors.right: parent.right
        anchors.verticalCenter: label.verticalCenter
        rightPadding: 0
        checked: control.recordAvailable.value === true

        onClicked: {
            control.recordAvailable.value = checked
            // A click leaves `checked` set by hand; it follows the model again.
            checked = Qt.binding(() => control.recordAvailable.value === true)
        }
    }
}
