import QtQuick
import "../../../Components" as Components
import "../../../Components/Text" as Text

// The column titles of the ports list, aligned with its rows.
Rectangle {
    id: control

    required property real widthPeriod
    readonly property var modelStyle: mainModel.collection.style
    readonly property color colorText: "white"
    // The titles and the cells they stand in, for their columns to be measured.
    readonly property var titles: [message.text, period.text]
    readonly property var cells: [message, period]

    width: ListView.view ? ListView.view.width : (parent ? parent.width : 0)
    height: modelStyle.size.height.cell + 8
    color: modelStyle.color.general.tertiary

    Text.Title {
        id: message

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: period.left
        anchors.rightMargin: 4
        horizontalAlignment: Qt.AlignLeft
        color: control.colorText
        text: qsTr("Message")
    }

    Text.Title {
        id: period

        anchors.right: placeholder.left
        width: control.widthPeriod
        color: control.colorText
        text: qsTr("Period, s")
    }

    // Never shown: it takes the width of the rows' switches.
    Components.Switch {
        id: placeholder

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: false
    }
}
