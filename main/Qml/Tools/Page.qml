import QtQuick
import Enums
import "../Components" as Components
import "../Components/Group" as Group

// A receiver's tools page: the scatter plot and the family's additional tools
// in the first two of three columns; the third holds the panel the family sets
// there, or stays free.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.Tools
    required property var modelTools
    // The family's document of additional tools, given `page` and `modelTools`.
    required property url sourceAdditional
    // The third column's panel, placed by the family beside `panelAdditional`.
    property Item third: null
    readonly property alias panelAdditional: additional
    readonly property var margin: mainModel.collection.style.size.margin
    readonly property real widthPanel: (width - 2 * margin.betweenGroups) / 3
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [scatterPlot, additional, control.third]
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
        source: control.sourceAdditional
        props: ({ "page": control.page, "model": control.modelTools })
        dynamicHeight: false
    }
}
