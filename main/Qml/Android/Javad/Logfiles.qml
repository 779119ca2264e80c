pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView
import "../../Javad/Logfiles" as Logfiles

// The receiver's log files as tabs: the file list, the recording control,
// automatic recording and the current records. The page, its slot boxes and
// the automatic-recording block poll while the page is shown, whichever tab
// is in front.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelLogfile: modelCollection.receiver.javad.logfile

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        remembered: "logfiles"

        SwipeView.Item {
            title: qsTr("Files")
            component: Component {
                Logfiles.ListPanel {
                    model: control.modelLogfile
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Slots")
            component: Component {
                Logfiles.ControlPanel {
                    page: control.page
                    model: control.modelLogfile
                }
            }
        }

        SwipeView.Item {
            title: qsTr("AFRM")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Javad/Logfiles/Afrm.qml"
                    props: ({ "page": control.page, "model": control.modelLogfile.file.afrmData })
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Current Records")
            component: Component {
                Logfiles.Slots {
                    modelLogfile: control.modelLogfile
                }
            }
        }
    }

    Components.PageAction {
        page: control.page
        model: control.modelLogfile
    }
}
