import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Ctrls

Ctrls.TextField {
    id: control

    required property string value
    property int fontShift: 0
    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelSize: modelStyle.size
    readonly property var modelColorGeneral: modelStyle.color.general

    // Shows the value again and follows it from here on.
    function showValue() {
        text = Qt.binding(() => control.value)
    }

    text: value
    implicitHeight: modelSize.height.cell
    font.pointSize: modelSize.text.label + fontShift
    horizontalAlignment: TextInput.AlignRight
    leftPadding: 1
    rightPadding: 4
    Material.accent: modelColorGeneral.primary
    Material.background: modelColorGeneral.background
    Material.containerStyle: Material.Filled

    Component.onCompleted: {
        for (const child of children) {
            if ("fillColor" in child)
                child.fillColor = Material.background
        }
    }
}
