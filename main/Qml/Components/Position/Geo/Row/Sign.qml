import QtQuick

// The unit mark after a coordinate field, in the default font.
Text {
    id: control

    // The marks stand in a column of their own width, whatever they show.
    readonly property real leastWidth: 10

    width: leastWidth
    anchors.right: parent ? parent.right : undefined
    color: enabled ? styleColor : mainModel.collection.style.color.disable.primary
}
