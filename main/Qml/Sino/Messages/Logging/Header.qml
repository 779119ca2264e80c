import QtQuick
import QtQuick as Q
import QtQuick.Controls.Material
import "../../../Components" as Components
import "../../../Components/Columns.js" as Columns
import "../../../Components/Text" as Text

// Column titles of the current messages, with the switch that turns them all off.
Rectangle {
    id: control

    required property var model
    required property real widthType
    required property real widthTriger
    required property real widthPeriod
    required property real widthOffset
    // How far a title keeps from its column's edges.
    required property real pad
    readonly property var modelStyle: mainModel.collection.style
    // A title too wide for its column breaks between words and, if need be,
    // gets smaller, rather than breaking inside a word.
    readonly property color colorTitle: "white"
    readonly property real smallest: modelStyle.size.text.label - 2
    // The widest word of each title at its smallest size, the least room its
    // column needs.
    readonly property var widestWords: [name, type, trigger, period, offset].map(t => Columns.widestWord(metrics, t.text))

    FontMetrics {
        id: metrics

        font.family: Qt.application.font.family
        font.pointSize: control.smallest
        font.bold: true
    }

    width: parent ? parent.width : 0
    height: modelStyle.size.height.cell + 8
    color: modelStyle.color.general.tertiary

    Text.Title {
        id: name

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: type.left
        anchors.rightMargin: 4
        rightPadding: control.pad
        horizontalAlignment: Qt.AlignLeft
        color: control.colorTitle
        text: qsTr("Name")
    }

    Text.Title {
        id: type

        wrapMode: Q.Text.WordWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: control.smallest
        leftPadding: control.pad
        rightPadding: control.pad
        anchors.right: trigger.left
        anchors.rightMargin: 2
        width: control.widthType
        color: control.colorTitle
        text: qsTr("Type")
    }

    Text.Title {
        id: trigger

        wrapMode: Q.Text.WordWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: control.smallest
        leftPadding: control.pad
        rightPadding: control.pad
        anchors.right: period.left
        anchors.rightMargin: 2
        width: control.widthTriger
        color: control.colorTitle
        text: qsTr("Trigger")
    }

    Text.Title {
        id: period

        wrapMode: Q.Text.WordWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: control.smallest
        leftPadding: control.pad
        rightPadding: control.pad
        anchors.right: offset.left
        anchors.rightMargin: 2
        width: control.widthPeriod
        color: control.colorTitle
        text: qsTr("Period, s")
    }

    Text.Title {
        id: offset

        wrapMode: Q.Text.WordWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: control.smallest
        leftPadding: control.pad
        rightPadding: control.pad
        anchors.right: switch_.left
        anchors.rightMargin: 2
        width: control.widthOffset
        color: control.colorTitle
        text: qsTr("Offset, s")
    }

    Components.Switch {
        id: switch_

        objectName: "turnOffAll"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Hidden, not removed: the titles keep their places.
        visible: checked
        checked: control.model.count > 0
        switchCheckedHandleColor: control.modelStyle.color.general.primary
        Material.accent: control.colorTitle

        onClicked: {
            if (!checked)
                control.model.turnOffAll()
        }
    }
}
