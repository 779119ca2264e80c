pragma ComponentBehavior: Bound
import QtQuick
import "../../../../Components/Columns.js" as Columns
import "../../../../Components/Text" as Text
import "." as Profile
import QtQuick.Controls as Ctrls
import "../../../../Components" as Components

// The messages of the open profile; the section list around it scrolls.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    // A port, a name, a trigger, a period or an offset is never cut short,
    // nor a title broken inside a word: where its share is too narrow, a
    // column takes the room of its widest text, a space more to keep it from
    // its neighbours, and the others share the rest in their proportions.
    readonly property real widthAll: parent ? parent.width : 0
    readonly property font fontCell: Qt.font({ family: Qt.application.font.family,
                                               pointSize: mainModel.collection.style.size.text.label })
    readonly property FontMetrics metrics: FontMetrics { font: control.fontCell }
    readonly property real space: Math.ceil(metrics.advanceWidth(" "))
    readonly property var titles: Profile.Header {
        visible: false
        widthPort: 0
        widthName: 0
        widthTrigger: 0
        widthPeriod: 0
    }
    readonly property var least: {
        const texts = [ports.widest + 2, names.widest, triggers.widest, periods.widest, offsets.widest]
        return texts.map((w, i) => Math.max(w + space, titles.widestWords[i]))
    }
    // Where even the widest texts do not fit (a narrow panel, a phone), the
    // table keeps them whole and scrolls sideways.
    readonly property real leastTable: least.reduce((a, b) => a + b)
    readonly property bool sideways: leastTable > widthAll + 0.5
    readonly property real tableWidth: sideways ? leastTable : widthAll
    readonly property var widths: Columns.share(tableWidth, [0.16, 0.28, 0.28, 0.14, 0.14].map(w => w * tableWidth),
                                                least)
    readonly property real widthPort: widths[0]
    readonly property real widthName: widths[1]
    readonly property real widthTrigger: widths[2]
    readonly property real widthPeriod: widths[3]
    readonly property int heightCell: Math.round(mainModel.collection.style.size.height.cell)

    width: parent ? parent.width : 0
    height: contentHeight
    contentWidth: sideways ? leastTable : -1
    flickableDirection: Flickable.HorizontalFlick
    interactive: sideways
    clip: true

    Text.Widest { id: ports; model: control.model; role: "port"; font: control.fontCell }
    Text.Widest { id: names; model: control.model; role: "name"; font: control.fontCell }
    Text.Widest { id: triggers; model: control.model; role: "trigger"; font: control.fontCell }
    Text.Widest { id: periods; model: control.model; role: "period"; font: control.fontCell }
    Text.Widest { id: offsets; model: control.model; role: "offset"; font: control.fontCell }

    header: Profile.Header {
        width: control.tableWidth
        widthTrigger: control.widthTrigger
        widthPort: control.widthPort
        widthName: control.widthName
        widthPeriod: control.widthPeriod
    }

    delegate: Item {
        id: row

        required property string port
        required property string name
        required property string trigger
        required property string period
        required property string offset

        width: control.tableWidth
        height: control.heightCell

        Text.Name {
            id: port

            width: control.widthPort
            text: row.port
        }

        Text.Cell {
            id: name

            anchors.left: port.right
            width: control.widthName
            text: row.name
        }

        Text.Cell {
            id: trigger

            anchors.left: name.right
            width: control.widthTrigger
            text: row.trigger
        }

        Text.Cell {
            id: period

            anchors.left: trigger.right
            width: control.widthPeriod
            text: row.period
        }

        Text.Cell {
            anchors.left: period.right
            anchors.right: parent.right
            text: row.offset
        }
    }
}
