import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components

// The new-connection panel framed as a tab.
Item {
    id: control

    required property int page
    required property var modelConnection
    required property var modelMainToolbar
    required property var logging
    required property int marginOut
    readonly property string title: qsTr("New connection")

    GroupBox {
        anchors.fill: parent
        anchors.margins: control.marginOut

        Components.Block {
            anchors.fill: parent
            source: "qrc:/main/Qml/Connection/New.qml"
            props: ({
                "page": control.page,
                "modelConnection": control.modelConnection,
                "modelMainToolbar": control.modelMainToolbar,
                "logging": control.logging
            })
            dynamicHeight: false
            hideBlock: false
        }
    }
}
