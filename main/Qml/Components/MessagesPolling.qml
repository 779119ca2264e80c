import QtQuick

// How a Sino receiver's parameter page keeps its models fresh, the desktop's
// panels and the phone's tabs alike: `update` refreshes the measurements, the
// current messages and the parameter sections and (re)starts this timer, which
// re-reads the current messages every 3 s, for the receiver turns some messages
// on by itself. The page is refreshed when it is made or a device connects
// while it shows, and when it comes into sight; leaving it idles the
// measurements and stops the timer, as a disconnection does.
Timer {
    id: control

    required property int page
    required property bool shown
    required property var modelSino

    function update() {
        modelSino.meas.update()
        modelSino.messages.update()
        modelSino.parameters.update()
        // A running timer keeps its phase.
        start()
    }

    interval: 3000
    repeat: true
    onTriggered: modelSino.messages.update()

    Component.onCompleted: {
        if (mainModel.isConnected() && shown)
            update()
    }

    readonly property Connections device: Connections {
        target: mainModel

        function onConnected() {
            if (control.shown)
                control.update()
        }

        function onDisconnected() {
            control.stop()
        }
    }

    readonly property Connections toolbar: Connections {
        target: mainModel.collection.mainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected())
                return
            if (control.shown) {
                control.update()
            } else if (mainModel.collection.mainToolbar.isPreviousPage(control.page)) {
                control.modelSino.meas.idle()
                control.stop()
            }
        }
    }
}
