import QtQuick
import "../../../../Components/Text" as Text

// Column titles of a profile's messages.
Rectangle {
    id: control

    required property real widthPort
    required property real widthName
    required property real widthPeriod
    readonly property var modelStyle: mainModel.collection.style

    width: ListView.view ? ListView.view.width : (parent ? parent.width : 0)
    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    Text.Name {
        id: port

        width: control.widthPort
        color: name.color
        font.bold: name.font.bold
        text: qsTr("Port")
    }

    Text.ColumnTitle {
        id: name

        anchors.left: port.right
        width: control.widthName
        text: qsTr("Name")
    }

    Text.ColumnTitle {
        id: trigger

        anchors.left: name.right
        width: name.width
        text: qsTr("Trigger")
    }

    // The narrow columns' titles may have to get smaller or take two lines.
    Text.ColumnTitle {
        id: period

        anchors.left: trigger.right
        width: control.widthPeriod
        text: qsTr("Period, s")
    }

    Text.ColumnTitle {
        anchors.left: period.right
        anchors.right: parent.right
        text: qsTr("Offset, s")
    }
}
