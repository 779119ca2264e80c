import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components

// The recent connections framed as a tab.
Item {
    id: control

    required property var model
    required property var logging
    required property int marginOut
    readonly property string title: qsTr("Recent connections")

    GroupBox {
        anchors.fill: parent
        anchors.margins: control.marginOut

        Components.Block {
            anchors.fill: parent
            source: "qrc:/main/Qml/Connection/Recent.qml"
            props: ({ "model": control.model, "logging": control.logging })
            dynamicHeight: false
        }
    }
}
