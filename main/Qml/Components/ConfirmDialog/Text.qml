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
}
