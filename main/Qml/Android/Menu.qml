import QtQuick
import "../Components" as Components
import "../Components/SwipeView" as SwipeView
import "../Menu/Language" as Language

// The Menu page on a phone: language and about as tabs, and in front of them
// the option table of a Javad receiver from its connection until a receiver
// of another family connects. The tab shown is remembered in the model.
Item {
    id: control

    required property int page

    readonly property var modelCollection: mainModel.collection

    anchors.fill: parent

    Components.TabBar {
        id: tabs

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    Components.SwipeView {
        id: swipe

        readonly property int maxPages: 3
        readonly property var pages: control.modelCollection.pages
        // The view moves through the first tab while its pages are placed:
        // only the tabs shown once the page is built are remembered.
        property bool built: false

        function insertOaf() {
            oaf.active = true
            insertItem(0, oaf)
        }

        function takeOaf() {
            oaf.active = false
            takeItem(0)
        }

        function javad() {
            return mainModel.isJavad()
        }

        anchors {
            left: parent.left
            right: parent.right
            top: tabs.bottom
            topMargin: 4
            bottom: parent.bottom
        }
        currentIndex: tabs.currentIndex

        onCurrentIndexChanged: {
            if (built && pages.menu !== currentIndex)
                pages.menu = currentIndex
        }

        SwipeView.Item {
            title: qsTr("Language")
            component: Component {
                Language.List {
                    model: control.modelCollection.language
                }
            }
        }

        SwipeView.Item {
            title: qsTr("About Program")
            component: Component {
                Components.Block {
                    source: "qrc:/main/Qml/Menu/About/Delegate.qml"
                    props: ({
                        "model": control.modelCollection.about,
                        "modelTerminalMode": control.modelCollection.terminalMode
                    })
                }
            }
        }

        Component.onCompleted: {
            if (javad() && count < maxPages)
                insertOaf()
            if (pages.menu < count)
                setCurrentIndex(pages.menu)
            built = true
        }
    }

    // Made only while its tab is present, so the options are polled only then.
    Loader {
        id: oaf

        readonly property string title: item ? item.title : ""

        active: false
        sourceComponent: SwipeView.Item {
            title: qsTr("Autorization options")
            component: Component {
                Components.Block {
                    id: oafBlock

                    readonly property var model: control.modelCollection.receiver.javad.oaf

                    source: "qrc:/main/Qml/Javad/Menu/Oaf.qml"
                    props: ({ "page": control.page, "model": model })
                    dynamicHeight: false

                    Connections {
                        target: mainModel

                        function onDisconnected() {
                            oafBlock.model.idle()
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            const length = swipe.count
            if (swipe.javad()) {
                if (length < swipe.maxPages)
                    swipe.insertOaf()
            } else if (length === swipe.maxPages) {
                swipe.takeOaf()
            } else if (length > swipe.maxPages) {
                console.warn("Android/Menu: Unexpected error, length = ", length)
            }
        }
    }
}
