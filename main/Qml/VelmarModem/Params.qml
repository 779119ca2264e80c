import QtQuick
import "../Components" as Components
import "../Components/Group" as Group

// The modem's parameters page: ADC readings, the parameter sections and the
// pending changes side by side.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelVelmarModem: modelCollection.receiver.velmarModem
    readonly property var modelParams: modelVelmarModem.params
    readonly property real widthPanel: width / 3
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [adc, params, changes]
        shares: [control.widthPanel, control.widthPanel, control.widthPanel - 2 * control.margin.betweenGroups]
    }
    readonly property var margin: modelCollection.style.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelCollection.mainToolbar.lastActivePage === page

    Group.Block {
        id: adc

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: anchors.topMargin
        width: control.row.widths[0]
        name: qsTr("Information")
        source: "qrc:/main/Qml/VelmarModem/Adc.qml"
        props: ({ "model": control.modelParams.adc })
    }

    Group.Block {
        id: params

        anchors.left: adc.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: anchors.topMargin
        width: control.row.widths[1]
        name: qsTr("Parameters")
        source: "qrc:/main/Qml/VelmarModem/Params/Block.qml"
        props: ({ "page": control.page, "model": control.modelParams })
        dynamicHeight: false
    }

    Group.Block {
        id: changes

        anchors.left: params.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: anchors.topMargin
        name: qsTr("Changes")
        source: "qrc:/main/Qml/VelmarModem/Changes.qml"
        props: ({ "model": control.modelParams.changes })
        dynamicHeight: false
    }

    Components.PageAction {
        page: control.page
        model: control.modelVelmarModem
    }
}
