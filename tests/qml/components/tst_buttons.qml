import QtQuick
import QtQuick.Controls.Material
import QtTest

// Push buttons, the switch and check box indicators and the progress bar.
Item {
    id: root

    width: 600
    height: 400

    Item {
        id: holder
        width: 400
        height: 100
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        readonly property var style: mainModel.collection.style

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, holder, props || {})
            verify(object, url)
            return object
        }

        function cleanup() {
            holder.enabled = true
            holder.LayoutMirroring.enabled = false
            mainModel.collection.language.selectLanguage(0)
        }

        function test_buttonKeepsTheLetterCaseAndLiftsOnlyWhilePressed() {
            const button = make("Button.qml", { text: "Open port" })
            compare(button.contentItem.text, "Open port")
            compare(button.font.capitalization, Font.MixedCase)
            compare(button.implicitHeight, style.size.height.button)
            compare(button.Material.elevation, 0)
            mousePress(button)
            compare(button.Material.elevation, 2)
            mouseRelease(button)
            compare(button.Material.elevation, 0)
        }

        // An enabled button is framed and filled in the style's colours, a
        // disabled one is a grey plate with a grey label; both as high as laid out.
        function test_buttonLooksEnabledOrDisabled_data() {
            return [
                { tag: "enabled", enabled: true },
                { tag: "disabled", enabled: false },
                { tag: "disabled through its parent", enabled: true, parentEnabled: false },
            ]
        }

        function test_buttonLooksEnabledOrDisabled(data) {
            const colours = style.color
            holder.enabled = data.parentEnabled !== false
            const button = make("Button.qml", { text: "Reset", enabled: data.enabled, width: 120 })
            const on = button.enabled
            compare(on, data.enabled && data.parentEnabled !== false)
            const plate = button.background
            compare(plate.height, button.height)
            compare(button.height, style.size.height.button)
            verify(Qt.colorEqual(plate.color, on ? colours.general.secondary : colours.disable.secondary), String(plate.color))
            compare(plate.border.width > 0, on)
            if (on)
                verify(Qt.colorEqual(plate.border.color, colours.general.tertiary))
            verify(Qt.colorEqual(button.contentItem.color, on ? colours.general.primary : colours.disable.primary),
                   String(button.contentItem.color))
            compare(button.contentItem.text, "Reset")
        }

        // A label wider than its button goes on two lines, split between its
        // words, inside the style's height; one that fits keeps one line.
        function test_buttonLabelWrapsWholeWithinItsHeight_data() {
            return [
                { tag: "fits on one line", text: "Set", width: 120, lines: 1 },
                { tag: "three words, wide", text: "RTCM3 => BT2", width: 140, lines: 1 },
                { tag: "three words, narrow", text: "RTCM3 => BT2", width: 90, lines: 2 },
                { tag: "three words, narrower", text: "RTCM3 => BT2", width: 70, lines: 2 },
                { tag: "two words, narrow", text: "Reset receiver", width: 80, lines: 2 },
            ]
        }

        function test_buttonLabelWrapsWholeWithinItsHeight(data) {
            const button = make("Button.qml", { text: data.text, width: data.width })
            const label = button.contentItem
            waitForRendering(button)
            compare(button.height, style.size.height.button)
            compare(label.lineCount, data.lines)
            verify(!label.truncated, data.text + " is cut short in " + data.width + " px")
            verify(label.contentHeight <= label.height + 0.5, label.contentHeight + " > " + label.height)
            verify(label.y >= 0 && label.y + label.height <= button.height + 0.5)
        }

        // The label's letters stay within its own box, inside the plate: the
        // style's vertical padding is kept where a taller button leaves room
        // for the label's lines, and gives way where it would leave less.
        function test_labelStaysWithinItsBox_data() {
            return [
                { tag: "one line", text: "Compass", width: 110 },
                { tag: "one line, Russian", text: "Отправить", width: 120 },
                { tag: "two lines", text: "Set the position", width: 70, lines: 2 },
                { tag: "a tall button", text: "Connect", width: 200, height: 80, stylePadding: true },
            ]
        }

        function test_labelStaysWithinItsBox(data) {
            const props = { text: data.text, width: data.width }
            if (data.height)
                props.height = data.height
            const button = make("Button.qml", props)
            const label = button.contentItem
            waitForRendering(button)
            compare(label.text, data.text)
            verify(!label.truncated)
            compare(label.lineCount, data.lines ?? 1)
            verify(label.contentHeight <= label.height + 0.5,
                   "letters " + label.contentHeight + " high in a box " + label.height + " high")
            verify(label.y >= 0 && label.y + label.height <= button.height + 0.5)
            compare(label.y + label.height / 2, button.height / 2)
            if (data.stylePadding)
                compare(button.topPadding, button.Material.buttonVerticalPadding)
            compare(button.topPadding, button.bottomPadding)
        }

        function test_sendButtonIsHalfItsParentAndTranslated() {
            const send = make("Button/Send.qml")
            compare(send.width, 200)
            compare(send.text, "Send")
            mainModel.collection.language.selectLanguage(1)
            compare(send.text, "Отправить")
            send.width = 120
            compare(send.width, 120)
        }

        function test_switchHandleShrinksWhilePressed_data() {
            return [
                { tag: "checked", checked: true, pressed: 0.9 },
                { tag: "unchecked", checked: false, pressed: 0.8 },
            ]
        }

        function test_switchHandleShrinksWhilePressed(data) {
            const control = make("Switch.qml", { checked: data.checked })
            const indicator = control.indicator
            const handle = indicator.handle
            compare(handle.width, 24)
            compare(handle.height, 24)
            compare([indicator.width, indicator.height], [48, 26])
            const sizeOf = checked => checked ? indicator.checkedSize : indicator.uncheckedSize
            compare(indicator.checkedSize, handle.checkedSize / handle.largestSize)
            compare(indicator.uncheckedSize, handle.normalSize / handle.largestSize)
            verify(indicator.uncheckedSize < indicator.checkedSize && indicator.checkedSize < 1)
            tryCompare(handle, "scale", sizeOf(data.checked))
            mousePress(control)
            tryCompare(handle, "scale", data.pressed)
            mouseRelease(control)
            compare(control.checked, !data.checked)
            tryCompare(handle, "scale", sizeOf(!data.checked))
        }

        function test_switchHandleColourFollowsState_data() {
            return [
                { tag: "enabled checked", enabled: true, checked: true, colour: "own" },
                { tag: "enabled unchecked", enabled: true, checked: false, colour: "switchUncheckedHandleColor" },
                { tag: "disabled checked", enabled: false, checked: true, colour: "switchDisabledCheckedHandleColor" },
                { tag: "disabled unchecked", enabled: false, checked: false, colour: "switchDisabledUncheckedHandleColor" },
            ]
        }

        function test_switchHandleColourFollowsState(data) {
            const control = make("Switch.qml", { checked: data.checked, switchCheckedHandleColor: "#c03020" })
            holder.enabled = data.enabled
            const expected = data.colour === "own" ? "#c03020" : control.Material[data.colour]
            tryVerify(() => Qt.colorEqual(control.indicator.handle.color, expected), 1000,
                      "handle " + control.indicator.handle.color + ", expected " + expected)
        }

        function test_indicatorIsCentredWithoutTextAndAtTheStartWithText_data() {
            const rows = []
            for (const url of ["Switch.qml", "CheckBox.qml"]) {
                rows.push({ tag: url + " no text", url: url, text: "", mirrored: false, place: "centre" })
                rows.push({ tag: url + " text", url: url, text: "RTS/CTS", mirrored: false, place: "start" })
                rows.push({ tag: url + " text, right to left", url: url, text: "RTS/CTS", mirrored: true, place: "end" })
            }
            return rows
        }

        function test_indicatorIsCentredWithoutTextAndAtTheStartWithText(data) {
            holder.LayoutMirroring.enabled = data.mirrored
            holder.LayoutMirroring.childrenInherit = true
            const control = make(data.url, { text: data.text, width: 300 })
            const indicator = control.indicator
            const expected = {
                centre: control.leftPadding + (control.availableWidth - indicator.width) / 2,
                start: control.leftPadding,
                end: control.width - indicator.width - control.rightPadding,
            }[data.place]
            compare(indicator.x, expected)
            compare(indicator.y, control.topPadding + (control.availableHeight - indicator.height) / 2)
            // Anything that draws or reads the indicator finds its control through it.
            verify(indicator.control === control, data.url + ": the indicator's control is " + indicator.control)
        }

        function test_checkBoxHasNoPaddingAndABoldLabel() {
            const box = make("CheckBox.qml", { text: "GPS" })
            compare([box.leftPadding, box.rightPadding, box.topPadding, box.bottomPadding], [0, 0, 0, 0])
            verify(box.font.bold)
            verify(Qt.colorEqual(box.Material.accentColor, style.color.general.primary))
        }

        function test_progressBarFillsItsShareInTheAccentColour() {
            const bar = make("ProgressBar.qml", { width: 200, height: 25, to: 10, value: 3 })
            const primary = style.color.general.primary
            verify(Qt.colorEqual(bar.contentItem.color, primary))
            compare(bar.contentItem.progress, 0.3)
            compare(bar.background.height, 25)
            const track = bar.background.color
            verify(Qt.colorEqual(Qt.rgba(track.r, track.g, track.b, 1), primary))
            compare(Math.round(track.a * 100), 25)

            const image = grabImage(bar)
            const filled = image.pixel(50, 12)
            const empty = image.pixel(150, 12)
            verify(Qt.colorEqual(filled, primary), "filled part " + filled)
            verify(!Qt.colorEqual(empty, primary), "track " + empty)
        }

        function test_hiddenIndeterminateBarDoesNotAnimate() {
            const bar = make("ProgressBar.qml", { width: 200, height: 25, indeterminate: true })
            verify(bar.contentItem.indeterminate)
            bar.visible = false
            verify(!bar.contentItem.indeterminate)
        }
    }
}
