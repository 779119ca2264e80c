import QtQuick
import "../../Components" as Components
import main as App

// The kind of connection over its parameters.
Item {
    id: control

    required property var model

    readonly property bool android: Qt.platform.os == "android"

    function update(connected) {
        type.text = model.currentConnectionType
        params.text = model.currentConnection
        type.color = connected ? "green" : "black"
        type.opacity = connected ? 1 : 0.35
    }

    // As tall as its texts need, where its panel is shorter: the panel then
    // scrolls. The kind takes two fifths of the block, at least its line.
    readonly property real heightNeeded: Math.max(params.implicitHeight / 0.6,
                                                  typeLine + type.bottomPadding + params.implicitHeight)
    // One line of the kind at its size: on a short screen (a laptop's) two
    // fifths of the block are less than that line over its padding, and the
    // line, set at the foot of its box, would rise into the heading.
    readonly property real typeLine: Math.ceil(App.TextMeasure.lineHeight(type.font))

    Components.Text {
        id: type

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: Math.max(parent.height * 0.4, control.typeLine + bottomPadding)
        bottomPadding: control.android ? 2 : 10
        verticalAlignment: Text.AlignBottom
        fontShift: 6
        font.bold: true
    }

    Components.Text {
        id: params

        anchors.top: type.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height - type.height
        verticalAlignment: Text.AlignTop
        opacity: type.opacity
        color: type.color
        fontShift: type.fontShift
        font.bold: type.font.bold
    }
}
