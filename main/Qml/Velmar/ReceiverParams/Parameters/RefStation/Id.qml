import QtQuick
import "../../../../Components/TextField" as TextField

// The reference station's identifier, 0 to 4095, written into the model's own
// param as soon as an edit is finished.
TextField.Param {
    id: control

    shareValue: 0.2
    valueValidator: IntValidator {
        id: val

        bottom: 0
        top: 4095

        function checkValid(number) {
            if (number > top) {
                mainModel.error(qsTr("Ref Id must be no greater than 4095"))
                control.outOfBounds()
            } else if (number < bottom) {
                mainModel.error(qsTr("Ref Id must be no less than 0"))
                control.outOfBounds()
            }
        }

        function valid() {
            mainModel.error("")
        }
    }

    onCheckValid: text => val.checkValid(Number(text) | 0)
    onValid: val.valid()
}
