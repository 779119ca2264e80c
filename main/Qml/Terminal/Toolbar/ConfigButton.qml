import QtQuick
import "../../Components" as Components
import "../../Toolbar" as Toolbar

// Opens the terminal's configuration in the side panel, or closes it.
Toolbar.PageButton {
    id: control

    required property var model
    required property var stack
    property string source: "qrc:/main/Qml/Terminal/Config/Block.qml"

    srcUp: "qrc:/assets/settingsU.svg"
    srcFocus: "qrc:/assets/settingsF.svg"
    srcDisable: "qrc:/assets/settingsX.svg"

    onClicked: {
        if (stack.depth > 1) {
            const own = stack.currentItem.name === drillDown.name
            stack.pop()
            if (own)
                return
        }
        drillDown.open()
    }

    Components.DrillDown {
        id: drillDown

        stack: control.stack
        page: "qrc:/main/Qml/Components/Group/PageBlock.qml"
        name: qsTr("Config")
        source: control.source
        sourceProps: ({ "model": control.model })
    }
}
