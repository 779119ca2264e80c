pragma ComponentBehavior: Bound
import QtQuick
import "../../../../Components" as Components

// The profiles to open, the open one marked; a click opens a profile and
// closes the page.
Components.Table {
    id: control

    required property var modelProfile
    required property var stack
    readonly property var modelStyle: mainModel.collection.style
    readonly property int heightCell: Math.round(modelStyle.size.height.cell)
    readonly property color colorSelected: modelStyle.color.general.secondary
    readonly property color colorDefault: "transparent"
    // How much larger than the style's label a name is drawn.
    readonly property int fontShift: 3
    readonly property font fontName: Qt.font({ family: Qt.application.font.family,
                                               pointSize: modelStyle.size.text.label + fontShift })
    // A name is a file's: it shows whole on its one line at its own size.
    // Measured over the names offered, not the rows laid out, which follow
    // the list's height.
    columns: Components.ColumnSet {
        rows: control.model
        columns: [{ role: "modelData", share: 1, font: control.fontName }]
    }
    readonly property string curProfile: modelProfile.fileName
    readonly property int curIndex: {
        const names = modelProfile.profiles
        for (let i = 0; i < names.length; ++i) {
            if (names[i] === curProfile)
                return i
        }
        return -1
    }

    clip: true
    model: modelProfile.profiles
    currentIndex: curIndex

    delegate: Rectangle {
        id: row

        required property int index
        required property string modelData

        width: control.rowWidth
        height: control.heightCell
        color: index === control.curIndex ? control.colorSelected : control.colorDefault

        Components.Text {
            anchors.fill: parent
            fontShift: control.fontShift
            text: row.modelData
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                control.modelProfile.open(row.modelData)
                control.stack.pop()
            }
        }
    }
}
