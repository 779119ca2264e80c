import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Ctrls

Ctrls.Button {
    id: control

    readonly property var modelSize: mainModel.collection.style.size
    property int roundedScale: Material.SmallScale

    implicitHeight: modelSize.height.button
    leftPadding: 2
    rightPadding: 2
    font.capitalization: Font.MixedCase
    font.pointSize: modelSize.text.button
    Material.roundedScale: roundedScale
    Material.elevation: down ? 2 : 0
}
