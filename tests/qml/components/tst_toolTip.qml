import QtQuick
import QtTest

// The title's hover tool tip: when it opens, where it sits, what it shows.
Item {
    id: root

    width: 600
    height: 400

    Component {
        id: holderComponent
        Item {}
    }

    TestCase {
        name: "ToolTip"
        when: windowShown

        function makeTitle(props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/Text/Title.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root, { x: 100, y: props.y, width: 200, height: 36 })
            delete props.y
            const title = createTemporaryObject(component, holder, Object.assign({ text: "Mount point" }, props))
            verify(title)
            return title
        }

        function toolTipOf(title) {
            const area = title.children[0]
            for (const child of area.data)
                if (child.delay !== undefined)
                    return child
            fail("no tool tip")
        }

        function leave() {
            mouseMove(root, 590, 390)
        }

        function init() {
            leave()
            const window = root.Window.window
            window.x = 0
            window.y = 0
        }

        function test_toolTipOpensOnlyAfterASecondOfHovering() {
            const title = makeTitle({ y: 300, toolTipHeader: "Mount point", toolTipBody: "Stream name on the caster" })
            const tip = toolTipOf(title)

            mouseMove(title, 50, 10)
            wait(500)
            leave()
            wait(800)
            verify(!tip.visible, "left before the delay")

            mouseMove(title, 50, 10)
            wait(850)
            verify(!tip.visible, "still waiting")
            tryVerify(() => tip.opened, 1000)

            wait(1500)
            verify(tip.opened, "no timeout while the pointer stays")
            leave()
            tryVerify(() => !tip.visible, 1500)
        }

        function test_toolTipClosesWhenBothTextsBecomeEmpty() {
            const title = makeTitle({ y: 300, toolTipHeader: "Mount point", toolTipBody: "" })
            const tip = toolTipOf(title)
            mouseMove(title, 50, 10)
            tryVerify(() => tip.opened, 2000)
            title.toolTipHeader = ""
            tryVerify(() => !tip.visible, 1500)
        }

        function test_toolTipSitsAboveTheTitleUnlessTheScreenTopIsTooClose_data() {
            return [
                { tag: "room above", y: 300, above: true },
                { tag: "at the top of the screen", y: 0, above: false },
            ]
        }

        function test_toolTipSitsAboveTheTitleUnlessTheScreenTopIsTooClose(data) {
            const title = makeTitle({ y: data.y, toolTipHeader: "Base", toolTipBody: "Reference station settings" })
            const tip = toolTipOf(title)
            mouseMove(title, 50, 10)
            tryVerify(() => tip.opened, 2000)
            compare(tip.y, data.above ? -tip.height : title.height)
            compare(tip.x, title.width / 2 - tip.width / 2)
        }

        function test_toolTipShowsTheLinesItHas_data() {
            return [
                { tag: "header and body", header: "Elevation mask", body: "Satellites below it are ignored", lines: 2 },
                { tag: "header only", header: "Elevation mask", body: "", lines: 1 },
                { tag: "body only", header: "", body: "Satellites below it are ignored", lines: 1 },
                { tag: "neither", header: "", body: "", lines: 0 },
            ]
        }

        function test_toolTipShowsTheLinesItHas(data) {
            const title = makeTitle({ y: 300, toolTipHeader: data.header, toolTipBody: data.body })
            const tip = toolTipOf(title)
            mouseMove(title, 50, 10)
            if (data.lines === 0) {
                wait(1500)
                verify(!tip.visible)
                return
            }
            tryVerify(() => tip.opened, 2000)
            const [headerLine, bodyLine] = tip.contentItem.children
            compare(headerLine.height > 0, data.header !== "")
            compare(bodyLine.height > 0, data.body !== "")
            compare(bodyLine.y, headerLine.height)
            compare(tip.contentItem.implicitHeight, headerLine.height + bodyLine.height)
            verify(headerLine.font.bold)
            verify(!bodyLine.font.bold)
            const primary = mainModel.collection.style.color.general.primary
            verify(Qt.colorEqual(headerLine.color, primary))
            verify(Qt.colorEqual(bodyLine.color, primary))
            verify(Qt.colorEqual(tip.background.border.color, primary))
        }
    }
}
