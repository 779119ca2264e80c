import QtQuick
import "../../Components/Enum" as Enum
import "../../Components/TextField" as TextField

// How the receiver records its files: EMM mode, file duration, name prefix
// and name mode.
Item {
    id: control

    required property var stack
    required property var model
    readonly property var lastChild: children.length > 0 ? children[children.length - 1] : null

    width: parent ? parent.width : undefined
    height: lastChild ? lastChild.y + lastChild.height : 0

    Enum.Param {
        id: emmMode

        anchors.top: parent.top
        model: control.model.emmMode
        stack: control.stack
    }

    TextField.Param {
        id: fileDuration

        anchors.top: emmMode.bottom
        param: control.model.fileDuration
        shareValue: 0.2
        valueValidator: IntValidator {
            id: durationValidator

            function error(text: string) {
                mainModel.error(text)
            }

            function checkValid(value) {
                if (value > top)
                    error(qsTr("File duration must be no greater than %1").arg(top))
                else if (value < bottom)
                    error(qsTr("File duration must be no less than %1").arg(bottom))
            }

            function valid() {
                error("")
            }

            bottom: 0
            top: 1440
        }

        onCheckValid: text => durationValidator.checkValid(Number(text))
        onValid: durationValidator.valid()
    }

    TextField.Param {
        id: fnamePrefix

        anchors.top: fileDuration.bottom
        param: control.model.fnamePrefix
    }

    Enum.Param {
        anchors.top: fnamePrefix.bottom
        model: control.model.fnameMode
        stack: control.stack
    }
}
