import QtQuick
import Enums
import "../Components" as Components
import "../Logging/Connection" as Logging
import "Connection" as Connection

// The Connect page on a phone: new, current or last, and recent connections
// as tabs. Before the first connection the tabs that would show nothing are
// left out; every connection puts them back.
Item {
    id: control

    required property int page

    readonly property var modelCollection: mainModel.collection
    readonly property var modelReceiver: modelCollection.receiver
    readonly property bool terminalMode: modelCollection.terminalMode.active

    anchors.fill: parent

    Components.TabBar {
        id: tabs

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    Components.SwipeView {
        id: swipe

        readonly property var modelConnection: control.modelCollection.connection
        readonly property var modelMainToolbar: control.modelCollection.mainToolbar
        readonly property real marginOut: control.modelCollection.style.size.margin.def
        readonly property int maxPages: 3

        function showCurrentConnection() {
            setCurrentIndex(count >= maxPages ? 1 : 0)
        }

        anchors {
            left: parent.left
            right: parent.right
            top: tabs.bottom
            topMargin: 4
            bottom: parent.bottom
        }
        currentIndex: tabs.currentIndex

        Connection.New {
            page: control.page
            modelConnection: swipe.modelConnection
            modelMainToolbar: swipe.modelMainToolbar
            logging: logging_
            marginOut: swipe.marginOut
        }

        Connection.Last {
            id: last

            page: control.page
            modelConnection: swipe.modelConnection
            modelReceiver: control.modelReceiver
            modelMainToolbar: swipe.modelMainToolbar
            logging: logging_
            marginOut: swipe.marginOut
        }

        Connection.Recent {
            id: recent

            model: swipe.modelConnection.recent
            logging: logging_
            marginOut: swipe.marginOut
        }

        Component.onCompleted: {
            if (!modelConnection.currentConnectionType) {
                takeItem(1)
                if (recent.model.count === 0)
                    takeItem(1)
            }
            showCurrentConnection()
        }
    }

    Logging.Message {
        id: logging_

        model: control.modelReceiver.logging
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (swipe.count < swipe.maxPages)
                swipe.insertItem(1, last)
            if (swipe.count < swipe.maxPages)
                swipe.addItem(recent)
            if (control.terminalMode)
                swipe.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            else
                swipe.showCurrentConnection()
        }
    }
}
