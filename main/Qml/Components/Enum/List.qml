pragma ComponentBehavior: Bound
import QtQuick
import main as App
import "../Least.js" as Least
import "../Text" as Text
import ".." as Components

// The choices of an enumeration; a click writes the choice and closes the page.
Item {
    id: control

    required property var model
    required property var stack
    readonly property var choices: control.model?.aliases ?? control.model?.values ?? []

    function choose(row) {
        const enumModel = control.model
        if (enumModel && enumModel.index !== row) {
            enumModel.index = row
            // `selected` is optional and may be a signal or any method; whatever
            // it does or returns, the page still closes.
            if (typeof enumModel.selected === "function") {
                try {
                    enumModel.selected(row)
                } catch (error) {
                    console.warn("selected(" + row + "):", error)
                }
            }
        }
        control.stack.pop()
    }

    Components.ScrollList {
        id: list

        readonly property var modelStyle: mainModel.collection.style
        readonly property real heightCell: modelStyle.size.height.cell
        readonly property color colorRowSelection: modelStyle.color.general.secondary
        readonly property font fontRow: Qt.font({ family: Qt.application.font.family,
                                                  pointSize: modelStyle.size.text.label })
        // Every choice whole in its row, on two lines at most, beside the
        // scroll indicator: read from the choices, not from the rows laid
        // out, which follow the list's height.
        readonly property real leastWidth: Array.from(control.choices).reduce((least, choice) => Math.max(
            least, App.TextMeasure.twoLines(fontRow, String(choice)) + 2 * Least.padding(fontRow)), 0) + gutterWidth

        anchors.fill: parent
        currentIndex: control.model?.index ?? -1
        model: control.choices

        delegate: Rectangle {
            id: row

            required property int index
            required property var modelData

            width: list.rowWidth
            height: list.heightCell
            color: index === control.model?.index ? list.colorRowSelection : "transparent"

            Text.Cell {
                text: row.modelData
            }

            MouseArea {
                anchors.fill: parent
                onClicked: control.choose(row.index)
            }
        }

        Component.onCompleted: {
            if (currentIndex >= 0 && currentIndex < count)
                positionViewAtIndex(currentIndex, ListView.Contain)
        }
    }
}
