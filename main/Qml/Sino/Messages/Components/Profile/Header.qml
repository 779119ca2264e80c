import QtQuick
import "../../../../Components/Columns.js" as Columns
import "../../../../Components/Text" as Text

// Column titles of a profile's messages.
Rectangle {
    id: control

    required property real widthPort
    required property real widthName
    required property real widthPeriod
    readonly property var modelStyle: mainModel.collection.style
    // The least room of each title: the whole title on one line at the
    // smallest size it may take, with its padding (a title's fit to its
    // width does not heed the padding, so it is not left to break).
    readonly property var widestWords: [Columns.widestWord(large, port.text)].concat(
        [name, trigger, period, offset].map(t => Math.ceil(small.advanceWidth(t.text)) + 1 + t.leftPadding + t.rightPadding))

    FontMetrics {
        id: large

        font: port.font
    }

    FontMetrics {
        id: small

        font.family: name.font.family
        font.pointSize: name.minimumPointSize
        font.bold: true
    }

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
