import QtQuick

Item {
    id: control

    required property int page
    required property var model
    required property var stack
    required property var modelMainToolbar

    width: parent ? parent.width : 0
    height: childrenRect.height

    Port {
        id: port

        anchors.top: parent.top
        width: parent.width
        page: control.page
        model: control.model.port
        stack: control.stack
        modelMainToolbar: control.modelMainToolbar
    }

    Info {
        id: info

        anchors.top: port.bottom
        anchors.topMargin: 4
        model: control.model.port.info
    }

    Params {
        anchors.top: info.bottom
        anchors.topMargin: 4
        width: parent.width
        page: control.page
        model: control.model.params
        stack: control.stack
    }
}
