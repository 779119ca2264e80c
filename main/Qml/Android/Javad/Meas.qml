import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "../../Javad/ReceiverParams" as ReceiverParams

// The position solution over the receiver's data links, with the receiver's
// reset at the foot of the tab where a thumb reaches it.
Item {
    id: control

    required property int page
    required property var modelJavad

    anchors.fill: parent

    Components.Block {
        id: meas

        anchors.top: parent.top
        anchors.bottom: dataLink.visible ? dataLink.top : reset.top
        anchors.bottomMargin: 2
        width: parent.width
        source: "qrc:/main/Qml/Javad/ReceiverParams/Meas.qml"
        props: ({ "page": control.page, "model": control.modelJavad.meas })
    }

    // Built while hidden too: the table's own polling is what brings the first link.
    Item {
        id: dataLink

        readonly property var model: control.modelJavad.dataLink

        anchors.left: parent.left
        anchors.bottom: reset.top
        width: parent.width
        height: (control.height - reset.height) * 0.35
        visible: model.count > 0

        Text.Subtitle {
            id: subtitle

            height: modelSize.height.cell
            text: qsTr("Data Link")
        }

        ReceiverParams.DataLink {
            anchors.top: subtitle.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            page: control.page
            model: dataLink.model
        }
    }

    // Reaches past the tab's content edge into the frame's padding.
    ReceiverParams.ResetButton {
        id: reset

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -10
        modelJavad: control.modelJavad
    }
}
