import QtQuick
import QtQuick.Controls

// A control taken from the controls without naming a style, as the stack
// views and what they create are: the style that implements it is the one
// start-up applied, or the platform's when it applied none.
Window {
    visible: true

    Button {
        objectName: "styleProbe"
        text: "probe"
    }
}
