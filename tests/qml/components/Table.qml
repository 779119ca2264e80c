pragma ComponentBehavior: Bound
import QtQuick
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Text" as Text
import "qrc:/main/Qml/Components/Columns.js" as Columns

// A table as the pages build theirs: the columns share the row in
// proportion to `weights`, none narrower than its widest word.
Column {
    id: control

    required property var model
    required property var weights
    readonly property var widths: Columns.share(width, weights, [names.widestWord, dates.widest])

    Text.Widest {
        id: names

        model: control.model
        role: "name"
        font: Qt.font({ family: Qt.application.font.family, pointSize: mainModel.collection.style.size.text.label })
    }

    Text.Widest {
        id: dates

        model: control.model
        role: "date"
        font: names.font
    }

    Repeater {
        model: control.model

        Row {
            required property string name
            required property string date

            Text.Cell {
                anchors.verticalCenter: undefined
                width: control.widths[0]
                text: parent.name
            }

            Text.Cell {
                anchors.verticalCenter: undefined
                width: control.widths[1]
                text: parent.date
            }
        }
    }
}
