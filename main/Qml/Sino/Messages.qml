import QtQuick
import Enums
import "../Components" as Components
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
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [meas, logging, parameters]
        shares: [control.width * 0.28, control.width * 0.36, control.width * 0.36 - 2 * control.margin.betweenGroups]
    }

    function update() {
        timer.update()
    }

    anchors.fill: parent
    anchors.margins: margin.def
    visible: shown

    Group.Block {
        id: meas

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.row.widths[0]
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
        width: control.row.widths[1]
        name: qsTr("Current Messages")
        source: "qrc:/main/Qml/Sino/Messages/Logging.qml"
        props: ({ "model": control.modelMessages.logging })

        Components.MessagesPolling {
            id: timer

            page: control.page
            shown: control.shown
            modelSino: control.modelSino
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
