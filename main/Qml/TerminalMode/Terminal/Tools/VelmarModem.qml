import QtQuick
import "../../../Components" as Components
import "../../../Components/Text" as Text
import "../../../VelmarModem/Tools/FwLoader" as FwLoader

// The modem's entry in the terminal-only mode's tools: firmware upload over
// any link, and four fixed texts written to the device as they are.
Item {
    id: control

    required property var model
    property bool expanded: model.expanded

    height: childrenRect.height

    onExpandedChanged: {
        if (model.expanded !== expanded)
            model.expanded = expanded
    }

    Text.Subtitle {
        id: title

        text: qsTr("Firmware")
    }

    FwLoader.OpenFileButton {
        id: start

        width: control.width * 0.5
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 2
        model: control.model.fwLoader
    }

    Item {
        id: additional

        readonly property real leftMargin: 4
        readonly property real widthBtn: (width - 5 * leftMargin) / 4

        width: control.width
        height: 50
        anchors.top: start.bottom
        anchors.topMargin: 15

        Components.Button {
            id: pluses

            objectName: "modemPluses"
            x: additional.leftMargin
            width: additional.widthBtn
            height: additional.height
            text: "+++"
            onClicked: mainModel.send("+++")
        }

        Components.Button {
            id: restart

            objectName: "modemRawRestart"
            anchors.left: pluses.right
            anchors.leftMargin: additional.leftMargin
            width: additional.widthBtn
            height: additional.height
            text: "restart"
            onClicked: mainModel.send("vel,mdm,par:cfg,restart\r\n")
        }

        Components.Button {
            id: symP

            objectName: "modemP"
            anchors.left: restart.right
            anchors.leftMargin: additional.leftMargin
            width: additional.widthBtn
            height: additional.height
            text: "p"
            onClicked: mainModel.send("p")
        }

        Components.Button {
            id: run

            objectName: "modemRun"
            anchors.left: symP.right
            anchors.leftMargin: additional.leftMargin
            width: additional.widthBtn
            height: additional.height
            text: "run"
            onClicked: mainModel.send("run\r\n")
        }
    }
}
