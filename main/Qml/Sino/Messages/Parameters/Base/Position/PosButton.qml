import QtQuick
import "../../../../../Components" as Components
import "../../../../../Components/Least.js" as Least

// A fix button of the base position: two lines of text fit its height.
Components.Button {
    id: control

    // Never narrower than its label shows whole.
    width: Math.max((parent ? parent.width : 0) * 0.3, Least.of(control))
    height: mainModel.collection.style.size.height.cell * 1.5
    anchors.margins: 2
    verticalPadding: 0
    font.pointSize: modelSize.text.button - 3
}
