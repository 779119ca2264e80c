pragma ComponentBehavior: Bound
import QtQuick
import "../Columns.js" as Columns

// How wide one role's texts of a list model are drawn in a font: the room a
// column needs so that none of them breaks. `widest` is the widest whole text
// (a file name, a date, a number: texts that must never break), `widestWord`
// the widest word (a name, which may wrap between its words). Both follow the
// model's rows and the font. The same two in `plainFont` (a row's usual type,
// where `font` is a selected row's larger one): `plainWidest`, `plainWidestWord`.
Instantiator {
    id: control

    required property string role
    required property font font
    property font plainFont: font
    property real widest: 0
    property real widestWord: 0
    property real plainWidest: 0
    property real plainWidestWord: 0
    readonly property FontMetrics metrics: FontMetrics {
        font: control.font
        onFontChanged: Qt.callLater(control.measure)
    }
    readonly property FontMetrics plainMetrics: FontMetrics {
        font: control.plainFont
        onFontChanged: Qt.callLater(control.measure)
    }

    function measureWith(fontMetrics) {
        let whole = 0, word = 0
        for (let i = 0; i < count; ++i) {
            const row = objectAt(i)
            if (!row || row.value === "")
                continue
            // A pixel more: the text item rounds its glyphs' advances its own way.
            whole = Math.max(whole, Math.ceil(fontMetrics.advanceWidth(row.value)) + 1)
            word = Math.max(word, Columns.widestWord(fontMetrics, row.value))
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

    delegate: QtObject {
        required property var model
        readonly property string value: String(model[control.role] ?? "")

        onValueChanged: Qt.callLater(control.measure)
    }

    onObjectAdded: Qt.callLater(measure)
    onObjectRemoved: Qt.callLater(measure)
}
