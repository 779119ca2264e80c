import QtQuick
import QtQuick.Controls.Material
import Enums
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Group" as Group

// The position tools as a Tools page places them, over the simulated Velmar
// receiver: the scatter plot runs from the connection on, a point is picked
// every few seconds, and the distance to the last fix is measured from where
// the receiver stood after its first fixes.
//
//   tools/dev render --url tests/gallery/ScatterPlotGallery.qml --wait 180000 --out build/renders/scatter.png
ApplicationWindow {
    id: root

    readonly property var tools: mainModel.collection.receiver.velmar.tools

    width: 1280
    height: 860
    visible: true
    title: "Position tools"

    Component.onCompleted: {
        tools.distToLast.expanded = true
        if (mainModel.isConnected())
            return
        const connection = mainModel.collection.connection
        const ports = connection.port.serialPort.port
        connection.source = Enums.ConnectionSource.SerialPort
        ports.index = ports.values.indexOf("SIM-VELMAR")
        mainModel.openNewPort()
    }

    Connections {
        target: mainModel

        function onConnected() {
            root.tools.scatterPlot.start()
            steps.start()
        }
    }

    // A few fixes in, the receiver's place becomes the reference.
    SequentialAnimation {
        id: steps

        PauseAnimation { duration: 3500 }
        ScriptAction { script: root.tools.distToLast.autoPos() }
        PauseAnimation { duration: 1000 }
        ScriptAction { script: root.tools.distToLast.startProcess() }
    }

    // Picks the earliest point of the plane chart as an operator's click would.
    Timer {
        interval: 2500
        repeat: true
        running: true
        onTriggered: {
            const point = find(scatter, item => item.pointValueX !== undefined && item.visible && !item.pointSelected)
            if (point)
                point.model.selectByPos(point.pointColor, point.pointValueX, point.pointValueY)
        }

        function find(item, test) {
            if (!item)
                return null
            if (test(item))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], test)
                if (found)
                    return found
            }
            return null
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Group.Block {
            id: scatter

            width: parent.width * 0.55
            height: parent.height
            name: qsTr("Scatter Plot")
            dynamicHeight: false
            source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
            props: { "model": root.tools.scatterPlot }
        }

        StackView {
            id: stack

            width: parent.width - scatter.width - parent.spacing
            height: parent.height
            clip: true

            initialItem: Components.ExpandedList {
                model: [
                    { title: qsTr("Distance to Last"), source: "qrc:/main/Qml/Tools/DistToLast.qml",
                      props: { page: Enums.LastActivePage.Tools, model: root.tools.distToLast, stack: stack } },
                ]
            }
        }
    }
}
