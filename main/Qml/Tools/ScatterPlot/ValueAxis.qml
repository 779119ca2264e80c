import QtQuick
import QtGraphs
import "." as ScatterPlot

// One tick at each end of the range and nothing between: the chart is about
// the spread, which the title gives in metres.
ValueAxis {
    gridVisible: false
    labelsVisible: max != min
    tickInterval: max - min
    tickAnchor: min
    titleColor: "gray"
    titleFont.pointSize: 10
    titleFont.bold: true
    labelDelegate: Component {
        ScatterPlot.AxisLabel {}
    }
}
