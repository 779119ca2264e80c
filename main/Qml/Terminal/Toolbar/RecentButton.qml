import QtQuick
import "../../Components" as Components
import "../../Toolbar" as Toolbar

// Opens the connected family's recent commands in the side panel, or closes them.
Toolbar.PageButton {
    id: control

    required property var modelRecent
    required property var stack
    property var model: familyModel()

    function familyModel() {
        if (mainModel.isSino())
            return modelRecent.sino
        if (mainModel.isJavad())
            return modelRecent.javad
        if (mainModel.isVelmar())
            return modelRecent.velmar
        if (mainModel.isVelmarModem())
            return modelRecent.velmarModem
        console.debug("[ERROR] RecentButton: unknown receiver")
        return null
    }

    srcUp: "qrc:/assets/recentU.svg"
    srcFocus: "qrc:/assets/recentF.svg"
    srcDisable: "qrc:/assets/recentX.svg"

    onClicked: {
        if (stack.depth > 1) {
            const own = stack.currentItem.model === model
            stack.pop()
            if (own)
                return
        }
        drillDown.open()
    }

    Components.DrillDown {
        id: drillDown

        stack: control.stack
        page: "qrc:/main/Qml/Components/Enum/Page.qml"
        props: ({ "stack": control.stack, "model": control.model })
    }
}
