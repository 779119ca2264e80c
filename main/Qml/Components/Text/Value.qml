import QtQuick
import "." as Text

Text.Cell {
    id: control

    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 2
    horizontalAlignment: Qt.AlignRight
}
