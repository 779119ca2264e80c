pragma ComponentBehavior: Bound

import QtQuick
import "../Components" as Components
import "../Components/SwipeView" as SwipeView
import "../Satellites" as Satellites

// The satellites in view on a phone: the family's table and the sky plot as
// two tabs on the one model of the family connected when the page was made.
// The model is polled while the page shows, whichever tab is current.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelReceiver: modelCollection.receiver
    readonly property var modelSatellites: mainModel.isVelmar() ? modelReceiver.velmar.satellites
                                         : mainModel.isJavad() ? modelReceiver.javad.satellites
                                         : mainModel.isSino() ? modelReceiver.sino.satellites
                                         : undefined

    // The family's table; "undefined" names no document, so for no family
    // the tab stays empty.
    function listSource() {
        if (mainModel.isVelmar())
            return "qrc:/main/Qml/Velmar/Satellites/List.qml"
        if (mainModel.isJavad())
            return "qrc:/main/Qml/Javad/Satellites/List.qml"
        if (mainModel.isSino())
            return "qrc:/main/Qml/Sino/Satellites/List.qml"
        return "undefined"
    }

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        remembered: "satellites"

        SwipeView.Item {
            title: qsTr("Table")
            component: Component {
                Loader {
                    objectName: "satellitesListLoader"

                    Component.onCompleted: setSource(control.listSource(), { "model": control.modelSatellites })
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Skyplot")
            component: Component {
                Satellites.Map {
                    model: control.modelSatellites
                    modelSystems: control.modelReceiver.satellites.systems
                }
            }
        }
    }

    // Without a family there is no model to drive.
    Loader {
        active: control.modelSatellites !== undefined
        sourceComponent: Components.PageAction {
            model: control.modelSatellites
            page: control.page
        }
    }
}
