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

    Components.TabBar {
        id: tabBar

        model: swipeView.contentChildren
        currentIndex: swipeView.currentIndex
    }

    Components.SwipeView {
        id: swipeView

        readonly property var modelVelmar: control.modelCollection.receiver.velmar
        readonly property var pages: control.modelCollection.pages
        // The stored tab is taken first; only the operator's changes are written.
        property bool restored: false

        anchors.top: tabBar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: tabBar.currentIndex

        Component.onCompleted: {
            const stored = pages.receiverParams
            if (stored >= 0 && stored < count)
                setCurrentIndex(stored)
            restored = true
        }

        onCurrentIndexChanged: {
            if (restored && currentIndex >= 0 && pages.receiverParams !== currentIndex)
                pages.receiverParams = currentIndex
        }

        SwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Velmar/ReceiverParams/Meas.qml"
                    props: ({ "page": control.page, "model": swipeView.modelVelmar.meas })
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Ports")
            component: Component {
                ReceiverParams.Ports {
                    page: control.page
                    model: swipeView.modelVelmar.ports
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Parameters")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Velmar/ReceiverParams/Parameters.qml"
                    props: ({ "page": control.page, "model": swipeView.modelVelmar.params })
                    dynamicHeight: false
                }
            }
        }
    }
}
