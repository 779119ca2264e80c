import QtQuick
import "../Components/Group" as Group

// The connected family's summary, driven by the activity protocol while the
// connect page is shown; the title bar alone while nothing is connected.
Group.Block {
    id: control

    required property int page
    required property var modelReceiver
    required property var modelMainToolbar

    readonly property bool activePage: modelMainToolbar.lastActivePage === page
    property bool velmarModem: false
    readonly property bool terminalMode: mainModel.collection.terminalMode.active

    // A family's summary arrives with that family's pages; until it is part of
    // the program the panel shows its title only, without load errors.
    function available(url) {
        const component = Qt.createComponent(url)
        const ready = component.status === Component.Ready
        component.destroy()
        return ready
    }

    function model() {
        if (terminalMode)
            return null
        // A family's models, like its summary, may not be part of the program yet.
        if (mainModel.isSino())
            return modelReceiver.sino?.info ?? null
        if (mainModel.isJavad())
            return modelReceiver.javad?.info ?? null
        if (mainModel.isVelmar())
            return modelReceiver.velmar?.info ?? null
        if (mainModel.isVelmarModem())
            return modelReceiver.velmarModem?.params ?? null
        console.debug("[ERROR] ReceiverInfo: info => unknown receiver")
        return null
    }

    function src() {
        if (terminalMode)
            return ""
        let url = ""
        if (mainModel.isSino())
            url = "qrc:/main/Qml/Sino/ReceiverInfo.qml"
        else if (mainModel.isJavad())
            url = "qrc:/main/Qml/Javad/ReceiverInfo.qml"
        else if (mainModel.isVelmar())
            url = "qrc:/main/Qml/Velmar/ReceiverInfo.qml"
        else if (mainModel.isVelmarModem())
            url = "qrc:/main/Qml/VelmarModem/Info.qml"
        else {
            console.debug("[ERROR] ReceiverInfo: src => unknown receiver")
            return ""
        }
        return available(url) ? url : ""
    }

    function update() {
        if (terminalMode)
            return
        const info = model()
        if (info)
            info.update()
        velmarModem = mainModel.isVelmarModem()
    }

    function idle() {
        if (terminalMode)
            return
        const info = model()
        if (info)
            info.idle()
    }

    name: terminalMode ? "" : velmarModem ? qsTr("Modem Info") : qsTr("Receiver Info")
    source: ""
    props: ({})
    hideBlock: true

    Component.onCompleted: velmarModem = mainModel.isVelmarModem()

    Connections {
        target: mainModel

        function onConnected() {
            // source and props first: the block loads when hideBlock turns false.
            control.source = control.src()
            control.props = { "model": control.model() }
            control.hideBlock = false
            if (control.activePage)
                control.update()
        }

        function onDisconnected() {
            control.idle()
            control.source = ""
            control.props = {}
            control.hideBlock = true
        }
    }

    Connections {
        target: control.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected())
                return
            if (control.activePage)
                control.update()
            else if (control.modelMainToolbar.isPreviousPage(control.page))
                control.idle()
        }
    }
}
