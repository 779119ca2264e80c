import QtQuick
import "../" as Components
import "../Text" as Text
import "../Least.js" as Least

Item {
    id: control

    required property var param

    signal paramValueChanged(bool checked)

    // The name wraps between its runs beside the switch, with the margins
    // along their line.
    readonly property real leastWidth: Least.drawn(control)

    width: parent ? parent.width : 0
    height: Math.max(name.height, switch_.height)

    Text.Name {
        id: name

        anchors.right: switch_.left
        height: implicitHeight
        maximumLineCount: undefined
        text: control.param.name ?? ""
    }

    Components.Switch {
        id: switch_

        anchors.right: parent.right
        anchors.verticalCenter: name.verticalCenter
        checked: Boolean(control.param.value)

        onCheckedChanged: {
            if (checked === control.param.value)
                return
            // Reflect.set: a plain assignment site that has written a literal
            // param notifies a model param's change twice on its next write.
            Reflect.set(control.param, "value", checked)
            control.paramValueChanged(control.param.value)
        }
    }
}
