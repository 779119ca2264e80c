import QtQuick
import QtGraphs

GraphsTheme {
    backgroundVisible: false
    gridVisible: false
    plotAreaBackgroundColor: "transparent"
    axisXLabelFont.pointSize: 8
    axisYLabelFont.pointSize: axisXLabelFont.pointSize
}
