pragma ComponentBehavior: Bound

import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView

// The modem's tools on a phone: its restart under "Additional". The firmware
// upload needs a serial port, which a phone does not offer.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelVelmarModem: modelCollection.receiver.velmarModem
    readonly property var modelTools: modelVelmarModem.tools

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        SwipeView.Item {
            title: qsTr("Additional")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/VelmarModem/Tools/Additional.qml"
                    props: ({ "page": control.page, "model": control.modelTools })
                    dynamicHeight: false
                }
            }
        }
    }

    // Keeps the modem's readings polled while the tools show, as on the
    // desktop, so coming back to the parameters finds them current.
    Components.PageAction {
        page: control.page
        model: control.modelVelmarModem
    }
}
