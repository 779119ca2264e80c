import QtQuick
import QtQuick.Controls.Material
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The NTRIP source-table page: waiting, the caster's errors or its mount
// points, whichever the model holds; a picked mount point goes into the NTRIP
// client's form through the model's checks. Also opened as the operator does,
// from the client section, over the simulated receiver and its caster.
Item {
    id: root

    width: 480
    height: 900

    Harness {
        id: h
    }

    // A source table as a model may hold it.
    ListModel {
        id: table

        property ListModel error: ListModel {}
    }

    QtObject {
        id: mountPoint

        property string name: "Mount Point"
        property string value: "OLD"
    }

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Item {}
    }

    TestCase {
        name: "SourceTablePage"
        when: windowShown

        readonly property var general: h.style.color.general

        function init() {
            table.clear()
            table.error.clear()
            mountPoint.value = "OLD"
            tryCompare(stack, "busy", false)
            stack.pop(null, StackView.Immediate)
            h.errors = []
        }

        function open(modelMountPoint) {
            stack.push("qrc:/main/Qml/Components/Group/Page.qml", {
                name: "Source Table", stack: stack,
                source: "qrc:/main/Qml/Javad/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml",
                props: { stack: stack, model: table, modelMountPoint: modelMountPoint }
            }, StackView.Immediate)
            const body = Tree.find(stack.currentItem, i => i.showTable !== undefined)
            verify(body)
            return body
        }

        function views(body) {
            return {
                waiting: Tree.find(body, i => i.text === "Waiting ...").visible,
                table: Tree.find(body, i => i.showSelection !== undefined).visible,
                errors: Tree.find(body, i => i.model === table.error).visible,
            }
        }

        function test_exactlyOneViewFollowsTheCounts() {
            const body = open(mountPoint)
            compare(views(body), { waiting: true, table: false, errors: false })
            const waiting = Tree.find(body, i => i.text === "Waiting ...")
            compare(waiting.font.pointSize, h.style.size.text.label + 10)
            verify(waiting.font.bold)
            verify(Qt.colorEqual(waiting.color, general.tertiary))
            compare(waiting.width, body.width)
            compare(waiting.height, body.height)

            table.error.append({ name: "The caster 127.0.0.1:2101 refused the connection" })
            compare(views(body), { waiting: false, table: false, errors: true })
            tryVerify(() => Tree.text(body, "The caster 127.0.0.1:2101 refused the connection") !== null)
            const errorRow = Tree.text(body, "The caster 127.0.0.1:2101 refused the connection")
            compare(errorRow.height, 30)
            compare(errorRow.horizontalAlignment, Text.AlignLeft)

            table.append({ mountPoint: "ALPHA", dataFormat: "RTCM 3.2" })
            compare(views(body), { waiting: false, table: true, errors: false })
            table.clear()
            compare(views(body), { waiting: false, table: false, errors: true })
            table.error.clear()
            compare(views(body), { waiting: true, table: false, errors: false })
        }

        function test_tableLayout() {
            table.append({ mountPoint: "ALPHA", dataFormat: "RTCM 3.2" })
            table.append({ mountPoint: "<b>BRAVO</b> &amp; a mount point name long enough to need a second line and then some more", dataFormat: "CMR+" })
            const body = open(mountPoint)
            const list = Tree.find(body, i => i.showSelection !== undefined)
            compare(list.widthCell, list.width / 2)
            compare(list.heightCell, h.cell)
            const header = list.headerItem
            compare(header.height, h.cell)
            verify(Qt.colorEqual(header.color, general.tertiary))
            const left = Tree.text(header, "Mount Point"), right = Tree.text(header, "Data Format")
            compare(left.width, list.widthCell)
            compare(right.x, list.widthCell)
            verify(left.font.bold)
            compare(left.font.pointSize, h.style.size.text.label + 1)
            // The caster's text shows as it is, markup and all, in two lines at most.
            const longest = Tree.find(list.itemAtIndex(1), i => i.text !== undefined && i.text.startsWith("<b>"))
            compare(longest.textFormat, Text.PlainText)
            compare(longest.width, list.widthCell)
            compare(longest.lineCount, 2)
            verify(longest.truncated)
            // No row is marked when the page opens.
            compare(list.currentIndex, 0)
            verify(Qt.colorEqual(list.itemAtIndex(0).color, "transparent"))
        }

        function test_pickWritesTheMountPointAndCloses_data() {
            return [
                { tag: "into the form", withMountPoint: true, row: 1, written: "BRAVO" },
                { tag: "the one already set, again", withMountPoint: true, row: 0, written: "OLD" },
                { tag: "without a mount point to write", withMountPoint: false, row: 1, written: "OLD" },
            ]
        }

        function test_pickWritesTheMountPointAndCloses(data) {
            table.append({ mountPoint: "OLD", dataFormat: "RTCM 3.2" })
            table.append({ mountPoint: "BRAVO", dataFormat: "CMR+" })
            table.error.append({ name: "hidden while there are rows" })
            let writes = 0
            const counter = () => ++writes
            mountPoint.valueChanged.connect(counter)
            const body = open(data.withMountPoint ? mountPoint : null)
            const list = Tree.find(body, i => i.showSelection !== undefined)
            const row = list.itemAtIndex(data.row)
            mouseClick(row)
            verify(Qt.colorEqual(row.color, general.secondary), "the picked row is marked")
            compare(mountPoint.value, data.written)
            tryCompare(stack, "depth", 1)
            mountPoint.valueChanged.disconnect(counter)
            compare(writes, data.withMountPoint && data.written !== "OLD" ? 1 : 0)
        }

        // As the operator does it: a mount point being typed is written, the
        // caster is asked, its table opens over the sections, and the pick goes
        // through the model to the receiver.
        function test_sourceTableFromTheClientSection() {
            h.connectReceiver(this)
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const block = h.panel(this, ["client"])
            const client = h.section(block, 7)
            const ntrip = h.connectivity.client.ntrip.client
            tryCompare(ntrip.ipAddress, "value", "127.0.0.1") // the simulated caster
            h.type(this, h.field(client, ntrip.mountPoint), "TYPED")
            const row = Tree.find(client, i => i.modelMountPoint !== undefined && i.modelSize !== undefined && i.visible)
            compare(row.height, h.cell)
            const label = Tree.text(row, "Source Table")
            compare(label.x, 2)
            compare(label.width, row.width - Tree.image(row, "right.svg").width)
            mouseClick(row)
            compare(ntrip.mountPoint.value, "TYPED") // before the table was asked
            compare(block.depth, 2)
            const page = block.currentItem
            verify(Tree.text(page, "Source Table"))
            tryVerify(() => ntrip.sourceTable.count > 5)
            tryCompare(block, "busy", false)
            const body = Tree.find(page, i => i.showTable !== undefined)
            tryVerify(() => body.showTable)
            const pick = Tree.text(body, "SIM_MSM4")
            mouseClick(pick)
            tryCompare(block, "depth", 1)
            compare(ntrip.mountPoint.value, "SIM_MSM4")
            compare(h.field(client, ntrip.mountPoint).text, "SIM_MSM4")
            tryVerify(() => h.answers("cl.ntc.mount").slice(-1)[0] === "SIM_MSM4", 20000)
            verify(h.answers("cl.ntc.mount").indexOf("TYPED") >= 0)

            // Opened again: asked anew, nothing marked.
            tryCompare(block, "busy", false)
            mouseClick(row)
            tryCompare(block, "busy", false)
            const again = Tree.find(block.currentItem, i => i.showSelection !== undefined)
            tryVerify(() => again.count > 5)
            verify(!again.showSelection)
            keyClick(Qt.Key_Escape)
            tryCompare(block, "depth", 1)
        }

        // A mount point the model cannot send stays out of the form.
        function test_uncheckedMountPointIsNotWritten() {
            h.connectReceiver(this)
            const ntrip = h.connectivity.client.ntrip.client
            table.append({ mountPoint: "A,B", dataFormat: "RTCM 3.2" })
            const before = ntrip.mountPoint.value
            const body = open(ntrip.mountPoint)
            mouseClick(Tree.find(body, i => i.showSelection !== undefined).itemAtIndex(0))
            compare(ntrip.mountPoint.value, before)
            compare(h.errors.length, 1)
            verify(h.errors[0].indexOf("Mount Point") >= 0, h.errors[0])
        }
    }
}
