import QtQuick
import "../../../../Components/TextField" as TextField

// The maximum transmission unit: a whole number from 128 to 16384; a number
// outside the range is named in the status line while it is typed.
TextField.Param {
    id: control

    // The number a typed text stands for: digits with an optional plus sign,
    // where a text without digits ("" or "+") counts as 0.
    function number(text) {
        const digits = text.startsWith("+") ? text.slice(1) : text
        return digits === "" ? 0 : parseInt(digits, 10)
    }

    valueValidator: range

    onCheckValid: text => {
        const typed = number(text)
        if (typed > range.top)
            mainModel.error(qsTr("MTU must be no greater than 16384"))
        else if (typed < range.bottom)
            mainModel.error(qsTr("MTU must be no less than 128"))
    }

    onValid: mainModel.error("")

    IntValidator {
        id: range

        bottom: 128
        top: 16384
    }
}
