import QtQuick
import QtTest

// The styled texts: one font rule, one colour rule, one wrapping rule.
Item {
    id: root

    width: 600
    height: 400

    Item {
        id: holder
        width: 300
        height: 100
    }

    TestCase {
        name: "Texts"
        when: windowShown

        readonly property var style: mainModel.collection.style
        property int shippedLabel: 0

        function initTestCase() {
            shippedLabel = style.size.text.label
        }

        // The sizes below are reckoned from a label size of 12 points,
        // whatever size the style ships with.
        function init() {
            style.size.text.label = 12
        }

        function make(url, props, parent) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, parent || holder, props || {})
            verify(object, url)
            return object
        }

        function cleanup() {
            holder.enabled = true
            style.size.text.label = shippedLabel
        }

        function test_fontAndColourFollowTheType_data() {
            const general = mainModel.collection.style.color.general
            return [
                { tag: "Components.Text", url: "Text.qml", shift: 0, bold: false, kept: null },
                { tag: "Components.Text shifted", url: "Text.qml", props: { fontShift: 10 }, shift: 10, bold: false, kept: null },
                { tag: "Components.Title", url: "Title.qml", props: { name: "GNSS" }, shift: 4, bold: true, kept: general.primary },
                { tag: "Components.Title, own shift replaces its own", url: "Title.qml", props: { name: "GNSS", fontShift: -2 }, shift: -2, bold: true, kept: general.primary },
                { tag: "Text.Cell", url: "Text/Cell.qml", shift: 0, bold: false, kept: null },
                { tag: "Text.Name", url: "Text/Name.qml", shift: 0, bold: false, kept: null },
                { tag: "Text.Value", url: "Text/Value.qml", shift: 0, bold: false, kept: null },
                { tag: "Text.Header", url: "Text/Header.qml", shift: 0, bold: true, kept: general.primary },
                { tag: "Text.Subtitle", url: "Text/Subtitle.qml", shift: 2, bold: true, kept: general.tertiary },
                { tag: "Text.Title", url: "Text/Title.qml", shift: 0, bold: true, kept: general.primary },
                { tag: "Text.Selectable", url: "Text/Selectable.qml", props: { selected: false }, shift: 0, bold: false, kept: "black" },
                { tag: "Text.Selectable selected", url: "Text/Selectable.qml", props: { selected: true }, shift: 2, bold: true, kept: "white" },
                { tag: "Text.Selectable selected, own shift", url: "Text/Selectable.qml", props: { selected: true, fontShift: 1 }, shift: 1, bold: true, kept: "white" },
            ]
        }

        function test_fontAndColourFollowTheType(data) {
            const props = Object.assign({ text: "Elevation mask" }, data.props || {})
            const text = make(data.url, props)
            compare(text.font.pointSize, 12 + data.shift)
            compare(text.font.bold, data.bold)
            const enabledColour = data.kept === null ? "black" : data.kept
            verify(Qt.colorEqual(text.color, enabledColour), "enabled colour " + text.color)

            holder.enabled = false
            const disabledColour = data.kept === null ? style.color.disable.primary : data.kept
            verify(Qt.colorEqual(text.color, disabledColour), "disabled colour " + text.color)

            style.size.text.label = 14
            compare(text.font.pointSize, 14 + data.shift)
        }

        // A subtitle is drawn in the style's tertiary colour whatever its
        // value, light or dark: the maker's style, not ours, decides how it looks.
        function test_subtitleFollowsTheTertiaryColour_data() {
            return [
                { tag: "light tertiary", tertiary: "#e8f0f8" },
                { tag: "dark tertiary", tertiary: "#1e4f7a" },
            ]
        }

        function test_subtitleFollowsTheTertiaryColour(data) {
            const general = style.color.general
            const kept = general.tertiary
            const text = make("Text/Subtitle.qml", { text: "ADC" })
            general.tertiary = data.tertiary
            try {
                verify(Qt.colorEqual(text.color, data.tertiary), "colour " + text.color)
            } finally {
                general.tertiary = kept
            }
        }

        function test_sectionHeaderShowsItsValueAsText_data() {
            return [
                { tag: "text", section: "GPS", shown: "GPS" },
                { tag: "number", section: 7, shown: "7" },
            ]
        }

        function test_sectionHeaderShowsItsValueAsText(data) {
            const header = make("SectionDelegate.qml", { section: data.section })
            const label = header.children[0]
            compare(label.text, data.shown)
            compare(header.implicitWidth, holder.width)
            compare(header.implicitHeight, style.size.height.cell)
            verify(Qt.colorEqual(header.color, style.color.general.secondary))
            verify(label.font.bold)
            holder.enabled = false
            verify(Qt.colorEqual(label.color, style.color.general.primary))
        }

        function test_textWithAWidthWrapsOntoTwoLinesAndElides() {
            const longText = "The antenna reference point height above the mark, measured vertically to the base of the mount"
            const cell = make("Text/Cell.qml", { text: longText, width: 120 })
            compare(cell.lineCount, 2)
            verify(cell.truncated)

            const free = make("Text.qml", { text: longText })
            compare(free.lineCount, 1)
            verify(!free.truncated)
            compare(free.width, free.implicitWidth)
            verify(free.width > 120)
        }

        function test_emptyCellKeepsTheRowHeight() {
            const cell = make("Text/Cell.qml", { text: "" })
            compare(cell.height, style.size.height.cell)
            compare(cell.width, holder.width)
            compare(cell.y + cell.height / 2, holder.height / 2)
        }

        function test_subtitleSitsOnTopOfItsParent() {
            const subtitle = make("Text/Subtitle.qml", { text: "Options" })
            compare(subtitle.y, 0)
            compare(subtitle.height, 1.2 * style.size.height.cell)
            compare(subtitle.width, holder.width)
        }

        function test_selectingARowSwitchesItsCellsAtOnce() {
            const cell = make("Text/Selectable.qml", { text: "log_0417.jps", selected: false })
            const looks = [[false, 12, "black"], [true, 14, "white"], [false, 12, "black"]]
            for (const [selected, size, colour] of looks) {
                cell.selected = selected
                compare(cell.font.bold, selected)
                compare(cell.font.pointSize, size)
                verify(Qt.colorEqual(cell.color, colour))
            }
            compare(cell.height, holder.height)
        }

        function test_nameAndValueKeepTwoPixelsFromTheRowEdges() {
            const name = make("Text/Name.qml", { text: "Port", width: 100 })
            const value = make("Text/Value.qml", { text: "COM3", width: 100 })
            compare(name.x, 2)
            compare(value.x + value.width, holder.width - 2)
            compare(name.effectiveHorizontalAlignment, Text.AlignLeft)
            compare(value.effectiveHorizontalAlignment, Text.AlignRight)
        }

        FontMetrics {
            id: metrics
        }

        // A text too wide for its box gets smaller, down to the style's
        // smallest size, and breaks only between words: never "GLONAS|S".
        function test_aTextTooWideShrinksAndBreaksOnlyBetweenWords_data() {
            return [
                { tag: "a heading's word shrinks into its cell", text: "Messages", shift: 4, fits: 0.95, lines: 1, cut: false },
                { tag: "a label-size word shrinks into its cell", text: "Messages", shift: 0, fits: 0.9, lines: 1, cut: false },
                { tag: "a word a point below the label shrinks too", text: "Messages", shift: -1, fits: 0.9, lines: 1, cut: false },
                { tag: "two words wrap between them", text: "Base Rover", shift: 0, fits: 1.2, lines: 2, cut: false },
                { tag: "a heading's words that fit wrap at its own size", url: "Text.qml", text: "Base Rover", shift: 4, fits: 1.2, lines: 2, cut: false, kept: true },
                { tag: "a word wider than the cell at the smallest size is cut, not broken", text: "GLONASS", shift: 0, fits: 0.5, lines: 1, cut: true },
            ]
        }

        function test_aTextTooWideShrinksAndBreaksOnlyBetweenWords(data) {
            metrics.font = Qt.font({ family: Qt.application.font.family, pointSize: 12 + data.shift })
            const widest = Math.max(...data.text.split(" ").map(word => metrics.advanceWidth(word)))
            const cell = make(data.url || "Text/Cell.qml", { text: data.text, fontShift: data.shift, width: Math.floor(widest * data.fits) })
            // A text that shrinks is laid out again at its new size.
            tryCompare(cell, "truncated", data.cut)
            compare(cell.lineCount, data.lines)
            if (!data.cut)
                verify(cell.contentWidth <= cell.width + 0.5, "within its cell: " + cell.contentWidth + " of " + cell.width)
            // Never below the style's smallest text size, two points below
            // the label's: the size a table's titles get down to.
            compare(cell.minimumPointSize, 10)
            if (!data.cut)
                verify(cell.fontInfo.pointSize >= 10 - 0.25, "at " + cell.fontInfo.pointSize)
            if (data.kept)
                compare(cell.fontSizeMode, Text.FixedSize)
        }


        // A text without a line limit grows with its lines: a word too wide
        // for its box even at the smallest size breaks at the line's end
        // rather than run on past the box, while a text whose words fit
        // wraps between them exactly as it does without that last resort.
        function test_aGrowingTextBreaksOnlyAWordTooWideForItsBox_data() {
            return [
                { tag: "a device's identifier wider than its box", words: ["Port", "VELMAR_RECEIVER_0123456789ABCDEF"], fits: 0.6, broken: true },
                { tag: "a larger identifier, too wide also at the smallest size", words: ["Port", "VELMAR_RECEIVER_0123456789ABCDEF"], shift: 2, fits: 0.6, broken: true },
                { tag: "an instruction whose words fit", words: ["Hold", "the", "button", "until", "the", "light", "turns", "green"], fits: 1.3, broken: false },
                { tag: "a larger instruction whose words fit", words: ["Upload", "the", "firmware", "again"], shift: 2, fits: 1.1, broken: false },
            ]
        }

        function test_aGrowingTextBreaksOnlyAWordTooWideForItsBox(data) {
            const shift = data.shift || 0
            metrics.font = Qt.font({ family: Qt.application.font.family, pointSize: 12 + shift })
            const widest = Math.max(...data.words.map(word => metrics.advanceWidth(word)))
            const props = { text: data.words.join(" "), fontShift: shift, width: Math.floor(widest * data.fits) }
            const text = make("Text.qml", props)
            text.maximumLineCount = undefined
            // The same text kept to breaks between words.
            const wordWrapped = make("Text.qml", props)
            wordWrapped.maximumLineCount = undefined
            wordWrapped.wrapMode = Text.WordWrap
            tryVerify(() => text.lineCount > 1, 1000, "wrapped: " + text.lineCount + " lines")
            verify(!text.truncated, "whole")
            compare(text.height, text.implicitHeight)
            verify(text.contentWidth <= text.width + 0.5, "within its box: " + text.contentWidth + " of " + text.width)
            if (data.broken) {
                // Only the word too wide breaks, and at the smallest size.
                fuzzyCompare(text.fontInfo.pointSize, 10, 0.25)
                verify(text.lineCount > wordWrapped.lineCount, text.lineCount + " lines, " + wordWrapped.lineCount + " unbroken")
            } else {
                compare(text.lineCount, wordWrapped.lineCount)
                compare(text.contentWidth, wordWrapped.contentWidth)
                compare(text.contentHeight, wordWrapped.contentHeight)
                compare(text.fontInfo.pointSize, wordWrapped.fontInfo.pointSize)
            }
        }

        // Titles of neighbouring columns stand edge to edge: however narrow
        // the columns, their letters keep a space of their type apart and no
        // title breaks inside a word, also after the style's size changes.
        // The runner draws as the program does: a text and its bold resolve
        // to the bundled font, not to whatever this machine offers.
        function test_textsDrawWithTheBundledFont() {
            const plain = make("Text.qml", { text: "Offset, s" })
            const bold = make("Text.qml", { text: "Offset, s", "font.bold": true })
            compare(plain.fontInfo.family, "Liberation Sans")
            compare(bold.fontInfo.family, "Liberation Sans")
            verify(bold.fontInfo.bold)
            verify(!plain.fontInfo.bold)
        }

        function test_columnTitlesKeepASpaceApart_data() {
            return [
                { tag: "wide columns", width: 120, label: 12 },
                { tag: "columns narrower than the titles", width: 64, label: 12 },
                { tag: "narrow columns after a larger size", width: 96, label: 14 },
            ]
        }

        function test_columnTitlesKeepASpaceApart(data) {
            const first = make("Text/ColumnTitle.qml", { text: "Period, s", width: data.width })
            const second = make("Text/ColumnTitle.qml", { text: "Offset, s", x: data.width, width: data.width })
            style.size.text.label = data.label
            metrics.font = first.font
            const space = metrics.advanceWidth(" ")
            // Where a centred title's letters run.
            const letters = title => {
                const free = title.width - title.leftPadding - title.rightPadding - title.contentWidth
                const left = title.x + title.leftPadding + free / 2
                return { left: left, right: left + title.contentWidth }
            }
            tryVerify(() => letters(second).left - letters(first).right >= space - 0.01, 2000,
                      "apart " + (letters(second).left - letters(first).right) + ", a space " + space)
            for (const title of [first, second]) {
                verify(letters(title).left >= title.x, title.text + " within its column")
                verify(letters(title).right <= title.x + title.width, title.text + " within its column")
                verify(!title.truncated, title.text)
                verify(title.lineCount <= 2, title.text)
            }
        }
    }
}
