import QtQuick
import "../../../../Components/Text" as Text

// Column titles of a profile's messages.
Rectangle {
    id: control

    required property real widthPort
    required property real widthName
    required property real widthPeriod
    readonly property var modelStyle: mainModel.collection.style
    // The titles, for their columns to be measured.
    readonly property var titles: [port, name, trigger, period, offset].map(title => title.text)

    required property real widthTrigger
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
        width: control.widthTrigger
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
        id: offset

        anchors.left: period.right
        anchors.right: parent.right
        text: qsTr("Offset, s")
    }
}
