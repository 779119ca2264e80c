import QtQuick as QtQuick
import main as App
import "Least.js" as Least

QtQuick.Text {
    id: control

    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelSize: modelStyle.size
    property int fontShift: 0
    // A text that may get as small as `minimumPointSize` before its
    // container has to widen (a heading alone on its line, a name that gets
    // smaller rather than break inside its word) says so: its least width is
    // measured at that size.
    property bool leastAtSmallest: false

    horizontalAlignment: QtQuick.Text.AlignHCenter
    verticalAlignment: QtQuick.Text.AlignVCenter
    font.pointSize: modelSize.text.label + fontShift
    // styleColor is never set, so it stays black: the enabled colour of every text.
    color: enabled ? styleColor : modelStyle.color.disable.primary
    // A text breaks between words: a word cut in two reads as two. One set
    // larger than the style's smallest size gets smaller, down to that size,
    // where one of its words is too wide for its box or its lines are too
    // many for the box's height; one whose words and lines fit wraps between
    // its words at its own size. Only a larger text that runs past its box
    // has its words measured. A word too wide for its box even at the
    // smallest size is cut short with an ellipsis where the text has a line
    // limit; in a text that grows with its lines (no limit: an instruction, a
    // device's long identifier, path or address) it breaks at the line's end
    // instead, as a last resort, rather than run on past the box. A limit
    // reset with `maximumLineCount: undefined` is the item's largest.
    wrapMode: maximumLineCount === 2147483647 ? QtQuick.Text.WrapAtWordBoundaryOrAnywhere
                                              : QtQuick.Text.WordWrap
    fontSizeMode: font.pointSize > minimumPointSize && implicitWidth > width - leftPadding - rightPadding
                  && (implicitHeight > height + 0.5
                      || App.TextMeasure.widestRun(font, text) > width - leftPadding - rightPadding)
                  ? QtQuick.Text.HorizontalFit : QtQuick.Text.FixedSize
    minimumPointSize: Math.min(font.pointSize, Least.smallestSize(modelStyle))
    maximumLineCount: 2
    elide: QtQuick.Text.ElideRight
    // Device and model strings are shown as they are: markup in them is not
    // rendered, and an image tag in them fetches nothing.
    textFormat: QtQuick.Text.PlainText
}
