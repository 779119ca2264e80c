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
    // The panels' columns, each never narrower than its panels' least width;
    // the row places the panels.
    readonly property Components.PageRow row: Components.PageRow {
        page: control
        panels: [scatterPlot, additional, firmware]
    }
    readonly property real leastWidth: row.pageLeastWidth

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelMainToolbar.lastActivePage === Enums.LastActivePage.Tools

    Group.Block {
        id: scatterPlot

        name: qsTr("Scatter Plot")
        source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
        props: ({ "model": control.modelTools.scatterPlot })
        dynamicHeight: false
    }

    Group.Block {
        id: additional

        name: qsTr("Additional")
        source: "qrc:/main/Qml/Velmar/Tools/Additional.qml"
        props: ({ "page": control.page, "model": control.modelTools })
        dynamicHeight: false
    }

    Group.Block {
        id: firmware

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
