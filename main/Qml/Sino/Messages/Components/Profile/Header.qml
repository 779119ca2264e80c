import QtQuick
import QtQuick as Q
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

    Text.Title {
        id: name

        anchors.left: port.right
        width: control.widthName
        text: qsTr("Name")
    }

    Text.Title {
        id: trigger

        anchors.left: name.right
        width: name.width
        text: qsTr("Trigger")
    }

    Text.Title {
        id: period

        anchors.left: trigger.right
        width: control.widthPeriod
        // Narrow columns: a title breaks between words and, if need be, gets smaller.
        wrapMode: Q.Text.WordWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: modelSize.text.label - 2
        text: qsTr("Period, s")
    }

    Text.Title {
        anchors.left: period.right
        anchors.right: parent.right
        wrapMode: Q.Text.WordWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: modelSize.text.label - 2
        text: qsTr("Offset, s")
    }
}
