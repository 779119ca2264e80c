import QtQuick
import QtQuick.Controls.Material

// The scatter plot at the size the Tools page gives it, over the Velmar model.
ApplicationWindow {
    width: 900
    height: 900
    visible: true

    Loader {
        anchors.fill: parent
        anchors.margins: 10
        Component.onCompleted: setSource("qrc:/main/Qml/Tools/ScatterPlot.qml",
                                         { model: mainModel.collection.receiver.velmar.tools.scatterPlot })
    }
}
