pragma ComponentBehavior: Bound
import QtQuick
import "../Components" as Components
import "Bluetooth" as Bluetooth
import QtQuick.Controls as Ctrls

// The Bluetooth devices the model reports; a double-click connects at once.
Item {
    id: control

    required property var model

    signal connectToDevice()

    width: parent ? parent.width : 0
    implicitHeight: btnScan.y + btnScan.height

    Bluetooth.Toolbar {
        id: toolbar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: control.model
    }

    ListView {
        id: list

        Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

        readonly property var modelStyle: mainModel.collection.style
        readonly property int heightCell: modelStyle.size.height.cell
        readonly property color colorSelectedItem: modelStyle.color.general.secondary
        property int devices: control.model.devices

        anchors.top: toolbar.bottom
        anchors.topMargin: 4
        anchors.bottom: btnScan.top
        anchors.bottomMargin: 4
        width: parent.width
        clip: true
        model: devices

        delegate: Rectangle {
            id: row

            required property int index

            width: list.width
            height: list.heightCell
            radius: 2
            color: Number(control.model.selectedIndex) === index ? list.colorSelectedItem : "transparent"

            Column {
                anchors.centerIn: parent

                Components.Text {
                    id: deviceName

                    anchors.horizontalCenter: parent.horizontalCenter
                    // Read again whenever the device count changes, even if the view keeps the row.
                    text: list.devices, control.model.deviceName(row.index)
                    font.pointSize: 14
                    // A line of its own as wide as it is drawn: it has no width to wrap in.
                    wrapMode: Text.NoWrap
                }

                Components.Text {
                    id: deviceAddress

                    anchors.horizontalCenter: parent.horizontalCenter
                    text: list.devices, control.model.deviceAddress(row.index)
                    font.pointSize: 10
                    wrapMode: Text.NoWrap
                }
            }

            MouseArea {
                anchors.fill: parent

                onClicked: {
                    if (control.model.selectedIndex != row.index)
                        control.model.selectedIndex = row.index
                }
                onDoubleClicked: control.connectToDevice()
            }
        }
    }

    Components.Button {
        id: btnScan

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        text: control.model.state

        onClicked: control.model.action()
        Component.onCompleted: control.model.requestState()
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            control.model.requestState()
        }
    }

    // The model's message about this source is on the status line while the
    // source is chosen: put there again when the page comes back, and taken
    // away with the page when another source is chosen, unless the line has
    // said something else since.
    Connections {
        id: errors

        // The text this page last put on the status line.
        property string shown: ""

        function show() {
            if (control.model.error === "")
                return
            statusBar.message = control.model.error
            shown = control.model.error
        }

        target: control.model

        function onErrorChanged() {
            show()
        }
    }

    Component.onCompleted: errors.show()
    Component.onDestruction: {
        if (errors.shown !== "" && typeof statusBar !== "undefined" && statusBar
                && statusBar.message === errors.shown)
            statusBar.message = ""
    }
}
