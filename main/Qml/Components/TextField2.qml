import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Ctrls

Ctrls.TextField {
    id: control

    required property var value
    property int fontShift: 0
    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelSize: modelStyle.size
    readonly property var modelColorGeneral: modelStyle.color.general

    function showValue() {
        text = value === undefined || value === null ? "" : String(value)
    }

    implicitHeight: modelSize.height.cell
    font.pointSize: modelSize.text.label + fontShift
    horizontalAlignment: TextInput.AlignRight
    leftPadding: 1
    rightPadding: 4
    Material.accent: modelColorGeneral.primary
    Material.background: modelColorGeneral.background
    Material.containerStyle: Material.Filled

    // An assignment, not a binding: pages put the value back into the text themselves.
    onValueChanged: showValue()

    Component.onCompleted: {
        showValue()
        for (const child of children) {
            if ("fillColor" in child)
                child.fillColor = Material.background
        }
    }
}
