import QtQuick
import "../" as Components
import "../Text" as Text
import "../Least.js" as Least

Item {
    id: control

    required property var param

    signal paramValueChanged(bool checked)

    // The name whole on its two lines beside the switch, and the margins
    // along their line.
    readonly property real leastWidth: Least.drawn(control)

    width: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    Text.Name {
        id: name

        anchors.right: switch_.left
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
