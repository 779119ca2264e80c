pragma ComponentBehavior: Bound
import QtQuick
import "Position" as Position

// Latitude, longitude and altitude of a coordinate model; every field writes
// its member alone as soon as its edit is finished.
Item {
    id: control

    required property var model
    required property var stack
    readonly property var lastChild: {
        let last = null
        for (const child of children) {
            if (child.visible)
                last = child
        }
        return last
    }

    height: lastChild ? lastChild.y + lastChild.height : 0

    Position.Geo {
        anchors.top: parent.top
        anchors.topMargin: 4
        model: control.model
        stack: control.stack
    }
}
