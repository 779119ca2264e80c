import QtQuick
import QtQuick.Controls.Material
import Enums
import "../Components" as Components
import "../Components/Group" as Group
import "Logfiles" as Logfiles

// The receiver's log files: the list with delete and download, the recording
// control, the automatic recording settings and the current records.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.Files
    readonly property var modelCollection: mainModel.collection
    readonly property var model: modelCollection.receiver.javad.logfile
    readonly property var margin: modelCollection.style.size.margin
    readonly property real widthColumn: width / 3.7
    // The list takes what the two columns of a 3.7th of the width leave.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [listBox, controlBox, [afrm, records]]
        shares: [control.width - 2 * control.widthColumn - 2 * control.margin.betweenGroups,
                 control.widthColumn, control.widthColumn]
    }

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.GroupBox {
        id: listBox

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.row.widths[0]
        Material.elevation: 1

        Logfiles.ListPanel {
            id: table

            model: control.model
        }
    }

    Components.GroupBox {
        id: controlBox

        anchors.left: listBox.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: listBox.top
        anchors.bottom: listBox.bottom
        width: control.row.widths[1]
        Material.elevation: 1

        Logfiles.ControlPanel {
            page: control.page
            model: control.model
        }
    }

    Group.Block {
        id: afrm

        anchors.left: controlBox.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        height: control.height / 2
        name: qsTr("AFRM")
        source: "qrc:/main/Qml/Javad/Logfiles/Afrm.qml"
        props: ({ "page": control.page, "model": control.model.file.afrmData })
    }

    Group.List {
        id: records

        anchors.left: afrm.left
        anchors.right: parent.right
        anchors.top: afrm.bottom
        anchors.topMargin: control.margin.betweenGroups
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        name: qsTr("Current Records")
        source: "qrc:/main/Qml/Javad/Logfiles/Slots.qml"
        props: ({ "modelLogfile": control.model })
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
