pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import QtQuick.Controls as Ctrls

// The remembered connections under a heading per kind.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required model

    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelColorGeneral: modelStyle.color.general
    readonly property int heightSection: modelStyle.size.height.cell
    readonly property int heightCell: heightSection + 4
    readonly property color colorCell: modelColorGeneral.secondary
    readonly property color colorSection: modelColorGeneral.tertiary

    signal doubleClick()

    clip: true

    // A model that resets instead of inserting or removing rows still leaves a
    // current row: the first when the list fills, else the one nearest the old.
    onCountChanged: {
        if (count > 0 && (currentIndex < 0 || currentIndex >= count))
            currentIndex = Math.min(Math.max(currentIndex, 0), count - 1)
    }

    section.property: "title"
    section.criteria: ViewSection.FullString
    section.delegate: Components.Text {
        id: heading

        required property string section

        width: control.width
        height: control.heightSection
        text: section
        font.bold: true
        fontShift: 2
        color: control.colorSection
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string info

        width: control.width
        height: control.heightCell
        radius: 2
        color: ListView.isCurrentItem ? control.colorCell : "transparent"

        Components.Text {
            id: label

            anchors.fill: parent
            text: row.info
            fontShift: 1
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 0.9
        }

        MouseArea {
            anchors.fill: parent

            onClicked: control.currentIndex = row.index
            onDoubleClicked: control.doubleClick()
        }
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            control.model.update()
        }
    }
}
