import QtQuick

// The unit mark after a coordinate field, in the default font.
Text {
    id: control

    width: 10
    anchors.right: parent ? parent.right : undefined
    color: enabled ? styleColor : mainModel.collection.style.color.disable.primary
}
