import QtQuick
import "../" as Components

Components.TextField2 {
    id: control

    signal setValue()

    function changeValue() {
        // Loose on purpose: the number 1.5 and the text "1.50" are the same value.
        if (value != text)
            setValue()
    }

    onEditingFinished: changeValue()
    onVisibleChanged: {
        if (!activeFocus)
            return
        if (acceptableInput)
            changeValue()
        else
            showValue()
    }
}
