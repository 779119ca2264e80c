pragma ComponentBehavior: Bound
import QtQuick
import "../Columns.js" as Columns

// How wide one role's texts of a list model are drawn in a font: the room a
// column needs so that none of them breaks. `widest` is the widest whole text
// (a file name, a date, a number: texts that must never break), `widestWord`
// the widest word (a name, which may wrap between its words). Both follow the
// model's rows and the font. The same two in `plainFont` (a row's usual type,
// where `font` is a selected row's larger one): `plainWidest`, `plainWidestWord`.
//
// A row that comes or changes widens them at once, before the list lays the
// row out, so no frame draws it in a column too narrow for it; they narrow
// again once the model has had its say, as one pass over the rows.
Instantiator {
    id: control

    required property string role
    required property font font
    // The text a row shows for the role's value, where that is not the value itself.
    property var shown: value => value
    property font plainFont: font
    property real widest: 0
    property real widestWord: 0
    property real plainWidest: 0
    property real plainWidestWord: 0
    readonly property FontMetrics metrics: FontMetrics {
        font: control.font
        onFontChanged: control.measure()
    }
    readonly property FontMetrics plainMetrics: FontMetrics {
        font: control.plainFont
        onFontChanged: control.measure()
    }

    // A text's [whole, widest word] width in a font.
    function widthsOf(fontMetrics, value) {
        // A pixel more: the text item rounds its glyphs' advances its own way.
        return value === "" ? [0, 0] : [Math.ceil(fontMetrics.advanceWidth(value)) + 1, Columns.widestWord(fontMetrics, value)]
    }

    function measureWith(fontMetrics) {
        let whole = 0, word = 0
        for (let i = 0; i < count; ++i) {
            const row = objectAt(i)
            if (!row)
                continue
            const [w, v] = widthsOf(fontMetrics, row.value)
            whole = Math.max(whole, w)
            word = Math.max(word, v)
        }
        return [whole, word]
    }

    function measure() {
        const selected = measureWith(metrics)
        const plain = measureWith(plainMetrics)
        widest = selected[0]
        widestWord = selected[1]
        plainWidest = plain[0]
        plainWidestWord = plain[1]
    }

    function grow(value) {
        const selected = widthsOf(metrics, value)
        const plain = widthsOf(plainMetrics, value)
        widest = Math.max(widest, selected[0])
        widestWord = Math.max(widestWord, selected[1])
        plainWidest = Math.max(plainWidest, plain[0])
        plainWidestWord = Math.max(plainWidestWord, plain[1])
    }

    delegate: QtObject {
        required property var model
        readonly property string value: String(control.shown(String(model[control.role] ?? "")))

        onValueChanged: {
            control.grow(value)
            Qt.callLater(control.measure)
        }
    }

    onObjectAdded: (index, object) => control.grow(object.value)
    onObjectRemoved: Qt.callLater(measure)
}
