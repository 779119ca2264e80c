import QtQuick
import QtQuick.Controls
import QtQuick.Window
import "../../main/Qml/Components" as Components

// A window whose faulty texts an operator meets only by going somewhere: in
// its second tab, in a collapsible section once open and in a section inside
// it, with two sections open at once, in the last row of a list longer than
// a hundred rows, on the pages each of two choice rows drills down to, on a
// page a button drills down to, on a page whose trigger lies below the fold,
// three drill-downs deep, on a page that opens partly past the window's
// edge, in a dialog, in a list that shows only once the row around it
// scrolls sideways, in a list at rest inside a row that scrolls it mostly
// out of sight, behind a switch, behind a sorted column and behind a
// connection source's button. A dialog as wide as the screen runs off the
// window, a list is too long to walk, a fourth drill-down lies too deep, and
// two texts are cut short. As it opens, it shows none of this.
Window {
    width: 400
    height: 400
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

    // A row that drills down to a page, as a choice row does.
    component DrillRow: Rectangle {
        id: row

        property alias text: label.text
        property alias stack: drill.stack
        property alias page: drill.page
        property alias props: drill.props

        width: parent ? parent.width : 0
        height: 24
        color: "honeydew"

        Text {
            id: label
        }

        MouseArea {
            anchors.fill: parent
            onClicked: drill.open()
        }

        Components.DrillDown {
            id: drill
        }
    }

    // A page of a drill-down that shows one word broken.
    component WordPage: Item {
        property string word

        Broken {
            word: parent.word
        }
    }

    // A connection source's button: it tells its source, whether that is
    // the one shown, and shows it when clicked.
    component SourceButton: Rectangle {
        id: button

        required property int source
        required property string name
        property bool current: sources.current === source

        signal clicked
        signal showPage

        width: 60
        height: 20
        color: current ? "gold" : "wheat"
        onClicked: sources.current = source

        Text {
            text: button.name
        }

        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    TabBar {
        id: tabs

        width: parent.width

        TabButton { text: "First" }
        TabButton { text: "Second" }
        TabButton { text: "Third" }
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

            // Its word shows only with the section above open as well.
            Item {
                width: parent.width
                height: extra.height + (extra.expanded ? 30 : 0)

                SectionTitle {
                    id: extra
                    text: "Extra"
                }

                Broken {
                    anchors.top: extra.bottom
                    visible: extra.expanded && details.expanded
                    word: "Bothopenword"
                }
            }

            // Two choice rows of one kind, each to its own choices.
            DrillRow {
                text: "More"
                stack: stack
                page: wordPage
                props: ({ "word": "Drillword" })
            }

            DrillRow {
                text: "Other"
                stack: stack
                page: wordPage
                props: ({ "word": "Otherchoiceword" })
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
                height: 90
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

            // The connection sources, each with its panel.
            Item {
                id: sources

                property int current: 0

                width: parent.width
                height: 44

                Row {
                    spacing: 4

                    // A button in a loader of its own, as a source
                    // offered only on some systems.
                    Loader {
                        sourceComponent: SourceButton {
                            source: 0
                            name: "Port"
                        }
                    }

                    SourceButton {
                        source: 1
                        name: "Net"
                    }
                }

                Loader {
                    y: 22
                    sourceComponent: sources.current === 1 ? netPanel : null
                }
            }
        }
    }

    Component {
        id: wordPage

        WordPage {}
    }

    // A source's panel, with a switch that shows a word.
    Component {
        id: netPanel

        Column {
            Broken {
                word: "Sourceword"
            }

            CheckBox {
                id: netOption
                text: "Net option"
            }

            Broken {
                visible: netOption.checked
                word: "Netoptionword"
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

        // A view that scrolls both ways: its word at the far end of a row
        // further down is read whole only when swept sideways down there.
        Flickable {
            x: 100
            y: 110
            width: 100
            height: 60
            contentWidth: 150
            contentHeight: 150
            clip: true

            Text {
                x: 70
                y: 120
                text: "Cornerword"
            }
        }

        // One copy of a text whole, and its twin of the same item type
        // cut by a box: the whole one does not read the cut one.
        Text {
            x: 300
            y: 0
            text: "Twinword"
        }

        Item {
            x: 300
            y: 30
            width: 30
            height: 20
            clip: true

            Text {
                text: "Twinword"
            }
        }

        // A box that cuts its text and that no view scrolls: never read whole.
        Item {
            y: 80
            width: 40
            height: 20
            clip: true

            Text {
                text: "Cutoffword"
            }
        }

        Text {
            y: 60
            width: 60
            elide: Text.ElideRight
            objectName: "meantCut"
            text: "Elided as it means to be"
        }

        // A list whole where the row stands at rest, but mostly past the
        // edge of the little row around it once that scrolls to its end:
        // read at rest, its last row's word is seen whole.
        Flickable {
            x: 200
            y: 200
            width: 180
            height: 120
            contentWidth: 260
            contentHeight: height
            clip: true

            ListView {
                width: 150
                height: 100
                clip: true
                model: 8
                delegate: Item {
                    required property int index

                    width: ListView.view.width
                    height: 30

                    Text {
                        visible: index < 7
                        text: "Line " + index
                    }

                    Broken {
                        visible: index === 7
                        word: "Restword"
                    }
                }
            }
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

    ThirdTab {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: tabs.currentIndex === 2
    }
}
