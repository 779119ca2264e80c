import QtQuick

// The scatter-plot tool framed as a panel of a tools page: the plot takes
// the panel's full height. The page names the panel and places it.
Block {
    // The family's scatter-plot model.
    required property var model

    source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
    props: ({ "model": model })
    dynamicHeight: false
}
