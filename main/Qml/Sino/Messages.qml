import QtQuick
import Enums
import "../Components/Columns.js" as Columns
import "../Components/Group" as Group

// The Sino receiver's parameter page: measurements, the messages it sends now
// and the parameter sections side by side. It refreshes its models itself when
// shown and re-reads the current messages every 3 s while it stays shown: the
// receiver turns some messages on by itself.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.ReceiverParams
    readonly property var modelCollection: mainModel.collection
    readonly property var modelSino: modelCollection.receiver.sino
    readonly property var modelMessages: modelSino.messages
    readonly property var modelMeas: modelSino.meas
    readonly property var modelParameters: modelSino.parameters
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var margin: modelCollection.style.size.margin
    readonly property bool shown: modelMainToolbar.lastActivePage === page
    readonly property Timer pollTimer: timer
    readonly property bool polling: timer.running
    // The panels share the width 28 : 36 : 36, but none is narrower than its
    // content needs to show its texts whole; the others share the rest in
    // their proportions.
    readonly property var widths: Columns.share(width - 2 * margin.betweenGroups,
                                                [width * 0.28, width * 0.36, width * 0.36 - 2 * margin.betweenGroups],
                                                least, true)
    // Taken once the contents have laid out: a row that comes may widen a
    // panel's content while the panels are being laid out.
    property var least: [0, 0, 0]

    Binding on least {
        value: [control.leastOf(meas), control.leastOf(logging), control.leastOf(parameters)]
        delayed: true
    }

    // The least width a panel's loaded content asks for, with the panel's frame.
    function leastOf(panel) {
        const content = loaded(panel)
        return content && content.leastWidth !== undefined
            ? content.leastWidth + panel.leftPadding + panel.rightPadding : 0
    }

    function loaded(holder) {
        for (const child of holder.contentChildren ?? []) {
            const item = child instanceof Loader ? child.item : loaded(child)
            if (item)
                return item
        }
        return null
    }

    function update() {
        modelMeas.update()
        modelMessages.update()
        modelParameters.update()
        // A running timer keeps its phase.
        timer.start()
    }

    anchors.fill: parent
    anchors.margins: margin.def
    visible: shown

    Component.onCompleted: {
        if (mainModel.isConnected() && shown)
            update()
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (control.shown)
                control.update()
        }

        function onDisconnected() {
            timer.stop()
        }
    }

    Connections {
        target: control.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected())
                return
            if (control.shown) {
                control.update()
            } else if (control.modelMainToolbar.isPreviousPage(control.page)) {
                control.modelMeas.idle()
                timer.stop()
            }
        }
    }

    Group.Block {
        id: meas

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.widths[0]
        name: qsTr("Measurements")
        source: "qrc:/main/Qml/Sino/Messages/Meas.qml"
        props: ({ "model": control.modelMeas })
    }

    Group.List {
        id: logging

        anchors.left: meas.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: meas.top
        anchors.bottom: meas.bottom
        width: control.widths[1]
        name: qsTr("Current Messages")
        source: "qrc:/main/Qml/Sino/Messages/Logging.qml"
        props: ({ "model": control.modelMessages.logging })

        Timer {
            id: timer

            interval: 3000
            repeat: true
            onTriggered: control.modelMessages.update()
        }
    }

    Group.Block {
        id: parameters

        anchors.left: logging.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: meas.top
        anchors.bottom: meas.bottom
        name: qsTr("Parameters")
        source: "qrc:/main/Qml/Sino/Messages/Parameters.qml"
        props: ({ "page": control.page, "modelSino": control.modelSino })
        dynamicHeight: false
    }
}
