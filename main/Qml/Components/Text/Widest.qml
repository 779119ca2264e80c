pragma ComponentBehavior: Bound
import QtQuick
import main as App

// How wide one role's texts of a list model are drawn in a font: the room a
// column needs so that none of them breaks. `widest` is the widest whole text
// (a file name, a date, a number: texts that must never break), or where the
// texts take two lines (`twoLines`) the widest of them on two; `widestWord`
// the widest run no line breaks (a name, which may wrap between its words).
// Both follow the model's rows and the font. The same two in `plainFont` (a
// row's usual type, where `font` is a selected row's larger one):
// `plainWidest`, `plainWidestWord`.
//
// A row that comes or changes widens them at once, before the list lays the
// row out, so no frame draws it in a column too narrow for it; they narrow
// again once the model has had its say, as one pass over the rows.
Instantiator {
    id: control

    required property string role
    required property font font
    property font plainFont: font
    // Whether a value is shown on two lines.
    property bool twoLines: false
    property real widest: 0
    property real widestWord: 0
    property real plainWidest: 0
    property real plainWidestWord: 0

    onFontChanged: measure()
    onPlainFontChanged: measure()

    // A text's [whole, widest run] room in a font.
    function widthsOf(font, value) {
        return [twoLines ? App.TextMeasure.twoLines(font, value) : App.TextMeasure.whole(font, value),
                App.TextMeasure.widestRun(font, value)]
    }

    function measureWith(font) {
        let whole = 0, word = 0
        for (let i = 0; i < count; ++i) {
            const row = objectAt(i)
            if (!row)
                continue
            const [w, v] = widthsOf(font, row.value)
            whole = Math.max(whole, w)
            word = Math.max(word, v)
        }
        return [whole, word]
    }

    function measure() {
        const selected = measureWith(font)
        const plain = measureWith(plainFont)
        widest = selected[0]
        widestWord = selected[1]
        plainWidest = plain[0]
        plainWidestWord = plain[1]
    }

    function grow(value) {
        const selected = widthsOf(font, value)
        const plain = widthsOf(plainFont, value)
        widest = Math.max(widest, selected[0])
        widestWord = Math.max(widestWord, selected[1])
        plainWidest = Math.max(plainWidest, plain[0])
        plainWidestWord = Math.max(plainWidestWord, plain[1])
    }

    delegate: QtObject {
        required property var model
        readonly property string value: String(model[control.role] ?? "")

        onValueChanged: {
            control.grow(value)
            Qt.callLater(control.measure)
        }
    }

    onObjectAdded: (index, object) => control.grow(object.value)
    onObjectRemoved: Qt.callLater(measure)
}
