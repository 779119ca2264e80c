import QtQuick
import QtQml.Models
import "." as Components

// A page's panels side by side on it, each column one panel or room left
// empty (null): the columns as wide as the row shares them, `margin.betweenGroups`
// apart, the last one reaching the page's right edge; every panel
// `margin.def` below the page's top and above its bottom. The panels stay
// the page's own children; the row places them. The page, inset by
// `margin.def` in its parent, needs the row's least width and that inset.
Components.PanelRow {
    id: control

    required property Item page
    readonly property var margin: mainModel.collection.style.size.margin
    readonly property real pageLeastWidth: leastWidth + 2 * margin.def
    // Each column's left edge on the page.
    readonly property var lefts: Array.from(panels, (column, index) => widths.slice(0, index).reduce(
        (sum, width) => sum + width + margin.betweenGroups, 0))

    width: page.width
    spacing: 2 * margin.betweenGroups

    readonly property Instantiator places: Instantiator {
        model: control.panels.length

        delegate: QtObject {
            id: place

            required property int index
            readonly property Item panel: control.panels[index] ?? null
            readonly property real left: control.lefts[index] ?? 0
            readonly property list<Binding> geometry: [
                Binding {
                    when: place.panel !== null
                    target: place.panel
                    property: "x"
                    value: place.left
                },
                Binding {
                    when: place.panel !== null
                    target: place.panel
                    property: "width"
                    value: place.index === control.panels.length - 1 ? control.page.width - place.left
                                                                     : control.widths[place.index]
                },
                Binding {
                    when: place.panel !== null
                    target: place.panel
                    property: "y"
                    value: control.margin.def
                },
                Binding {
                    when: place.panel !== null
                    target: place.panel
                    property: "height"
                    value: control.page.height - 2 * control.margin.def
                }
            ]
        }
    }
}
