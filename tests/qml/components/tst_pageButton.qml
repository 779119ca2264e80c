import QtQuick
import QtTest

// The square icon button of the page toolbars: size, colours by state and icon rules.
Item {
    id: root

    width: 400
    height: 300

    Item {
        id: toolbar
        width: 300
        height: 40
    }

    TestCase {
        name: "PageButton"
        when: windowShown

        readonly property var style: mainModel.collection.style

        function makeButton(props) {
            const component = Qt.createComponent("qrc:/main/Qml/Toolbar/PageButton.qml")
            compare(component.status, Component.Ready, component.errorString())
            const button = createTemporaryObject(component, toolbar, Object.assign({
                x: 10,
                srcUp: "qrc:/assets/eraseU.svg",
                srcFocus: "qrc:/assets/eraseF.svg",
            }, props || {}))
            verify(button)
            return button
        }

        function icon(button) {
            return String(button.children[0].source).replace("qrc:/assets/", "")
        }

        function leave() {
            mouseMove(root, 390, 290)
        }

        function init() {
            leave()
            toolbar.enabled = true
        }

        function test_buttonIsASquareInsetIconCentredInItsBar() {
            const button = makeButton({ srcUp: "qrc:/assets/deleteU.svg", srcFocus: "qrc:/assets/deleteF.svg" })
            compare([button.width, button.height], [32, 32])
            compare(button.y, 4)
            const image = button.children[0]
            compare([image.x, image.y, image.width, image.height], [3, 3, 26, 26])
            compare(image.status, Image.Ready)
        }

        function test_colourFollowsTheState_data() {
            const general = mainModel.collection.style.color.general
            const disable = mainModel.collection.style.color.disable
            return [
                { tag: "enabled", enabled: true, pressed: false, fill: general.tertiary, border: general.secondary },
                { tag: "enabled, pressed look unused", enabled: true, pressed: true, fill: general.tertiary, border: general.secondary },
                { tag: "disabled", enabled: false, pressed: false, fill: disable.secondary, border: disable.primary },
                { tag: "disabled, pressed look", enabled: false, pressed: true, fill: general.secondary, border: general.tertiary },
            ]
        }

        function test_colourFollowsTheState(data) {
            const button = makeButton({ disableAsPressed: data.pressed })
            toolbar.enabled = data.enabled
            verify(Qt.colorEqual(button.color, data.fill), "fill " + button.color)
            verify(Qt.colorEqual(button.border.color, data.border), "border " + button.border.color)
            compare(button.border.width, 2)
        }

        function test_clicksReachOnlyAnEnabledButton() {
            const button = makeButton()
            const clicks = createTemporaryObject(signalSpyComponent, root, { target: button, signalName: "clicked" })
            mouseClick(button)
            compare(clicks.count, 1)
            mouseClick(button, 10, 10, Qt.RightButton)
            compare(clicks.count, 1)
            toolbar.enabled = false
            mouseClick(button)
            compare(clicks.count, 1)
        }

        // Each step: an action, then the icon expected after it.
        function test_iconFollowsPointerStateAndIconChanges_data() {
            return [
                { tag: "hover and leave", props: {}, steps: [["enter", "eraseF.svg"], ["leave", "eraseU.svg"]] },
                { tag: "disable shows the disabled icon", props: { srcDisable: "qrc:/assets/eraseX.svg" },
                  steps: [["disable", "eraseX.svg"], ["enter", "eraseX.svg"], ["enable", "eraseU.svg"]] },
                { tag: "disable without a disabled icon keeps the hover icon", props: {},
                  steps: [["enter", "eraseF.svg"], ["disable", "eraseF.svg"], ["leave", "eraseF.svg"], ["enable", "eraseF.svg"]] },
                { tag: "new icons while hovered, normal first", props: {},
                  steps: [["enter", "eraseF.svg"], ["srcUp logA", "eraseF.svg"], ["srcFocus logF", "logF.svg"], ["leave", "logA.svg"]] },
                { tag: "new icons while hovered, hover first", props: {},
                  steps: [["enter", "eraseF.svg"], ["srcFocus logF", "logF.svg"], ["srcUp logA", "logF.svg"], ["leave", "logA.svg"]] },
                { tag: "normal icon followed until a rule sets one", props: {}, steps: [["srcUp logU", "logU.svg"]] },
                { tag: "disabled icon changed while disabled", props: { srcDisable: "qrc:/assets/eraseX.svg" },
                  steps: [["disable", "eraseX.svg"], ["srcDisable logX", "logX.svg"], ["srcUp logU", "logX.svg"], ["enable", "logU.svg"]] },
                { tag: "disabled icon removed while disabled", props: { srcDisable: "qrc:/assets/eraseX.svg" },
                  steps: [["disable", "eraseX.svg"], ["srcDisable ", "eraseU.svg"]] },
            ]
        }

        function test_iconFollowsPointerStateAndIconChanges(data) {
            const button = makeButton(data.props)
            compare(icon(button), "eraseU.svg")
            for (const [action, expected] of data.steps) {
                if (action === "enter")
                    mouseMove(button, 16, 16)
                else if (action === "leave")
                    leave()
                else if (action === "disable" || action === "enable")
                    toolbar.enabled = action === "enable"
                else {
                    const [property, name] = action.split(" ")
                    button[property] = name === "" ? "" : "qrc:/assets/" + name + ".svg"
                }
                compare(icon(button), expected, action)
            }
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }
    }
}
