import QtQuick as QtQuick

QtQuick.Text {
    id: control

    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelSize: modelStyle.size
    property int fontShift: 0

    horizontalAlignment: QtQuick.Text.AlignHCenter
    verticalAlignment: QtQuick.Text.AlignVCenter
    font.pointSize: modelSize.text.label + fontShift
    // styleColor is never set, so it stays black: the enabled colour of every text.
    color: enabled ? styleColor : modelStyle.color.disable.primary
    // A text too wide for its box gets smaller, down to the style's smallest
    // size, and breaks only between words: a word cut in two reads as two.
    wrapMode: QtQuick.Text.WordWrap
    fontSizeMode: QtQuick.Text.HorizontalFit
    minimumPointSize: Math.min(font.pointSize, modelSize.text.label, modelSize.text.button)
    maximumLineCount: 2
    elide: QtQuick.Text.ElideRight
    // Device and model strings are shown as they are: markup in them is not
    // rendered, and an image tag in them fetches nothing.
    textFormat: QtQuick.Text.PlainText
}
