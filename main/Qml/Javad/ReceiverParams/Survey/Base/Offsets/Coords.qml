import QtQuick
import "../../../../../Components/Text" as Text
import "../../../../../Components/TextField" as TextField

// One offset: north, east and height under the group's name.
Item {
    id: control

    required property string subtitle
    required property var coords

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Name {
        id: title

        anchors.top: parent.top
        anchors.verticalCenter: undefined
        width: control.width
        font.bold: true
        // A heading on its own line: it gets smaller rather than widen the block.
        leastAtSmallest: true
        text: control.subtitle
    }

    TextField.Param {
        id: n

        anchors.top: title.bottom
        param: control.coords.north
    }

    TextField.Param {
        id: e

        anchors.top: n.bottom
        param: control.coords.east
    }

    TextField.Param {
        anchors.top: e.bottom
        param: control.coords.height
    }
}
