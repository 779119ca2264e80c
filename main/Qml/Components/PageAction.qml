import QtQuick

// Drives a page's activity model: update() while its page is current and a
// device is connected, idle() when the page is left or the device goes away.
Item {
    id: control

    required property var model
    required property int page

    readonly property var modelMainToolbar: mainModel.collection.mainToolbar
    readonly property bool activePage: modelMainToolbar.lastActivePage === page

    function onCompleted() {
        if (mainModel.isConnected() && activePage)
            activity.update()
    }

    Component.onCompleted: onCompleted()

    // A page dropped while it is shown must not leave its model polling.
    Component.onDestruction: {
        if (activity.polling && typeof model?.idle === "function")
            model.idle()
    }

    QtObject {
        id: activity

        // Between an update() and the next idle(): the model polls for this view.
        property bool polling: false

        function update() {
            polling = true
            control.model.update()
        }

        function idle() {
            polling = false
            control.model.idle()
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (control.activePage)
                activity.update()
        }

        function onDisconnected() {
            activity.idle()
        }
    }

    Connections {
        target: control.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected())
                return
            if (control.modelMainToolbar.lastActivePage === control.page)
                activity.update()
            else if (control.modelMainToolbar.isPreviousPage(control.page))
                activity.idle()
        }
    }
}
