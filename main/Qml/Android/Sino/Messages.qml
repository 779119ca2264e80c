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
        timerLogging.update()
    }

    anchors.fill: parent
    visible: shown

    Components.MessagesPolling {
        id: timerLogging

        page: control.page
        shown: control.shown
        modelSino: control.modelSino
    }

    Components.TabbedPages {
        remembered: "receiverParams"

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
