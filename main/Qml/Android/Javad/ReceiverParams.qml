pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView
import "." as Javad

// The receiver's parameters as tabs: measurements with the data links and the
// reset, communication, survey. Every panel polls its own model while this
// page is shown, whichever tab is in front.
Item {
    id: control

    required property int page
    required property var modelJavad
    readonly property var modelCollection: mainModel.collection

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        id: tabs

        readonly property var modelParams: control.modelJavad.params

        remembered: "receiverParams"

        SwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                Javad.Meas {
                    page: control.page
                    modelJavad: control.modelJavad
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Communication")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Javad/ReceiverParams/Communication.qml"
                    props: ({ "page": control.page, "model": tabs.modelParams.connectivity })
                    dynamicHeight: false
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Survey")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Javad/ReceiverParams/Survey.qml"
                    props: ({ "page": control.page, "model": tabs.modelParams.survey })
                    dynamicHeight: false
                }
            }
        }
    }
}
