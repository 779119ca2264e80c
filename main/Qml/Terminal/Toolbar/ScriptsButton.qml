import QtQuick
import "../../Components" as Components
import "../../Toolbar" as Toolbar

// Opens the connected family's scripts in the side panel, or closes them.
Toolbar.PageButton {
    id: control

    required property var modelTerminal
    required property var modelReceiver
    required property var stack
    property var model: familyModel()

    function familyModel() {
        if (mainModel.isJavad())
            return modelReceiver.javad.scripts
        if (mainModel.isSino())
            return modelReceiver.sino.scripts
        if (mainModel.isVelmar())
            return modelReceiver.velmar.scripts
        if (mainModel.isVelmarModem())
            return modelReceiver.velmarModem.scripts
        console.debug("[ERROR] ScriptsButton: unknown receiver")
        return null
    }

    srcUp: "qrc:/assets/scriptU.svg"
    srcFocus: "qrc:/assets/scriptF.svg"
    srcDisable: "qrc:/assets/scriptX.svg"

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
        name: qsTr("Scripts")
        source: "qrc:/main/Qml/Terminal/Scripts/Block.qml"
        sourceProps: ({ "modelTerminal": control.modelTerminal, "model": control.model, "stack": control.stack })
        // Its list fills the panel, however long.
        props: ({ "name": drillDown.name, "stack": control.stack, "source": drillDown.source,
                  "props": drillDown.sourceProps, "dynamicHeight": false })
    }
}
