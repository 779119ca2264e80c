pragma ComponentBehavior: Bound

import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView

// The modem's parameters on a phone: the ADC readings, the parameter sections
// and the pending changes as tabs, opening on the tab last shown on any
// family's parameters page.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelVelmarModem: modelCollection.receiver.velmarModem
    readonly property var modelParams: modelVelmarModem.params

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        remembered: "receiverParams"

        SwipeView.Item {
            title: qsTr("Information")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/VelmarModem/Adc.qml"
                    props: ({ "model": control.modelParams.adc })
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Parameters")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/VelmarModem/Params/Block.qml"
                    props: ({ "page": control.page, "model": control.modelParams })
                    dynamicHeight: false
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Changes")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/VelmarModem/Changes.qml"
                    props: ({ "model": control.modelParams.changes })
                    dynamicHeight: false
                }
            }
        }
    }

    // The ADC readings are polled only while something drives the modem's
    // model, as the desktop page does; without it they would stand still.
    Components.PageAction {
        page: control.page
        model: control.modelVelmarModem
    }
}
