import QtQuick
import QtQuick as Q
import "../../../../../Components/Position" as Position
import "../../../../../Components/Text" as Text
import "Coordinate" as Coordinate

// One coordinate of the base position: degrees, minutes, seconds and the
// hemisphere. Each edit of the operator's goes to the model as text at once;
// what the model reports is shown and not written back.
Item {
    id: control

    required property string name
    required property var model
    required property var stack
    required property string inputMaskDegree

    // Writes what a field handed up, then lets the field follow the model again.
    function write(member, item, text) {
        if (control.model[member] !== text)
            control.model[member] = text
        item.param = Qt.binding(() => control.model[member])
    }

    width: parent ? parent.width : 0
    height: mainModel.collection.style.size.height.cell

    Position.Hemisphere {
        id: direction

        leastWidth: 35
        model: control.model.direction
        stack: control.stack
    }

    Coordinate.Second {
        id: second

        anchors.right: direction.left
        param: control.model.seconds
        onParamChanged: control.write("seconds", second, param)
    }

    Coordinate.Minute {
        id: minute

        anchors.right: second.left
        param: control.model.minutes
        onParamChanged: control.write("minutes", minute, param)
    }

    Coordinate.Degree {
        id: degree

        anchors.right: minute.left
        param: control.model.degrees
        inputMask: control.inputMaskDegree
        onParamChanged: control.write("degrees", degree, param)
    }

    // A phone's row leaves the name less room than it needs: it gets smaller
    // rather than breaking inside the word.
    Text.Name {
        id: nameText

        anchors.right: degree.left
        wrapMode: Q.Text.WordWrap
        fontSizeMode: Q.Text.HorizontalFit
        leastAtSmallest: true
        text: control.name
    }
}
