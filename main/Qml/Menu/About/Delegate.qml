import QtQuick
import "../../Components/Switch" as Switch
import "../../Components/Text" as Text

Item {
    id: control

    required property var model
    required property var modelTerminalMode

    height: childrenRect.height

    Text.Param {
        id: version
        anchors.top: parent.top
        widthValue: width / 2
        param: { "name": qsTr("Version"), "value": control.model.version }
    }

    Text.Param {
        id: date
        anchors.top: version.bottom
        widthValue: version.widthValue
        param: { "name": qsTr("Date"), "value": control.model.date }
    }

    Item {
        id: additional
        anchors.top: date.bottom
        width: parent.width
        height: childrenRect.height

        // The subtitle's light text needs a band to stand on.
        Rectangle {
            anchors.fill: title
            radius: 2
            color: mainModel.collection.style.color.general.secondary
        }

        Text.Subtitle {
            id: title
            text: qsTr("Additionally")
        }

        // The port is closed before the mode changes, so every change of mode
        // passes through a disconnection.
        Switch.Param {
            objectName: "terminalMode"
            anchors.top: title.bottom
            param: { "name": qsTr("Terminal Mode"), "value": control.modelTerminalMode.active }
            onParamValueChanged: checked => {
                mainModel.closeCurrentPort()
                mainModel.message("")
                control.modelTerminalMode.active = checked
            }
        }
    }
}
