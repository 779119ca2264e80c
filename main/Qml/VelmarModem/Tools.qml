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
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [firmware, additional, null]
        shares: [control.widthPanel, control.widthPanel, control.widthPanel - 2 * control.margin.betweenGroups]
    }
    readonly property var margin: modelCollection.style.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelCollection.mainToolbar.lastActivePage === page

    Group.Block {
        id: firmware

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.row.widths[0]
        name: qsTr("Firmware")
        source: "qrc:/main/Qml/VelmarModem/Tools/FwLoader.qml"
        props: ({ "model": control.modelTerminal.tools.velmarModem })
    }

    Group.Block {
        id: additional

        anchors.left: firmware.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: firmware.top
        anchors.bottom: firmware.bottom
        width: control.row.widths[1]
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
