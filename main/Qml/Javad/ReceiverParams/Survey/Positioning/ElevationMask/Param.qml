import QtQuick
import "../../../../../Components/TextField" as TextField

// An elevation mask in whole degrees from -1 to 90. A number above 90 is named
// on the status line as it is typed and cannot be committed; a commit clears
// the status line.
TextField.Param {
    id: control

    shareValue: 0.2
    valueValidator: IntValidator {
        bottom: -1
        top: 90
    }

    onCheckValid: text => {
        const typed = parseInt(text, 10)
        if ((isNaN(typed) ? 0 : typed) > valueValidator.top)
            mainModel.error(qsTr("Elevation mask must be no greater than 90%1").arg("\u00B0"))
    }

    onValid: mainModel.error("")
}
