import QtQuick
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
        const name = qsTr("Config")
        if (stack.depth > 1) {
            const own = stack.currentItem.name === name
            stack.pop()
            if (own)
                return
        }
        stack.push("qrc:/main/Qml/Components/Group/PageBlock.qml", {
            "name": name,
            "stack": stack,
            "source": source,
            "props": { "model": model }
        })
    }
}
