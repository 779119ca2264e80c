pragma ComponentBehavior: Bound

import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView
import "../../Sino/Messages" as Messages

// The Sino receiver's parameter page on a phone: measurements, the messages it
// sends now and the parameter sections as tabs. It refreshes its models itself
// when shown and re-reads the current messages every 3 s while it stays shown,
// whichever tab is current: the receiver turns some messages on by itself.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelSino: modelCollection.receiver.sino
    readonly property var modelMessages: modelSino.messages
    readonly property var modelMeas: modelSino.meas
    readonly property var modelParameters: modelSino.parameters
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property bool shown: modelMainToolbar.lastActivePage === page
    readonly property Timer pollTimer: timerLogging
    readonly property bool polling: timerLogging.running

    function update() {
        modelMeas.update()
        modelMessages.update()
        modelParameters.update()
        // A running timer keeps its phase.
        timerLogging.start()
    }

    anchors.fill: parent
    visible: shown

    Component.onCompleted: {
        if (mainModel.isConnected() && shown)
            update()
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (control.shown)
                control.update()
        }

        function onDisconnected() {
            timerLogging.stop()
        }
    }

    Connections {
        target: control.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected())
                return
            if (control.shown) {
                control.update()
            } else if (control.modelMainToolbar.isPreviousPage(control.page)) {
                control.modelMeas.idle()
                timerLogging.stop()
            }
        }
    }

    Timer {
        id: timerLogging

        interval: 3000
        repeat: true
        onTriggered: control.modelMessages.update()
    }

    Components.TabBar {
        id: bar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    Components.SwipeView {
        id: swipe

        readonly property var pages: control.modelCollection.pages
        // The view settles on its first tab while its pages are added; only
        // the operator's choices afterwards are worth remembering.
        property bool restored: false

        width: control.width
        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.bottom: control.bottom
        currentIndex: bar.currentIndex

        onCurrentIndexChanged: {
            if (restored && currentIndex >= 0 && pages.receiverParams !== currentIndex)
                pages.receiverParams = currentIndex
        }

        Component.onCompleted: {
            // Another family's page may have left an index this page lacks.
            const stored = pages.receiverParams
            if (stored >= 0 && stored < count)
                setCurrentIndex(stored)
            restored = true
        }

        SwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Sino/Messages/Meas.qml"
                    props: ({ "model": control.modelMeas })
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Current Messages")
            component: Component {
                Messages.Logging {
                    model: control.modelMessages.logging
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Parameters")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Sino/Messages/Parameters.qml"
                    props: ({ "page": control.page, "modelSino": control.modelSino })
                    dynamicHeight: false
                }
            }
        }
    }
}
