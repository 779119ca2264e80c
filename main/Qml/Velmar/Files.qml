import QtQuick
import QtQuick.Controls.Material
import Enums
import "../Components" as Components
import "../Components/Group" as Group
import "Files" as Files

// The receiver's files beside the current recording and the record parameters.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.Files
    readonly property var modelCollection: mainModel.collection
    readonly property var model: modelCollection.receiver.velmar.files
    readonly property var margin: modelCollection.style.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelCollection.mainToolbar.lastActivePage === page
    // The list takes what the two columns of a 3.7th of the width leave.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [list, current.currentItem, session.currentItem]
        shares: [control.width - 2 * (control.width / 3.7 + control.margin.betweenGroups),
                 control.width / 3.7, control.width / 3.7]
    }

    Components.GroupBox {
        id: list

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.row.widths[0]
        Material.elevation: 1

        Files.ListPanel {
            id: table

            model: control.model.list
        }
    }

    StackView {
        id: current

        anchors.left: list.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: list.top
        anchors.bottom: list.bottom
        width: control.row.widths[1]
        clip: true

        initialItem: Group.Block {
            name: qsTr("Current")
            source: "qrc:/main/Qml/Velmar/Files/Current.qml"
            props: ({ "stack": current, "model": control.model.current })
        }
    }

    StackView {
        id: session

        anchors.left: current.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: list.top
        anchors.bottom: list.bottom
        clip: true

        initialItem: Group.Block {
            name: qsTr("Record Parameters")
            source: "qrc:/main/Qml/Velmar/Files/Session.qml"
            props: ({ "stack": session, "model": control.model.session })
        }
    }

    Components.PageAction {
        page: control.page
        model: control.model
    }
}
