import QtQuick
import "../Components" as Components
import Enums
import "../Components/Group" as Group

// Scatter plot, the additional tools (receiver reset, distance to last) and
// the firmware loader side by side.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.Tools
    readonly property var modelCollection: mainModel.collection
    readonly property var modelTools: modelCollection.receiver.velmar.tools
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var margin: modelCollection.style.size.margin
    readonly property real widthPanel: (width - 2 * margin.betweenGroups) / 3
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [scatterPlot, additional, firmware]
    }

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelMainToolbar.lastActivePage === Enums.LastActivePage.Tools

    Group.ScatterPlot {
        id: scatterPlot

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.row.widths[0]
        name: qsTr("Scatter Plot")
        model: control.modelTools.scatterPlot
    }

    Group.Block {
        id: additional

        anchors.left: scatterPlot.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: scatterPlot.top
        anchors.bottom: scatterPlot.bottom
        width: control.row.widths[1]
        name: qsTr("Additional")
        source: "qrc:/main/Qml/Velmar/Tools/Additional.qml"
        props: ({ "page": control.page, "model": control.modelTools })
        dynamicHeight: false
    }

    Group.Block {
        id: firmware

        anchors.left: additional.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: scatterPlot.top
        anchors.bottom: scatterPlot.bottom
        name: qsTr("Firmware Loader")
        source: "qrc:/main/Qml/Velmar/Tools/FwLoader.qml"
        props: ({ "page": control.page, "model": control.modelTools.fwLoader })

        // The loader's reset ends on the Connect page; the model keeps the port.
        Connections {
            target: control.modelTools.fwLoader

            function onResetReceiverOccured() {
                control.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
                control.modelMainToolbar.update()
            }

            function onError(text) {
                mainModel.error(text)
            }
        }
    }
}
