import QtQuick
import QtQuick.Controls.Material
import QtTest
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Least.js" as Least

// A panel is as wide as the widest row it shows says it must be, or a text
// it shows outside such a row, and names the texts a row could not measure:
// a page whose least width does not measure a text may leave it too little room.
Item {
    id: root

    width: 800
    height: 400

    Components.GroupBox {
        id: group

        title: "Group"
        width: 300
        height: 300

        Column {
            Item {
                readonly property real leastWidth: 120
            }

            Item {
                id: wideRow

                readonly property real leastWidth: 500

                visible: false
            }

            Item {
                id: looseHolder

                Text {
                    id: loose

                    text: "loose words"
                }
            }

            Item {
                visible: false

                Text {
                    text: "hidden"
                }
            }

            // A row that tells its least width but could not measure a text
            // of its own.
            Item {
                readonly property real leastWidth: 80
                readonly property var unmeasured: ["inner"]

                Text {
                    text: "not read: its row speaks for it"
                }
            }
        }
    }

    GroupBox {
        id: untold

        title: "Untold"
        // The row reads the gap from here.
        anchors.left: group.right
        anchors.leftMargin: 10
    }

    Components.PanelRow {
        id: row

        panels: [group, [untold, null]]
    }

    TestCase {
        name: "PanelLeast"
        when: windowShown

        function cleanup() {
            wideRow.visible = false
            looseHolder.visible = true
        }

        function test_aPanelTakesItsWidestShownRow() {
            compare(group.contentLeast, 120)
            compare(group.leastWidth, 120 + group.leftPadding + group.rightPadding)
            wideRow.visible = true
            compare(group.contentLeast, 500, "a row that shows measures the panel again")
        }

        // A text no row speaks for is measured itself, as many lines as it
        // holds: only a row's own unmeasured texts are left to name.
        function test_aTextInNoRowIsMeasured() {
            compare(group.unmeasured, ["inner"])
            loose.text = "loose words that stand on one line wider than any row"
            compare(group.contentLeast, Least.of(loose))
            verify(group.contentLeast > 120)
            looseHolder.visible = false
            compare(group.contentLeast, 120, "a hidden text needs no room")
            loose.text = "loose words"
        }

        function test_aRowOfPanelsNamesWhatItsPanelsDoNotMeasure() {
            compare(row.unmeasured, ["inner", "Untold"])
            compare(row.leastWidth, group.leastWidth + 10)
            untold.visible = false
            compare(row.unmeasured, ["inner"])
            untold.visible = true
        }
    }
}
