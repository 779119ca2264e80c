import QtQuick
import "../../Components/Enum" as Enum
import "../../Components/ExpandedList" as ExpandedList
import "../../Components/TextField" as TextField

// The modem's Bluetooth; the pass phrase and the PIN show masked.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Enum.Param {
        id: mode

        anchors.top: parent.top
        model: control.model.mode
        stack: control.stack
    }

    TextField.Param {
        id: passPhrase

        anchors.top: mode.bottom
        shareValue: 0.5
        passwordMode: true
        param: control.model.passPhrase
    }

    TextField.Param {
        id: pin

        anchors.top: passPhrase.bottom
        passwordMode: true
        param: control.model.pin
    }

    TextField.Param {
        anchors.top: pin.bottom
        shareValue: 0.5
        param: control.model.destName
    }
}
