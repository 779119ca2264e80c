import QtQuick
import "../Components" as Components
import Enums
import "../Components/Group" as Group

// The Javad tools: the scatter plot of the reported positions, and the reset
// and distance-to-last sections; the third column stays free.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.Tools
    readonly property var modelTools: mainModel.collection.receiver.javad.tools
    readonly property var margin: mainModel.collection.style.size.margin
    readonly property real widthPanel: (width - 2 * margin.betweenGroups) / 3
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [scatterPlot, additional, null]
    }

    anchors.fill: parent
    anchors.margins: margin.def
    visible: mainModel.collection.mainToolbar.lastActivePage === page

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
        source: "qrc:/main/Qml/Javad/Tools/Additional.qml"
        props: ({ "page": control.page, "model": control.modelTools })
        dynamicHeight: false
    }
}
