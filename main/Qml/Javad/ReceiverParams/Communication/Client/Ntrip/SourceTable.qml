import QtQuick
import "../../../../../Components" as Components

// The row that asks the caster for its source table and opens it.
Item {
    id: control

    required property var stack
    required property var model
    required property var modelMountPoint
    readonly property var modelSize: mainModel.collection.style.size

    width: parent ? parent.width : 0
    height: modelSize.height.cell

    Text {
        id: label

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.verticalCenter: arrow.verticalCenter
        // On one line up to the arrow: the box, shifted by its left margin,
        // reaches 2 px under the arrow's edge, its text's padding clear of it.
        anchors.right: arrow.left
        anchors.rightMargin: -anchors.leftMargin
        height: control.height
        text: qsTr("Source Table")
        font.pointSize: control.modelSize.text.label
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    Image {
        id: arrow

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: mainModel.win32() ? 1 : 0
        height: control.height * 0.34
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/assets/right.svg"
        opacity: 0.45
    }

    MouseArea {
        anchors.fill: parent

        onClicked: {
            // A mount point still being edited is written before the table is asked for.
            control.forceActiveFocus()
            control.model.update()
            drillDown.open()
        }
    }

    Components.DrillDown {
        id: drillDown

        stack: control.stack
        name: label.text
        source: "qrc:/main/Qml/Javad/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml"
        sourceProps: ({ "stack": control.stack, "model": control.model, "modelMountPoint": control.modelMountPoint })
    }
}
