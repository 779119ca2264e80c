pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView

// The scatter plot of the reported positions. It runs between its own Start
// and Stop, so the page polls nothing.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        SwipeView.Item {
            title: qsTr("Scatter Plot")
            component: Component {
                Components.Block {
                    readonly property var model: control.modelCollection.receiver.javad.tools.scatterPlot

                    source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
                    props: ({ "model": model })
                    dynamicHeight: false
                }
            }
        }
    }
}
