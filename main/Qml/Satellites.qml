import QtQuick
import QtQuick.Controls.Material
import Enums
import "Components" as Components
import "Satellites" as Satellites

// The satellites in view: the family's table on the left, the sky plot with
// its system filter and elevation mask on the right, both on the one model of
// the family connected when the page was made.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.Satellites
    readonly property var modelCollection: mainModel.collection
    readonly property var modelReceiver: modelCollection.receiver
    readonly property var modelSatellites: mainModel.isVelmar() ? modelReceiver.velmar.satellites
                                         : mainModel.isJavad() ? modelReceiver.javad.satellites
                                         : mainModel.isSino() ? modelReceiver.sino.satellites
                                         : undefined
    readonly property int marginBetweenGroups: modelCollection.style.size.margin.betweenGroups
    readonly property real widthPanel: (width - marginBetweenGroups) / 2
    // The table's and the sky plot's panels, each never narrower than its
    // least width: half the width each, less the gap and the frames' pixel.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [list, plot]
        shares: [control.widthPanel, control.widthPanel - 2]
    }

    // The family's table; "undefined" names no document, so for no family
    // the panel stays empty.
    function listSource() {
        if (mainModel.isVelmar())
            return "qrc:/main/Qml/Velmar/Satellites/List.qml"
        if (mainModel.isJavad())
            return "qrc:/main/Qml/Javad/Satellites/List.qml"
        if (mainModel.isSino())
            return "qrc:/main/Qml/Sino/Satellites/List.qml"
        return "undefined"
    }

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.GroupBox {
        id: list

        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: control.row.widths[0]
        Material.elevation: 1

        Loader {
            id: listLoader
            objectName: "satellitesListLoader"

            anchors.fill: parent

            Component.onCompleted: setSource(control.listSource(), { "model": control.modelSatellites })
        }
    }

    Components.GroupBox {
        id: plot

        anchors.left: list.right
        anchors.leftMargin: control.marginBetweenGroups
        anchors.right: parent.right
        anchors.rightMargin: 1
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        Material.elevation: 1

        Satellites.Map {
            model: control.modelSatellites
            modelSystems: control.modelReceiver.satellites.systems
        }
    }

    // Without a family there is no model to drive.
    Loader {
        active: control.modelSatellites !== undefined
        sourceComponent: Components.PageAction {
            model: control.modelSatellites
            page: control.page
        }
    }
}
