import QtQuick
import "qrc:/main/Qml/Components/Text" as Text

// Parameter rows whose right-aligned values end at the row's right edge, as
// the receiver summaries show them; more rows than a small container shows.
Column {
    id: control

    property int rows: 20

    Repeater {
        model: control.rows

        Text.Param {
            required property int index

            width: control.width
            param: ({ "name": "Solution " + index, "value": index % 2 ? "0.320" : "RTK float" })
        }
    }
}
