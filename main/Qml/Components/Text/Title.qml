import QtQuick
import "." as Text

Text.Cell {
    id: control

    property string toolTipHeader
    property string toolTipBody

    font.bold: true
    color: modelStyle.color.general.primary

    Text.ToolTip {
        header: control.toolTipHeader
        body: control.toolTipBody
    }
}
