import QtQuick
import "../" as Components

Components.TextField {
    id: control

    signal setValue()

    function changeValue() {
        if (value !== text)
            setValue()
    }

    onEditingFinished: changeValue()
    // A hidden item keeps its focus and never finishes editing: offer the edit
    // here, but only a text the validator and mask accept.
    onVisibleChanged: {
        if (!activeFocus)
            return
        if (acceptableInput)
            changeValue()
        else
            showValue()
    }
}
