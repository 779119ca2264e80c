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

    Components.TabBar {
        id: tabBar

        model: swipeView.contentChildren
        currentIndex: swipeView.currentIndex
    }

    Components.SwipeView {
        id: swipeView

        readonly property var modelParams: control.modelJavad.params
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
                    props: ({ "page": control.page, "model": swipeView.modelParams.connectivity })
                    dynamicHeight: false
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Survey")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Javad/ReceiverParams/Survey.qml"
                    props: ({ "page": control.page, "model": swipeView.modelParams.survey })
                    dynamicHeight: false
                }
            }
        }
    }
}
