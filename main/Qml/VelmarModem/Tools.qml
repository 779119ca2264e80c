import QtQuick
import "../Components" as Components
import "../Components/Group" as Group

// The modem's tools: firmware upload and, under "Additional", its restart.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelVelmarModem: modelCollection.receiver.velmarModem
    readonly property var modelTerminal: modelCollection.terminalMode.terminal
    readonly property real widthPanel: width / 3
    // The panels' columns, each never narrower than its panels' least width;
    // the row places the panels.
    readonly property Components.PageRow row: Components.PageRow {
        page: control
        panels: [firmware, additional, null]
        shares: [control.widthPanel, control.widthPanel, control.widthPanel - 2 * control.margin.betweenGroups]
    }
    readonly property real leastWidth: row.pageLeastWidth
    readonly property var margin: modelCollection.style.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelCollection.mainToolbar.lastActivePage === page

    Group.Block {
        id: firmware

        name: qsTr("Firmware")
        source: "qrc:/main/Qml/VelmarModem/Tools/FwLoader.qml"
        props: ({ "model": control.modelTerminal.tools.velmarModem })
    }

    Group.Block {
        id: additional

        name: qsTr("Additional")
        source: "qrc:/main/Qml/VelmarModem/Tools/Additional.qml"
        props: ({ "page": control.page, "model": control.modelVelmarModem.tools })
        dynamicHeight: false
    }

    Components.PageAction {
        page: control.page
        model: control.modelVelmarModem
    }
}
