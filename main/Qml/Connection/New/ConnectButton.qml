import QtQuick
import "../../Components" as Components

Components.Button {
    id: control

    required property string textNewConnect
    required property var logging

    readonly property bool ready: textNewConnect !== ""

    implicitHeight: 80
    labelWhole: true
    enabled: ready
    text: ready ? textNewConnect : qsTr("Select connection parameters")
    // The label's size, set on the button, whose least width measures it.
    font.pointSize: 16

    contentItem: Components.Text {
        text: control.text
        font.pointSize: control.font.pointSize
    }

    onClicked: {
        if (logging.active)
            logging.open()
        else
            mainModel.openNewPort()
    }
}
