import QtQuick
import "Toolbar" as Toolbar

Item {
    id: control

    required property var model
    readonly property bool android: Qt.platform.os === "android"
    readonly property int marginHorAndroid: Screen.devicePixelRatio <= 2 ? 4 : 6
    readonly property int marginHor: android ? marginHorAndroid : 10

    // The buttons' widths, hidden ones included, so the group keeps its width
    // whether logging runs or not.
    function widthSum() {
        let sum = 0
        for (const child of children)
            sum += child.width
        return sum
    }

    width: widthSum()
    height: mainModel.collection.style.size.height.pageToolbar

    Toolbar.StartButton {
        id: start
        objectName: "start"
        anchors.left: parent.left
        anchors.leftMargin: control.marginHor
        model: control.model
        enabled: !control.model.active
    }

    Toolbar.StopButton {
        id: stop
        objectName: "stop"
        anchors.left: start.right
        anchors.leftMargin: control.marginHor
        height: control.height * 0.62
        model: control.model
        visible: control.model.active
    }

    Toolbar.CancelButton {
        id: cancel
        objectName: "cancel"
        anchors.left: stop.right
        anchors.leftMargin: control.marginHor
        height: stop.height
        model: control.model
        visible: control.model.active
    }

    Connections {
        target: control.model

        function onErrorOccured(value) {
            mainModel.error(value)
        }
    }
}
