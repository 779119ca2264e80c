import QtQuick
import "Columns.js" as Columns
import "Least.js" as Least

// Items side by side that share the row's width in their proportions, by
// the rule every share of a row follows: each part is its share where the
// row has room for it, and never narrower than it needs; the others share
// what is left. A part is an item the row places (its x and its width), or
// null for room the row leaves empty, which needs none. A button needs its
// label's widest run at the smallest size a label gets to. The row is as
// wide at least as its parts need together, and as high as its tallest.
Item {
    id: control

    // The row's parts, left to right.
    required property var parts
    // Each part's share of the row.
    property var shares: Array.from(parts, () => 1)
    readonly property var leasts: Array.from(parts, part => !part ? 0 : part.leastShrunk ?? Least.of(part))
    readonly property real leastWidth: leasts.reduce((sum, least) => sum + least, 0)
    readonly property var widths: Columns.share(width, shares, leasts)
    // How far each part's middle stands from the row's: a part stands
    // centred on its place, as an anchor centres it, on a whole pixel.
    readonly property var offsets: widths.map((width, i) => widths.slice(0, i).reduce((sum, before) => sum + before, 0)
                                                          + width / 2 - control.width / 2)

    implicitHeight: Math.max(0, ...Array.from(parts, part => part ? part.implicitHeight : 0))

    Instantiator {
        model: control.parts.length

        delegate: QtObject {
            id: slot

            required property int index
            readonly property Item part: control.parts[index] ?? null

            readonly property Binding centre: Binding {
                when: slot.part !== null
                target: slot.part
                property: "anchors.horizontalCenter"
                value: control.horizontalCenter
            }
            readonly property Binding offset: Binding {
                when: slot.part !== null
                target: slot.part
                property: "anchors.horizontalCenterOffset"
                value: control.offsets[slot.index]
            }
            readonly property Binding size: Binding {
                when: slot.part !== null
                target: slot.part
                property: "width"
                value: control.widths[slot.index]
            }
        }
    }
}
