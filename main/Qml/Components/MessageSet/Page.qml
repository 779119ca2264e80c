pragma ComponentBehavior: Bound
import QtQuick
import "../" as Components
import "../Columns.js" as Columns
import "../Text" as Text
import "." as MessageSet

// Every message with its switch, in one section per group.
Components.ScrollList {
    id: control

    readonly property int heighCell: mainModel.collection.style.size.height.cell
    // A name is shown whole, a description whole on its two lines: the least
    // widths of their columns. Where the list is wide enough the columns keep
    // their shares of the row; where it is narrower than a row needs, the rows
    // keep that width and the list scrolls sideways, its signs below and
    // beside the rows, never over them.
    readonly property real widthSwitch: switchProbe.implicitWidth
    readonly property real widthRowLeast: 4 + names.widest + 8 + widthDescriptionLeast + widthSwitch
    // A description no wider than the rows' part of the list in sight: a
    // wider one could never be read whole however the list scrolls. In a list
    // too narrow for it on two lines it takes the lines it needs (heightRow).
    readonly property real widthDescriptionLeast: Math.min(descriptions.widest, width - gutterWidth)
    readonly property real widthRow: rowWidth
    readonly property real widthTexts: widthRow - 12 - widthSwitch
    readonly property real widthName: Columns.share(widthTexts, [widthRow * 0.21, widthTexts - widthRow * 0.21],
                                                    [names.widest, widthDescriptionLeast])[0]
    readonly property real widthDescription: widthRow * 0.58
    // Every row as high as the tallest description needs at its column's
    // width: two lines where the list is wide enough for them, more where it
    // is narrower. Rows of one height keep the list's scrolling exact.
    readonly property real heightRow: {
        let tallest = heighCell
        for (let i = 0; i < descriptionLines.count; ++i)
            tallest = Math.max(tallest, descriptionLines.objectAt(i)?.implicitHeight ?? 0)
        return tallest
    }
    // A row whole beside the list's sign of scrolling. The list scrolls
    // sideways itself, as a table in a section does, and widens no panel: a
    // panel made wider would take the list out of its sideways scrolling,
    // narrowing the rows being measured.
    readonly property real leastWidth: leastRowWidth + gutterWidth
    readonly property bool widensPanel: false
    readonly property Item switchProbe: Components.Switch {
        visible: false
    }
    readonly property font fontName: Qt.font({ family: Qt.application.font.family, bold: true,
                                               pointSize: mainModel.collection.style.size.text.label })
    readonly property font fontDescription: Qt.font({ family: Qt.application.font.family,
                                                      pointSize: mainModel.collection.style.size.text.label })

    anchors.fill: parent
    leastRowWidth: widthRowLeast

    Text.Widest {
        id: names

        model: control.model
        role: "name"
        font: control.fontName
    }

    Instantiator {
        id: descriptionLines

        model: control.model
        delegate: Text.Cell {
            required property string description

            visible: false
            width: control.widthTexts - control.widthName
            maximumLineCount: undefined
            text: description
        }
    }

    Text.Widest {
        id: descriptions

        model: control.model
        role: "description"
        twoLines: true
        font: control.fontDescription
    }

    header: MessageSet.Header {
        width: control.widthRow
        height: control.heighCell + 8
        widthDescription: control.widthDescription
        widthName: control.widthName

        onUnselectAll: control.model.unselectAll()
    }

    section.property: "group"
    section.delegate: Component {
        Components.SectionDelegate {
            width: control.widthRow
        }
    }

    delegate: Item {
        id: row

        required property string name
        required property string description
        required property bool selected
        required property int index

        width: control.widthRow
        height: control.heightRow

        Text.Name {
            id: name

            anchors.leftMargin: 4
            width: control.widthName
            font.bold: true
            text: row.name
        }

        Text.Cell {
            height: control.heightRow
            maximumLineCount: undefined
            anchors.left: name.right
            anchors.leftMargin: 8
            anchors.right: switch_.left
            horizontalAlignment: Qt.AlignLeft
            text: row.description
        }

        Components.Switch {
            id: switch_

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: row.selected

            onClicked: {
                control.model.select(row.index)
                // The model may refuse the change: show what it holds.
                checked = Qt.binding(() => row.selected)
            }
        }
    }
}
