import QtQuick
import "." as Text

Text.Cell {
    id: control

    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 2
    horizontalAlignment: Qt.AlignLeft
}
