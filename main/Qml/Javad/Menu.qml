import QtQuick
import QtQuick.Controls.Material
import "../Components" as Components
import "../Menu" as Menu
import "Menu" as JavadMenu

// The menu while a Javad receiver is connected: its option table beside the
// language choice and the about group.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var margin: modelCollection.style.size.margin
    // The three groups share the width equally, but the option table's group
    // is never narrower than the table's columns whole; the other two then
    // share what is left.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [oaf, language, about]
    }

    // The table lays out its own rows and scrolls them: a group of its own
    // rather than a loaded block, so that its least width reaches the menu.
    Components.GroupBox {
        id: oaf

        readonly property string name: qsTr("Option Authorization File")

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.row.widths[0]
        Material.elevation: Qt.platform.os === "android" ? 0 : 1
        Material.accent: control.modelCollection.style.color.general.primary

        Components.Title {
            id: title

            anchors.top: parent.top
            width: parent.width
            height: 35
            name: oaf.name
        }

        JavadMenu.Oaf {
            id: table

            anchors.top: title.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            page: control.page
            model: control.modelCollection.receiver.javad.oaf
        }
    }

    Menu.Language {
        id: language

        anchors.left: oaf.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: oaf.top
        anchors.bottom: oaf.bottom
        width: control.row.widths[1]
    }

    Menu.About {
        id: about

        anchors.left: language.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: oaf.top
        anchors.bottom: oaf.bottom
    }
}
