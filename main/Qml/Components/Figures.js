// Figures the interface writes itself (distances, spreads, data sizes, the
// charts' labels), in the locale of the interface language: a decimal point in
// English, a decimal comma in Russian. A binding that calls these depends on
// the language, and writes its figure anew when the operator changes it.
//
// Parameter fields are not written here: the operator types their values and
// the validators and the device read them with a decimal point.

// The locale of the interface language. The device model names it; a model
// that does not has set it as the default locale when its language was chosen.
function locale() {
    const name = mainModel.collection.language?.locale
    return name ? Qt.locale(name) : Qt.locale()
}

// `value` with exactly `decimals` decimals, never grouped: 12.3457 or 12,3457.
function decimal(value, decimals) {
    const shown = locale()
    return Number(value).toFixed(decimals).replace(".", shown.decimalPoint).replace(/^-/, shown.negativeSign)
}

// A number written with either decimal mark ("37.61", "37,61"), with the
// language's; any other text unchanged.
function decimalText(text) {
    const s = String(text)
    if (!/^-?\d+([.,]\d+)?$/.test(s))
        return s
    const shown = locale()
    return s.replace(/[.,]/, shown.decimalPoint).replace(/^-/, shown.negativeSign)
}
