import QtQuick
import "../Components/Group" as Group
import "../Menu" as Menu

// The menu while a Javad receiver is connected: its option table beside the
// language choice and the about group.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var margin: modelCollection.style.size.margin
    readonly property real widthPanel: (width - 2 * margin.betweenGroups) / children.length

    Group.Block {
        id: oaf

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        width: control.widthPanel
        name: qsTr("Option Authorization File")
        source: "qrc:/main/Qml/Javad/Menu/Oaf.qml"
        props: ({ "page": control.page, "model": control.modelCollection.receiver.javad.oaf })
        dynamicHeight: false
    }

    Menu.Language {
        id: language

        anchors.left: oaf.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: oaf.top
        anchors.bottom: oaf.bottom
        width: control.widthPanel
    }

    Menu.About {
        anchors.left: language.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: oaf.top
        anchors.bottom: oaf.bottom
    }
}
