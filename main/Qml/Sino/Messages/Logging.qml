pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Ctrls
import "../../Components" as Components
import "../../Components/Columns.js" as Columns
import "../../Components/Text" as Text
import "Logging" as Logging

// The messages the receiver sends now, by port; a switch turns one off, the
// header's switch all of them. A row goes when the receiver's table drops it.
Components.ScrollList {
    id: control

    readonly property real widthCell: rowWidth / 6
    readonly property font fontCell: Qt.font({ family: Qt.application.font.family,
                                               pointSize: mainModel.collection.style.size.text.label })
    readonly property FontMetrics metricsCell: FontMetrics { font: control.fontCell }
    // Letters of two neighbouring columns keep a space apart: each text keeps
    // half a space, less the 2 px between the columns, from its column's edge.
    readonly property real pad: Math.ceil(Math.max(0, metricsCell.advanceWidth(" ") - 2) / 2)
    // The titles as the header shows them, measured apart from the list's
    // header, whose width follows the columns.
    readonly property Item titles: Logging.Header {
        visible: false
        model: control.model
        pad: control.pad
        widthType: 0
        widthTriger: 0
        widthPeriod: 0
        widthOffset: 0
    }
    readonly property Item switchSize: Components.Switch { visible: false }
    readonly property real widthSwitch: switchSize.implicitWidth
    // The room of the five columns: the switch, the name's margins and the
    // 2 px between the others' columns are what is not theirs.
    readonly property real room: tableWidth - widthSwitch - 8 - 4 * 2
    // A name, type, trigger, period or offset is never broken nor cut short,
    // nor is a title broken inside a word: where its share is too narrow, a
    // column takes the room of its widest one and the others share the rest
    // in their proportions. The name takes what the others leave.
    readonly property var least: [names.widest, types.widest, triggers.widest, periods.widest, offsets.widest]
        .map((w, i) => Math.max(w, titles.widestWords[i]) + 2 * pad)
    readonly property real leastRoom: least.reduce((a, b) => a + b)
    readonly property var widths: {
        const shares = [0.9, 1.3, 0.8, 0.7].map(w => w * widthCell)
        return Columns.share(room, [Math.max(0, room - shares.reduce((a, b) => a + b))].concat(shares), least)
    }
    // Where even the widest texts do not fit (a phone), the table keeps them
    // whole and scrolls sideways. The least width of the list, room for its
    // scroll indicator with it, whether that shows or not, for the page to
    // give it.
    readonly property real leastTable: leastRoom + widthSwitch + 8 + 4 * 2
    readonly property real leastWidth: leastTable + Ctrls.ScrollIndicator.vertical.implicitWidth
    // A page that gives the list its least width gives it that much, give
    // or take a rounding.
    readonly property bool sideways: leastWidth > width + 0.5
    readonly property real tableWidth: sideways ? leastTable : rowWidth
    readonly property real widthType: widths[1]
    readonly property real widthTriger: widths[2]
    readonly property real widthPeriod: widths[3]
    readonly property real widthOffset: widths[4]
    readonly property real heightCell: mainModel.collection.style.size.height.cell

    // Set only while the rows scroll sideways: a content width that follows
    // the rows' would follow the scroll indicator's gutter too.
    contentWidth: sideways ? leastTable : -1
    flickableDirection: Flickable.AutoFlickIfNeeded

    // The bar would stand over the columns that scroll under it; the rows
    // cut at the list's edge show that there is more.
    Binding {
        when: control.sideways
        target: control.Ctrls.ScrollIndicator.vertical.contentItem
        property: "visible"
        value: false
    }

    Text.Widest { id: names; model: control.model; role: "name"; font: control.fontCell }
    Text.Widest { id: types; model: control.model; role: "type"; font: control.fontCell }
    Text.Widest { id: triggers; model: control.model; role: "trigger"; font: control.fontCell }
    Text.Widest { id: periods; model: control.model; role: "period"; font: control.fontCell }
    Text.Widest { id: offsets; model: control.model; role: "offset"; font: control.fontCell }

    header: Logging.Header {
        width: control.tableWidth
        model: control.model
        pad: control.pad
        widthType: control.widthType
        widthTriger: control.widthTriger
        widthPeriod: control.widthPeriod
        widthOffset: control.widthOffset
    }

    section.property: "port"
    section.delegate: Components.SectionDelegate {}

    delegate: Item {
        id: row

        required property int index
        required property string name
        required property string type
        required property string trigger
        required property string period
        required property string offset

        width: control.tableWidth
        height: control.heightCell

        Text.Cell {
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.right: type.left
            anchors.rightMargin: 4
            rightPadding: control.pad
            horizontalAlignment: Qt.AlignLeft
            text: row.name
        }

        Text.Cell {
            id: type

            anchors.right: trigger.left
            anchors.rightMargin: 2
            width: control.widthType
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.type
        }

        Text.Cell {
            id: trigger

            anchors.right: period.left
            anchors.rightMargin: 2
            width: control.widthTriger
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.trigger
        }

        Text.Cell {
            id: period

            anchors.right: offset.left
            anchors.rightMargin: 2
            width: control.widthPeriod
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.period
        }

        Text.Cell {
            id: offset

            anchors.right: switch_.left
            anchors.rightMargin: 2
            width: control.widthOffset
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.offset
        }

        Components.Switch {
            id: switch_

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: true

            // Off until the receiver's table drops the message: there is no
            // turning it on again from here.
            onClicked: {
                if (checked)
                    return
                control.model.turnOffMessage(row.index)
                enabled = false
            }
        }
    }
}
