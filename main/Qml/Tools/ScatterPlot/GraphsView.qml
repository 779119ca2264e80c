import QtQuick
import QtGraphs
import "." as ScatterPlot

// A chart that shows the series its model hands it, each point drawn as a
// clickable marker that reports itself back to the model.
GraphsView {
    id: control

    required property var model

    readonly property Component pointComponent: Component {
        ScatterPlot.Point {
            model: control.model
        }
    }

    // The series come from the model as it collects; a view keeps every one it was given.
    readonly property Connections seriesFeed: Connections {
        target: control.model

        function onAddSeries(series) {
            series.pointDelegate = control.pointComponent
            control.addSeries(series)
        }
    }

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.topMargin: 4
    anchors.bottom: parent.bottom
    marginTop: 10
    // Room for axis labels of eight decimals with a sign and three integer
    // digits (-122.37613800): narrower, their first digits were cut off.
    marginLeft: 45
    marginRight: 55
    theme: ScatterPlot.GraphsTheme {}
}
