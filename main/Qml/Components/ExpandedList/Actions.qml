import QtQuick

// Root of a section page: update() while the section is open, its page current
// and a device connected; idle() otherwise. The open state lives in the model.
Item {
    id: control

    required property int page
    required property var model

    readonly property var modelMainToolbar: mainModel.collection.mainToolbar
    readonly property bool activePage: modelMainToolbar.lastActivePage === page
    property bool expanded: model?.expanded === true

    clip: true

    onExpandedChanged: {
        if (Boolean(model?.expanded) === expanded)
            return
        model.expanded = expanded
        if (!mainModel.isConnected())
            return
        if (expanded)
            activity.update()
        else
            activity.idle()
    }

    Component.onCompleted: {
        if (mainModel.isConnected() && activePage && expanded)
            activity.update()
    }

    // A section dropped while open (its page reloaded, its row scrolled away)
    // must not leave its model polling.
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
            if (control.activePage && control.expanded)
                activity.update()
        }

        function onDisconnected() {
            activity.idle()
        }
    }

    Connections {
        target: control.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected() || !control.expanded)
                return
            if (control.modelMainToolbar.lastActivePage === control.page)
                activity.update()
            else if (control.modelMainToolbar.isPreviousPage(control.page))
                activity.idle()
        }
    }
}
