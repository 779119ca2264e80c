import QtQuick

// One plotted position; a click asks the model to select it.
Rectangle {
    id: control

    required property var model
    property color pointColor
    property color pointSelectedColor
    property bool pointSelected
    property real pointValueX
    property real pointValueY

    width: pointSelected ? 14 : 6
    height: width
    radius: width
    // The selected marker stays on top of the points around it.
    z: pointSelected ? 1 : 0
    color: pointSelected ? pointSelectedColor : pointColor
    border.width: pointSelected ? 2 : 0
    border.color: mainModel.collection.style.color.general.primary

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: control.model.selectByPos(control.pointColor, control.pointValueX, control.pointValueY)
    }
}
