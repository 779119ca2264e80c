import QtQuick
import "qrc:/main/Qml/Components/ExpandedList" as ExpandedList

// An open section of parameter rows with right-aligned values.
ExpandedList.Actions {
    id: control

    height: rows.height

    ValueRows {
        id: rows

        width: control.width
    }
}
