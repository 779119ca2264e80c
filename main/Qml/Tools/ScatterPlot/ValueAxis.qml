import QtQuick
import QtGraphs
import "." as ScatterPlot
import main as App

// One tick at each end of the range and nothing between: the chart is about
// the spread, which the title gives in metres.
ValueAxis {
    // The length its title takes upright beside the plot, with the room the
    // other axis's figures and title take below the plot.
    readonly property real heightLeast: Math.max(...titleText.split("\n").map(line => App.TextMeasure.advance(titleFont, line))) + 60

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
