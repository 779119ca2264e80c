import QtQuick
import "../../Components/Switch" as Switch
import "../../Components/Text" as Text
import "../../Logging/Connection" as Logging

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

        Text.Subtitle {
            id: title
            text: qsTr("Additionally")
        }

        // The port is closed before the mode changes, so every change of mode
        // passes through a disconnection; while logging runs, none is made.
        Switch.Param {
            id: terminalMode

            objectName: "terminalMode"
            anchors.top: title.bottom
            param: { "name": qsTr("Terminal Mode"), "value": control.modelTerminalMode.active }
            onParamValueChanged: checked => {
                if (notice.active) {
                    // The switch shows the mode, which stays as it was.
                    terminalMode.param = Qt.binding(() => ({ "name": qsTr("Terminal Mode"),
                                                             "value": control.modelTerminalMode.active }))
                    notice.open()
                    return
                }
                mainModel.closeCurrentPort()
                mainModel.message("")
                control.modelTerminalMode.active = checked
            }
        }
    }

    Logging.Message {
        id: notice

        objectName: "loggingNotice"
        model: mainModel.collection.receiver.logging
    }
}
