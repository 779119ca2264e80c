import QtQuick
import QtQuick.Controls

// A window whose faulty texts an operator meets only by going somewhere: in
// its second tab, in a collapsible section once open and in a section inside
// it, in the last row of a list longer than a hundred rows, on a page a click
// drills down to, in a dialog, and in a list that shows only once the row
// around it scrolls sideways. As it opens, it shows none.
Window {
    width: 400
    height: 300
    visible: true

    FontMetrics {
        id: metrics
    }

    // A word after a shorter one, in a column a little wider than the word
    // and wrapped anywhere: broken inside the word, though it would fit
    // whole on a line of its own.
    component Broken: Text {
        property string word

        width: metrics.advanceWidth(word) + 4
        wrapMode: Text.WrapAnywhere
        text: "xxxxxx " + word
    }

    // A heading that a click opens and closes.
    component SectionTitle: Rectangle {
        id: title

        property bool expanded: false
        property alias text: label.text

        width: parent.width
        height: 30
        color: "lightsteelblue"

        Text {
            id: label
            anchors.centerIn: parent
        }

        MouseArea {
            anchors.fill: parent
            onClicked: title.expanded = !title.expanded
        }
    }

    TabBar {
        id: tabs

        width: parent.width

        TabButton { text: "First" }
        TabButton { text: "Second" }
    }

    StackView {
        id: stack

        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: tabs.currentIndex === 0

        initialItem: Column {
            Item {
                width: parent.width
                height: details.height + (details.expanded ? inner.height + innerTitle.height : 0)

                SectionTitle {
                    id: details
                    text: "Details"
                }

                Column {
                    anchors.top: details.bottom
                    width: parent.width
                    visible: details.expanded

                    Broken {
                        word: "Sectionword"
                    }

                    Item {
                        id: inner

                        width: parent.width
                        height: innerTitle.height + (innerTitle.expanded ? 30 : 0)

                        SectionTitle {
                            id: innerTitle
                            text: "Inner"
                        }

                        Broken {
                            anchors.top: innerTitle.bottom
                            visible: innerTitle.expanded
                            word: "Innerword"
                        }
                    }
                }
            }

            // A row that drills down to a page of its own.
            Rectangle {
                property var stack: stack

                width: parent.width
                height: 24
                color: "honeydew"

                Text {
                    text: "More"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.stack.push(drillPage)
                }
            }

            // A button that asks in a dialog.
            Rectangle {
                width: parent.width
                height: 24
                color: "mistyrose"

                Text {
                    text: "Ask"
                }

                Popup {
                    width: 300
                    height: 100

                    Broken {
                        word: "Dialogword"
                    }
                }
            }

            ListView {
                width: parent.width
                height: 120
                clip: true
                model: 130
                delegate: Item {
                    required property int index

                    width: ListView.view.width
                    height: 30

                    Text {
                        visible: index < 129
                        text: "Row " + index
                    }

                    Broken {
                        visible: index === 129
                        word: "Lastrowword"
                    }
                }
            }
        }
    }

    Component {
        id: drillPage

        Item {
            Broken {
                word: "Drillword"
            }
        }
    }

    // Its list stands past the right edge of the row: it shows only once the
    // row scrolls sideways.
    Flickable {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: tabs.currentIndex === 1
        contentWidth: 1000
        contentHeight: height
        clip: true

        Broken {
            word: "Secondtabword"
        }

        Text {
            y: 40
            width: 60
            elide: Text.ElideRight
            text: "Elided beyond its box"
        }

        ListView {
            x: 800
            width: 150
            height: 120
            clip: true
            model: 20
            delegate: Item {
                required property int index

                width: ListView.view.width
                height: 30

                Text {
                    visible: index < 19
                    text: "Row " + index
                }

                Broken {
                    visible: index === 19
                    word: "Sidewaysword"
                }
            }
        }
    }
}
