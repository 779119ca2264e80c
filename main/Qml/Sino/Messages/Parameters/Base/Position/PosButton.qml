import QtQuick
import "../../../../../Components" as Components

// A fix button of the base position: two lines of text fit its height.
Components.Button {
    id: control

    // Never narrower than its text.
    width: Math.max((parent ? parent.width : 0) * 0.3, implicitWidth)
    height: mainModel.collection.style.size.height.cell * 1.5
    anchors.margins: 2
    verticalPadding: 0
    font.pointSize: modelSize.text.button - 3
}
