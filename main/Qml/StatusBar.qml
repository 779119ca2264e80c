import QtQuick
import QtQuick.Controls.Material

ToolBar {
    id: control

    property string message
    property bool error: false

    readonly property var modelStyle: mainModel.collection.style

    height: modelStyle.size.height.cell
    Material.background: modelStyle.color.general.background

    Text {
        objectName: "statusText"
        anchors.left: parent.left
        anchors.leftMargin: control.modelStyle.size.margin.def
        anchors.verticalCenter: parent.verticalCenter
        font.bold: true
        font.pointSize: control.modelStyle.size.text.label
        color: control.error ? "red" : "blue"
        text: control.message

        MouseArea {
            anchors.fill: parent
            onClicked: control.message = ""
        }
    }
}
