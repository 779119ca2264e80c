import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick.Dialogs
import "../../main/Qml/Components" as Components

// The walk window's third tab: a switch that shows a word, one whose click
// alone shows a field and a row that drills down, a sorting column
// title, a button that drills down without a stack of its own, a dialog as
// wide as the screen, a list too long to walk, a panel partly past the
// window's edge whose drill-down shows a word there, and below the fold a
// row that drills down four pages deep.
StackView {
    id: pages

    component Broken: Text {
        property string word

        width: metrics.advanceWidth(word) + 4
        wrapMode: Text.WrapAnywhere
        text: "xxxxxx " + word
    }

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

    // A page one word on, with a row that drills a level deeper.
    component Level: Column {
        property string word
        property string next
        property var deeper

        Broken {
            word: parent.word
        }

        DrillRow {
            text: parent.next
            stack: pages
            page: parent.deeper
        }
    }

    FontMetrics {
        id: metrics
    }

    QtObject {
        id: sorting

        property int sortedColumn: -1
        property bool up: true

        function sortColumn(column) {
            up = column === sortedColumn ? !up : true
            sortedColumn = column
        }
    }

    initialItem: Flickable {
        contentHeight: column.height
        clip: true

        Column {
            id: column

            width: parent.width

            Switch {
                id: showField
                text: "Show field"
            }

            Broken {
                visible: showField.checked
                word: "Switchword"
            }

            Rectangle {
                property int index: 0
                property var model: sorting

                width: parent.width
                height: 24
                color: "lavender"

                Text {
                    text: "Name"
                }

                TapHandler {
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onSingleTapped: (point, button) => parent.model.sortColumn(button === Qt.RightButton ? -1 : parent.index)
                }
            }

            Broken {
                visible: sorting.sortedColumn === 0 && !sorting.up
                word: "Sortedword"
            }

            // A switch whose click alone shows a field, as its handler
            // tells the page: set without a click, it shows nothing.
            Item {
                id: clickOnly

                property bool shown: false

                width: parent.width
                height: 40

                Switch {
                    text: "Click field"
                    checked: clickOnly.shown
                    onClicked: clickOnly.shown = checked
                }
            }

            Column {
                width: parent.width
                visible: clickOnly.shown

                Broken {
                    word: "Clickfieldword"
                }

                TextField {
                    width: 120
                    placeholderText: "Field"
                }

                // What the click shows offers a page of its own.
                DrillRow {
                    text: "Behind"
                    stack: pages
                    page: wordPage
                    props: ({ "word": "Behindswitchword" })
                }
            }

            Button {
                text: "Open"
                onClicked: buttonDrill.open()

                Components.DrillDown {
                    id: buttonDrill

                    stack: pages
                    page: wordPage
                    props: ({ "word": "Buttonpushword" })
                }
            }

            Rectangle {
                width: parent.width
                height: 24
                color: "mistyrose"

                Text {
                    text: "Wide"
                }

                Dialog {
                    title: "Wide"
                    width: Screen.desktopAvailableWidth
                    height: 60

                    Text {
                        x: 500
                        text: "Past the edge"
                    }
                }
            }

            // A folder dialog, and a popup whose owner is no item: each
            // opened by the walk and closed unanswered.
            Rectangle {
                width: parent.width
                height: 24
                color: "lightcyan"

                Text {
                    text: "Folder"
                }

                FolderDialog {
                    title: "Pick a folder"
                }

                QtObject {
                    property Dialog held: Dialog {
                        title: "Held"
                        width: 200
                        height: 60

                        Broken {
                            word: "Heldpopupword"
                        }
                    }
                }
            }

            ListView {
                width: parent.width
                height: 30
                clip: true
                model: 1000
                delegate: Text {
                    required property int index

                    height: 10
                    font.pixelSize: 8
                    text: "Item " + index
                }
            }

            Flickable {
                width: parent.width
                height: 60
                contentWidth: 800
                clip: true

                StackView {
                    id: edge

                    x: 250
                    width: 500
                    height: 60
                    // In sight as the row stands; its page's word is not.
                    initialItem: DrillRow {
                        width: 80
                        text: "Edge"
                        stack: edge
                        page: edgePage
                    }
                }
            }

            // A page whose text a box cuts in every state: named as the
            // walk pops the page.
            DrillRow {
                text: "Cut page"
                stack: pages
                page: cutPage
            }

            // Two choice rows of one label and page, each to its own model.
            DrillRow {
                text: "Same"
                stack: pages
                page: wordPage
                props: ({ "word": "Firstmodelword", "model": firstModel })
            }

            DrillRow {
                text: "Same"
                stack: pages
                page: wordPage
                props: ({ "word": "Secondmodelword", "model": secondModel })
            }

            Item {
                width: parent.width
                height: 400
            }

            DrillRow {
                text: "Deep"
                stack: pages
                page: level1
            }
        }
    }

    QtObject {
        id: firstModel
    }

    QtObject {
        id: secondModel
    }

    Component {
        id: wordPage

        Item {
            property string word
            property var model

            Broken {
                word: parent.word
            }
        }
    }

    Component {
        id: cutPage

        Item {
            Item {
                width: 40
                height: 20
                clip: true

                Text {
                    text: "Poppedcutword"
                }
            }
        }
    }

    Component {
        id: edgePage

        Item {
            Broken {
                x: 120
                word: "Edgeword"
            }
        }
    }

    Component {
        id: level1

        Level {
            word: "Belowfoldword"
            next: "Level 2"
            deeper: level2
        }
    }

    Component {
        id: level2

        Level {
            word: "Secondlevelword"
            next: "Level 3"
            deeper: level3
        }
    }

    Component {
        id: level3

        Level {
            word: "Thirdlevelword"
            next: "Level 4"
            deeper: level4
        }
    }

    Component {
        id: level4

        Level {
            word: "Fourthlevelword"
            next: "Level 5"
        }
    }
}
