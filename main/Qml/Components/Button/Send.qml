import QtQuick
import "../" as Components

Components.Button {
    id: control

    width: parent ? parent.width / 2 : 0
    text: qsTr("Send")
}
