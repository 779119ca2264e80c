import QtQuick as QtQuick

QtQuick.Text {
    id: control

    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelSize: modelStyle.size
    property int fontShift: 2

    height: 40
    horizontalAlignment: QtQuick.Text.AlignHCenter
    verticalAlignment: QtQuick.Text.AlignVCenter
    font.pointSize: modelSize.text.label + fontShift
    wrapMode: QtQuick.Text.WrapAtWordBoundaryOrAnywhere
    elide: QtQuick.Text.ElideRight
    // Device and model strings are shown as they are: markup in them is not
    // rendered, and an image tag in them fetches nothing.
    textFormat: QtQuick.Text.PlainText
}
