pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView

// The scatter plot, the additional tools (receiver reset, distance to last)
// and the firmware loader as tabs. The page always opens on the plot.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelTools: modelCollection.receiver.velmar.tools

    // The firmware loader has reset the receiver to install the new firmware.
    signal resetReceiverOccured()

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    // Heard on every page and tab: the reset and the loader's failures come
    // when the loader finishes, wherever the operator is by then.
    Connections {
        target: control.modelTools.fwLoader

        function onResetReceiverOccured() {
            control.resetReceiverOccured()
        }

        function onError(text) {
            mainModel.error(text)
        }
    }

    Components.TabbedPages {
        SwipeView.Item {
            title: qsTr("Scatter Plot")
            component: Component {
                Components.Block {
                    readonly property var model: control.modelTools.scatterPlot

                    source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
                    props: ({ "model": model })
                    dynamicHeight: false
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Additional")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Velmar/Tools/Additional.qml"
                    props: ({ "page": control.page, "model": control.modelTools })
                    dynamicHeight: false
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Firmware Loader")
            component: Component {
                Components.Block {
                    readonly property var model: control.modelCollection.receiver.velmar.tools.fwLoader

                    source: "qrc:/main/Qml/Velmar/Tools/FwLoader.qml"
                    props: ({ "page": control.page, "model": model })
                }
            }
        }
    }
}
