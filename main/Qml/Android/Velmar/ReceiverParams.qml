pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView
import "../../Velmar/ReceiverParams" as ReceiverParams

// The receiver's parameters as tabs: measurements, output ports, parameter
// sections. Every panel polls its own model while this page is shown,
// whichever tab is in front.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        id: tabs

        readonly property var modelVelmar: control.modelCollection.receiver.velmar

        remembered: "receiverParams"

        SwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Velmar/ReceiverParams/Meas.qml"
                    props: ({ "page": control.page, "model": tabs.modelVelmar.meas })
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Ports")
            component: Component {
                ReceiverParams.Ports {
                    page: control.page
                    model: tabs.modelVelmar.ports
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Parameters")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Velmar/ReceiverParams/Parameters.qml"
                    props: ({ "page": control.page, "model": tabs.modelVelmar.params })
                    dynamicHeight: false
                }
            }
        }
    }
}
