pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import "../../Components" as Components
import "../../Components/SwipeView" as SwipeView
import "../../Velmar/Files" as Files

// The receiver's files as tabs: the file list, the current recording and the
// record parameters. The last two open their choice lists over their own tab
// only, so the tab bar stays in reach.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelFiles: modelCollection.receiver.velmar.files

    anchors.fill: parent
    visible: modelCollection.mainToolbar.lastActivePage === page

    Components.TabbedPages {
        // The index is shared with the Javad log files, which have a fourth
        // tab; one this page lacks opens it on its first.
        remembered: "logfiles"

        SwipeView.Item {
            title: qsTr("Files")
            component: Component {
                Files.ListPanel {
                    model: control.modelFiles.list
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Current")
            component: Component {
                Controls.StackView {
                    id: currentStack

                    clip: true
                    initialItem: Files.Current {
                        stack: currentStack
                        model: control.modelFiles.current
                    }
                }
            }
        }

        SwipeView.Item {
            title: qsTr("Record Parameters")
            component: Component {
                Controls.StackView {
                    id: sessionStack

                    clip: true
                    initialItem: Files.Session {
                        stack: sessionStack
                        model: control.modelFiles.session
                    }
                }
            }
        }
    }

    Components.PageAction {
        page: control.page
        model: control.modelFiles
    }
}
