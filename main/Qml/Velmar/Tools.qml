import QtQuick
import Enums
import "../Components/Group" as Group
import "../Tools" as Tools

// Scatter plot, the additional tools (receiver reset, distance to last) and
// the firmware loader side by side.
Tools.Page {
    id: control

    readonly property var modelCollection: mainModel.collection
    readonly property var modelMainToolbar: modelCollection.mainToolbar

    modelTools: modelCollection.receiver.velmar.tools
    sourceAdditional: "qrc:/main/Qml/Velmar/Tools/Additional.qml"
    third: firmware

    Group.Block {
        id: firmware

        anchors.left: control.panelAdditional.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: control.panelAdditional.top
        anchors.bottom: control.panelAdditional.bottom
        name: qsTr("Firmware Loader")
        source: "qrc:/main/Qml/Velmar/Tools/FwLoader.qml"
        props: ({ "page": control.page, "model": control.modelTools.fwLoader })

        // The loader's reset ends on the Connect page; the model keeps the port.
        Connections {
            target: control.modelTools.fwLoader

            function onResetReceiverOccured() {
                control.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
                control.modelMainToolbar.update()
            }

            function onError(text) {
                mainModel.error(text)
            }
        }
    }
}
