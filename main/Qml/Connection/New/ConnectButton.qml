import QtQuick
import "../../Components" as Components

Components.Button {
    id: control

    required property string textNewConnect
    required property var logging

    readonly property bool ready: textNewConnect !== ""

    implicitHeight: 80
    enabled: ready
    text: ready ? textNewConnect : qsTr("Select connection parameters")

    contentItem: Components.Text {
        text: control.text
        font.pointSize: 16
    }

    onClicked: {
        if (logging.active)
            logging.open()
        else
            mainModel.openNewPort()
    }
}
