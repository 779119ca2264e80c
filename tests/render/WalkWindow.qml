import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A window whose broken texts an operator meets only by going somewhere:
// in its second tab, in a collapsible section once open, and in the last
// row of a list scrolled to its end. As it opens, it shows none.
Window {
    width: 400
    height: 300
    visible: true

    FontMetrics {
        id: metrics
    }

    // A word set twice in a column a little wider than it, wrapped anywhere:
    // broken once, inside its second copy, which would have fit a line whole.
    component Broken: Text {
        required property string word

        width: metrics.advanceWidth(word) * 1.3
        text: word + " " + word
        wrapMode: Text.WrapAnywhere
    }

    TabBar {
        id: tabs

        width: parent.width

        TabButton { text: "First" }
        TabButton { text: "Second" }
    }

    StackLayout {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: tabs.currentIndex

        Column {
            Rectangle {
                id: title

                property bool expanded: false

                width: parent.width
                height: 30
                color: "lightsteelblue"

                Text {
                    anchors.centerIn: parent
                    text: "Details"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: title.expanded = !title.expanded
                }
            }

            Broken {
                visible: title.expanded
                word: "Sectionword"
            }

            ListView {
                width: parent.width
                height: 120
                clip: true
                model: 40
                delegate: Item {
                    required property int index

                    width: ListView.view.width
                    height: 30

                    Text {
                        visible: index < 39
                        text: "Row " + index
                    }

                    Broken {
                        visible: index === 39
                        word: "Lastrowword"
                    }
                }
            }
        }

        Item {
            Broken {
                word: "Secondtabword"
            }
        }
    }
}
