import QtQuick

// The unit mark after a coordinate field, in the default font.
Text {
    id: control

    width: 10
    // The marks stand in a column of their own width, whatever they show.
    readonly property real leastWidth: width
    anchors.right: parent ? parent.right : undefined
    color: enabled ? styleColor : mainModel.collection.style.color.disable.primary
}
