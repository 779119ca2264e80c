import QtQuick
import ".." as Communication

// The IP settings of the wired network.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Communication.Ip {
        model: control.model
    }
}
