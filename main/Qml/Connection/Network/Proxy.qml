import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text

// The "Proxy" switch and, while it is on, the proxy's own host and login.
Item {
    id: control

    required property var model
    required property bool checked

    readonly property var lastChild: visibleChildren.length > 0 ? visibleChildren[visibleChildren.length - 1] : null

    width: parent ? parent.width : 0
    height: lastChild ? lastChild.y + lastChild.height : 0

    Text.Name {
        id: label

        anchors.right: check.left
        anchors.verticalCenter: check.verticalCenter
        text: qsTr("Proxy")
        opacity: check.opacity
    }

    Components.Switch {
        id: check

        anchors.top: parent.top
        anchors.right: parent.right
        checked: control.checked

        onClicked: control.checked = checked
    }

    Rectangle {
        id: params

        anchors.top: check.bottom
        anchors.topMargin: 6
        width: parent.width
        height: password.y + password.height + 10
        radius: 2
        color: "transparent"
        border.width: 1
        border.color: "#cccccc"
        visible: control.checked

        Item {
            anchors.fill: parent
            anchors.margins: 6

            Host {
                id: host

                anchors.top: parent.top
                width: parent.width
                model: control.model
            }

            Port {
                id: port

                anchors.top: host.bottom
                width: parent.width
                model: control.model
            }

            Login {
                id: login

                anchors.top: port.bottom
                width: parent.width
                model: control.model
            }

            Password {
                id: password

                anchors.top: login.bottom
                width: parent.width
                model: control.model
            }
        }
    }
}
