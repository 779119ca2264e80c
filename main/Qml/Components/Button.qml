import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Ctrls
import "." as Components
import main as App
import "Least.js" as Least
import "Elevation" as Elevation

Ctrls.Button {
    id: control

    readonly property var modelSize: mainModel.collection.style.size
    readonly property var modelColor: mainModel.collection.style.color
    property int roundedScale: Material.SmallScale

    implicitHeight: modelSize.height.button
    // The button is drawn as high as it is laid out: the style's insets would
    // leave a thin bar in the middle of its row.
    topInset: 0
    bottomInset: 0
    leftPadding: 2
    rightPadding: 2
    // A label too wide for one line wraps between its words onto a second,
    // which takes the room of the style's top and bottom padding: the button
    // keeps its height and both lines show whole, where the padding would
    // leave room for one and the label would be cut short. A one-line label
    // keeps the style's padding less what would leave its box lower than its
    // line: the style's is meant for a taller button, and a label squeezed
    // into less than a line sets its letters out of its box, where the edge
    // of a list cuts them.
    readonly property bool labelWraps: !!contentItem && contentItem.font !== undefined
                                       && App.TextMeasure.advance(contentItem.font, contentItem.text ?? text) > availableWidth
    verticalPadding: labelWraps ? 0 : Math.max(0, Math.min(Material.buttonVerticalPadding, (height - implicitContentHeight) / 2))
    font.capitalization: Font.MixedCase
    // Where the label must show whole, all its words on the two lines its
    // box holds (a large button that names what it does), the button is as
    // wide as the wider of them, broken where that is narrowest.
    property bool labelWhole: false
    // Else its label wraps between its words: the widest of them whole, in
    // the label's own font where a page sets a label of its own.
    readonly property real leastWidth: labelWhole ? Least.of(contentItem) + leftPadding + rightPadding
                                     : (contentItem && contentItem.font !== undefined
                                        ? App.TextMeasure.widestRun(contentItem.font, contentItem.text ?? text)
                                        : App.TextMeasure.widestRun(font, text)) + leftPadding + rightPadding
    // Its label's widest word at the least size the label gets to: the
    // least width of a button whose width is a share of a row.
    readonly property real leastShrunk: App.TextMeasure.widestRun(Least.smallest(Qt.font({ family: font.family }),
                                                                                 mainModel.collection.style), text)
                                        + leftPadding + rightPadding
    font.pointSize: modelSize.text.button
    Material.roundedScale: roundedScale
    Material.elevation: down ? 2 : 0

    // The label in the style's text colour; a disabled one in its disabled
    // colour, which still reads on the grey plate.
    contentItem: Components.Text {
        text: control.text
        font.pointSize: control.font.pointSize
        font.capitalization: control.font.capitalization
        color: control.enabled ? control.modelColor.general.primary : control.modelColor.disable.primary
    }

    // The style's background, its shadow drawn without offscreen layers (see
    // Components.Elevation).
    background: Rectangle {
        id: background

        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight

        radius: control.Material.roundedScale === Material.FullScale ? height / 2 : control.Material.roundedScale
        // The plate takes the style's fill for texts in the text colour (table
        // heads, marked rows), so it also carries the black or red labels that
        // users put in; the tertiary colour frames it. A disabled button is a
        // grey plate without a frame.
        color: control.enabled ? control.modelColor.general.secondary : control.modelColor.disable.secondary
        border.width: control.enabled ? 2 : 0
        border.color: control.modelColor.general.tertiary

        layer.enabled: shadow.active && !shadow.drawn
        layer.effect: RoundedElevationEffect {
            elevation: control.Material.elevation
            roundedScale: control.background.radius
        }

        Components.Elevation {
            id: shadow

            source: background
            elevation: control.Material.elevation
            active: control.enabled && background.color.a > 0 && !control.flat
        }

        Elevation.Cover {
            shadow: shadow
        }

        Ripple {
            clip: true
            clipRadius: parent.radius
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control
            active: enabled && (control.down || control.visualFocus || control.hovered)
            color: control.flat && control.highlighted ? control.Material.highlightedRippleColor
                                                       : control.Material.rippleColor
        }
    }
}
