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
    // The panels' columns, each never narrower than its panels' least width;
    // the row places the panels.
    readonly property Components.PageRow row: Components.PageRow {
        page: control
        panels: [meas, ports, parameters]
        shares: [control.widthPanel, control.widthPanel, control.widthPanel - 2 * control.margin.betweenGroups]
    }
    readonly property real leastWidth: row.pageLeastWidth
    readonly property var margin: modelCollection.style.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelCollection.mainToolbar.lastActivePage === page

    Group.Block {
        id: meas

        name: qsTr("Measurements")
        source: "qrc:/main/Qml/Velmar/ReceiverParams/Meas.qml"
        props: ({ "page": control.page, "model": control.modelVelmar.meas })
    }

    Group.List {
        id: ports

        name: qsTr("Ports")
        source: "qrc:/main/Qml/Velmar/ReceiverParams/Ports.qml"
        props: ({ "page": control.page, "model": control.modelVelmar.ports })
    }

    Group.Block {
        id: parameters

        name: qsTr("Parameters")
        source: "qrc:/main/Qml/Velmar/ReceiverParams/Parameters.qml"
        props: ({ "page": control.page, "model": control.modelParams })
        dynamicHeight: false
    }
}
