pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import "../../../Components" as Components
import "../../../Components/Columns.js" as Columns
import QtQuick.Controls as Ctrls

// One check box per satellite system: a left click shows or hides the system,
// a right click shows it alone. The marks follow the model only.
Item {
    id: control

    required property var model
    readonly property int systemCount: model ? model.count : 0
    readonly property int widthCell: systemCount > 0 ? Math.trunc(width / systemCount) : 0
    // A check box's name is never cut: a cell is at least as wide as its box
    // and a gap, and the row scrolls where the cells do not all fit.
    readonly property int gap: 8
    // Each cell's least width: its check box and a gap.
    readonly property var leasts: {
        void repeater.cells
        const least = []
        for (let i = 0; i < repeater.count; ++i) {
            const cell = repeater.itemAt(i)
            least.push(cell ? cell.least : 0)
        }
        return least
    }
    readonly property real leastRow: leasts.reduce((a, b) => a + b, 0)
    // A row too narrow for every cell pages through them: one whole cell.
    readonly property real leastWidth: Math.max(0, ...leasts)
    // Where every cell fits the row at its least, the cells share it: each
    // its whole-pixel share, or where a name needs more, the room of its box,
    // which the others give up.
    readonly property bool fits: leastRow <= width
    readonly property var widths: wholePixels(Columns.share(leastRow <= systemCount * widthCell ? systemCount * widthCell
                                                                                            : width,
                                                            leasts.map(() => 1), leasts))
    // Where they do not, the row scrolls a page at a time and shows whole
    // cells only: the cells go, in their order, on pages as wide as the row,
    // as many on each as fit at their least (and no narrower than their share
    // of the row), and share its width; a flick
    // comes to rest at a page's start, so no name stands cut at the row's end.
    readonly property var pages: {
        const least = leasts.map(w => Math.max(w, widthCell))
        const widths = [], starts = [0]
        let first = 0, used = 0
        const close = end => {
            const spare = end > first ? Math.max(0, width - used) / (end - first) : 0
            for (let i = first; i < end; ++i)
                widths.push(least[i] + spare)
        }
        for (let i = 0; i < least.length; ++i) {
            if (i > first && used + least[i] > width) {
                close(i)
                starts.push(starts[starts.length - 1] + Math.max(width, used))
                first = i
                used = 0
            }
            used += least[i]
        }
        close(least.length)
        return { widths: wholePixels(widths), starts: starts.map(Math.round) }
    }

    // Widths made whole pixels, each cell's edges rounded where they fall,
    // so that a check box set on a whole pixel of its cell is in its middle.
    function wholePixels(widths: var): var {
        let reach = 0, edge = 0
        return widths.map(w => {
            reach += w
            const next = Math.round(reach)
            const whole = next - edge
            edge = next
            return whole
        })
    }

    Flickable {
        id: flickable

        Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {}

        anchors.fill: parent
        clip: true
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        onMovementEnded: {
            if (control.fits)
                return
            const starts = control.pages.starts
            const nearest = starts.reduce((a, b) => Math.abs(b - contentX) < Math.abs(a - contentX) ? b : a, 0)
            settle.to = Math.max(0, Math.min(nearest, contentWidth - width))
            settle.restart()
        }

        NumberAnimation {
            id: settle

            target: flickable
            property: "contentX"
            duration: 120
            easing.type: Easing.OutQuad
        }

        Row {
            id: row

            height: flickable.height

            Repeater {
                id: repeater

                // Counts the cells made and dropped: the measures above look again.
                property int cells: 0

                model: control.model
                onItemAdded: ++cells
                onItemRemoved: ++cells

                delegate: Item {
                    id: cell

                    required property string name
                    required property color colorSystem
                    required property bool visibleSystem
                    required property int index
                    readonly property real least: checkBox.implicitWidth + control.gap

                    width: (control.fits ? control.widths[index] : control.pages.widths[index]) ?? 0
                    height: row.height

                    // In the middle of its cell, on a whole pixel.
                    Components.CheckBox {
                        id: checkBox

                        x: Math.round((cell.width - width) / 2)
                        anchors.verticalCenter: parent.verticalCenter
                        checked: cell.visibleSystem
                        text: cell.name
                        Material.foreground: cell.colorSystem

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onClicked: mouse => {
                                if (mouse.button === Qt.RightButton)
                                    control.model.setOneVisible(cell.index)
                                else
                                    control.model.setVisible(cell.index)
                            }
                        }
                    }

                    // A system name is the model's text, never markup.
                    Binding {
                        target: checkBox.contentItem
                        property: "textFormat"
                        value: Text.PlainText
                    }
                }
            }
        }
    }
}
