import QtQuick
import "../Components" as Components
import Enums
import "../Components/Group" as Group

// The receiver-parameters page: measurements, output ports and the parameter
// sections side by side. The panels load their documents when the page is
// made, not when it is first shown, so their activity items follow the
// toolbar for the whole connection.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.ReceiverParams
    readonly property var modelCollection: mainModel.collection
    readonly property var modelVelmar: modelCollection.receiver.velmar
    readonly property real widthPanel: width / 3
    readonly property var modelParams: modelVelmar.params
    // A third of the whole width: the parameters panel takes what the two gaps leave.
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [meas, ports, parameters]
        shares: [control.widthPanel, control.widthPanel, control.widthPanel - 2 * control.margin.betweenGroups]
    }
    readonly property var margin: modelCollection.style.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelCollection.mainToolbar.lastActivePage === page

    Group.Block {
        id: meas

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.row.widths[0]
        name: qsTr("Measurements")
        source: "qrc:/main/Qml/Velmar/ReceiverParams/Meas.qml"
        props: ({ "page": control.page, "model": control.modelVelmar.meas })
    }

    Group.List {
        id: ports

        anchors.left: meas.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: meas.top
        anchors.bottom: meas.bottom
        width: control.row.widths[1]
        name: qsTr("Ports")
        source: "qrc:/main/Qml/Velmar/ReceiverParams/Ports.qml"
        props: ({ "page": control.page, "model": control.modelVelmar.ports })
    }

    Group.Block {
        id: parameters

        anchors.left: ports.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: meas.top
        anchors.bottom: meas.bottom
        name: qsTr("Parameters")
        source: "qrc:/main/Qml/Velmar/ReceiverParams/Parameters.qml"
        props: ({ "page": control.page, "model": control.modelParams })
        dynamicHeight: false
    }
}
