import QtQuick
import QtQuick.Controls.Material
import "../../../Components" as Components
import "../../../Components/Text" as Text

// Column titles of the current messages, with the switch that turns them all off.
Rectangle {
    id: control

    required property var model
    // The table's columns, whose titles it shows: the column set measures
    // them as declared, not as the header draws them.
    required property var columns
    required property real widthType
    required property real widthTriger
    required property real widthPeriod
    required property real widthOffset
    // How far a title keeps from its column's edges, on either side (a
    // column title's left padding follows its right): with the 2 px between
    // two columns, a space between their titles.
    required property real pad
    // The titles' cells, which the columns give their widths: what else
    // the header holds is the part of a row that is no column's.
    readonly property var cells: [name, type, trigger, period, offset]
    readonly property var modelStyle: mainModel.collection.style
    readonly property color colorTitle: "white"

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
        text: control.columns[0].title
    }

    Text.ColumnTitle {
        id: type

        anchors.right: trigger.left
        anchors.rightMargin: 2
        width: control.widthType
        rightPadding: control.pad
        color: control.colorTitle
        text: control.columns[1].title
    }

    Text.ColumnTitle {
        id: trigger

        anchors.right: period.left
        anchors.rightMargin: 2
        width: control.widthTriger
        rightPadding: control.pad
        color: control.colorTitle
        text: control.columns[2].title
    }

    Text.ColumnTitle {
        id: period

        anchors.right: offset.left
        anchors.rightMargin: 2
        width: control.widthPeriod
        rightPadding: control.pad
        color: control.colorTitle
        text: control.columns[3].title
    }

    Text.ColumnTitle {
        id: offset

        anchors.right: switch_.left
        anchors.rightMargin: 2
        width: control.widthOffset
        rightPadding: control.pad
        color: control.colorTitle
        text: control.columns[4].title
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
