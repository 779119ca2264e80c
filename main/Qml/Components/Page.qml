import QtQuick
import "." as Components

// A drill-down page: title bar over content loaded by URL; Escape closes it.
Item {
    id: control

    required property string name
    required property var stack
    required property url source
    required property var props

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Escape)
            return
        event.accepted = true
        if (title.isTop())
            stack.pop()
    }

    Component.onCompleted: forceActiveFocus()

    Components.PageTitle {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        name: control.name
        stack: control.stack
    }

    Loader {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Component.onCompleted: setSource(control.source, control.props)
    }
}
