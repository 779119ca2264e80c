import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components

// Tools for the device at the other end of the terminal, in collapsible
// sections whose open state lives in the model, like the panel's visibility.
Rectangle {
    id: control

    required property var model
    readonly property url modemSource: "qrc:/main/Qml/TerminalMode/Terminal/Tools/VelmarModem.qml"
    // The modem entry comes with the modem's pages; a build without it shows
    // the section's bar with nothing below and leaves a line in the log.
    readonly property url modemEntry: entryOrNothing(modemSource)

    function entryOrNothing(source) {
        const component = Qt.createComponent(source, Component.PreferSynchronous)
        if (component.status === Component.Ready)
            return source
        console.debug("Tools: no Velmar Modem entry to load: " + component.errorString().trim())
        return ""
    }

    visible: model.active
    clip: true
    radius: 4
    border.width: 1
    border.color: Material.frameColor

    Components.Title {
        id: title
        objectName: "toolsTitle"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.top: parent.top
        anchors.topMargin: 10
        height: 35
        name: qsTr("Tools")
    }

    Components.ExpandedList {
        id: list
        objectName: "toolSections"

        anchors.top: title.bottom
        anchors.horizontalCenter: title.horizontalCenter
        width: title.width
        height: control.height
        model: [
            { "title": qsTr("Velmar Modem"), "source": control.modemEntry,
              "props": { "model": control.model.velmarModem } }
        ]
    }
}
