import QtQuick
import QtQuick.Controls.Material

// The frame of the command line: loads the connected family's line, again on
// every connection.
Rectangle {
    id: control

    required property var modelTerminal
    required property var modelReceiver
    required property var stack
    // A test of a point (in this frame's coordinates) that tells the page to
    // consume a click beside an open side page; null: every click is consumed.
    property var signContain: null

    function loadView() {
        // A new line every time, also for the same document: a half-typed
        // command goes, and the field starts from the history again.
        line.source = ""
        if (mainModel.isSino()) {
            line.setSource("qrc:/main/Qml/Terminal/CommandLine/Common.qml",
                           { "modelTerminal": modelTerminal, "model": modelTerminal.recent.sino })
        } else if (mainModel.isJavad()) {
            line.setSource("qrc:/main/Qml/Terminal/CommandLine/Javad.qml",
                           { "modelTerminal": modelTerminal, "stack": stack, "signContain": signContain })
        } else if (mainModel.isVelmar()) {
            line.setSource("qrc:/main/Qml/Terminal/CommandLine/Common.qml",
                           { "modelTerminal": modelTerminal, "model": modelTerminal.recent.velmar })
        } else if (mainModel.isVelmarModem()) {
            line.setSource("qrc:/main/Qml/Terminal/CommandLine/VelmarModem.qml",
                           { "modelTerminal": modelTerminal,
                             "modelVelmarModemTerminal": modelReceiver.velmarModem.terminal })
        } else {
            console.debug("[ERROR] CommandLine/loadView: unknown receiver")
        }
    }

    width: parent ? parent.width : 0
    height: 50
    radius: 4
    color: "transparent"
    border.width: 1
    border.color: Material.frameColor

    Loader {
        id: line
        objectName: "line"

        anchors.fill: parent
    }

    Component.onCompleted: loadView()

    Connections {
        target: mainModel

        function onConnected() {
            control.loadView()
        }
    }
}
