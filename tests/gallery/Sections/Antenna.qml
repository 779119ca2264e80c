import QtQuick
import "qrc:/main/Qml/Components/ExpandedList" as ExpandedList
import "qrc:/main/Qml/Components/Enum" as Enum
import "qrc:/main/Qml/Components/Text" as Text

// The antenna section of the gallery page.
ExpandedList.Actions {
    id: control

    required property var stack
    required property var antennaType

    height: column.height + 8

    Column {
        id: column

        y: 4
        width: parent.width

        Enum.Param {
            model: control.antennaType
            stack: control.stack
        }

        Text.Param {
            param: { "name": qsTr("Antenna height, m"), "value": "1.532" }
        }
    }
}
