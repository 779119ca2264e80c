import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "ControlPanel" as ControlPanel

// Starts and stops the receiver's automatic recording, with its free memory,
// the recording slots and the recording clock.
Item {
    id: control

    required property int page
    required property var model

    anchors.fill: parent

    ControlPanel.Memory {
        id: memory

        width: parent.width
        model: control.model
    }

    ControlPanel.Files {
        anchors.top: memory.bottom
        anchors.topMargin: 4
        anchors.bottom: clock.top
        width: parent.width
        page: control.page
        modelLogfile: control.model
    }

    ControlPanel.Timer {
        id: clock

        anchors.verticalCenter: undefined
        anchors.bottom: button.top
        width: parent.width
        model: control.model
    }

    Components.Button {
        id: button

        readonly property var mode: control.model.file.afrmData.mode
        readonly property bool recording: mode.value === true

        anchors.bottom: parent.bottom
        width: parent.width

        contentItem: Text.Cell {
            anchors.verticalCenter: undefined
            fontShift: 4
            font.bold: button.recording
            color: button.recording ? "red" : button.palette.buttonText
            text: button.recording ? qsTr("Stop record") : qsTr("Start record")
        }

        onClicked: mode.value = !mode.value
    }
}
