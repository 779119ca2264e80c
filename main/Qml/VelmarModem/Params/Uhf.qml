import QtQuick
import "../../Components/Enum" as Enum
import "../../Components/ExpandedList" as ExpandedList
import "../../Components/Switch" as Switch
import "../../Components/Text" as Text
import "../../Components/TextField" as TextField

// The modem's radio. The receive and transmit frequencies must lie within the
// modem's band: a keystroke outside it says so in the status line, and such a
// text is never committed.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    // The bound as the message shows it: six significant digits, no trailing zeros.
    function boundText(value) {
        return String(Number(Number(value).toPrecision(6)))
    }

    Text.Param {
        id: ser

        anchors.top: parent.top
        param: control.model.ser
    }

    Text.Param {
        id: sRev

        anchors.top: ser.bottom
        param: control.model.sRev
    }

    Enum.Param {
        id: pwr

        anchors.top: sRev.bottom
        model: control.model.pwr
        stack: control.stack
    }

    Enum.Param {
        id: mode

        anchors.top: pwr.bottom
        model: control.model.mode
        stack: control.stack
    }

    Enum.Param {
        id: prt

        anchors.top: mode.bottom
        model: control.model.prt
        stack: control.stack
    }

    Enum.Param {
        id: sbaud

        anchors.top: prt.bottom
        model: control.model.sbaud
        stack: control.stack
    }

    Enum.Param {
        id: baud

        anchors.top: sbaud.bottom
        model: control.model.baud
        stack: control.stack
    }

    TextField.Param {
        id: rx

        anchors.top: baud.bottom
        param: control.model.rx
        valueValidator: DoubleValidator {
            locale: "en_US"
            bottom: Number(control.model.flow.value)
            top: Number(control.model.fupp.value)
        }

        onCheckValid: text => {
            const number = Number(text)
            let message = ""
            if (number > valueValidator.top)
                message = qsTr("Frequency must be no greater than %1 MHz").arg(control.boundText(valueValidator.top))
            else if (number < valueValidator.bottom)
                message = qsTr("Frequency must be no less than %1 MHz").arg(control.boundText(valueValidator.bottom))
            mainModel.error(message)
        }
    }

    TextField.Param {
        id: tx

        anchors.top: rx.bottom
        param: control.model.tx
        valueValidator: rx.valueValidator

        onCheckValid: text => rx.checkValid(text)
    }

    Text.Param {
        id: flow

        anchors.top: tx.bottom
        param: control.model.flow
    }

    Text.Param {
        id: fupp

        anchors.top: flow.bottom
        param: control.model.fupp
    }

    Switch.Param {
        id: supply

        anchors.top: fupp.bottom
        param: control.model.supply
    }
}
