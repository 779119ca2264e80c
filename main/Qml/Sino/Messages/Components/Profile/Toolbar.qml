import QtQuick
import "../../../../Components" as Components
import "../../../../Components/Text" as Text
import "Toolbar" as Toolbar

// Opens a profile of the model's list, shows its name and sends it.
Rectangle {
    id: control

    required property var model
    required property var modelMessages
    required property var stack
    required property bool sendBtnVisible
    readonly property var modelStyle: mainModel.collection.style

    width: parent ? parent.width : 0
    height: modelStyle.size.height.cell
    color: modelStyle.color.general.tertiary

    Toolbar.ImageButton {
        id: open

        objectName: "openProfile"
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        srcUp: "qrc:/assets/openU.svg"
        srcFocus: "qrc:/assets/openF.svg"

        onClicked: drillDown.open()

        Components.DrillDown {
            id: drillDown

            stack: control.stack
            name: qsTr("Profiles")
            source: "qrc:/main/Qml/Sino/Messages/Components/Profile/OpenFilePage.qml"
            sourceProps: ({ "modelProfile": control.model, "stack": control.stack })
        }
    }

    Text.Cell {
        id: fileName

        anchors.left: open.right
        anchors.right: send.left
        text: control.model.fileName
        color: control.modelStyle.color.general.secondary
        font.bold: true
        font.capitalization: Font.AllUppercase
        fontShift: 1
    }

    Toolbar.ImageButton {
        id: send

        objectName: "sendProfile"
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        srcUp: "qrc:/assets/sendU.svg"
        srcFocus: "qrc:/assets/sendF.svg"
        visible: control.sendBtnVisible

        onClicked: {
            control.model.send()
            control.modelMessages.update()
        }
    }
}
