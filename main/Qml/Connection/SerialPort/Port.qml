import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "../../Components/Enum" as Enum
import "../../Components/Least.js" as Least

// The port choice; while the connect page is shown the model refreshes its
// port list every two seconds.
Item {
    id: control

    required property int page
    required property var model
    required property var stack
    required property var modelMainToolbar

    readonly property bool activePage: modelMainToolbar.lastActivePage === page
    height: mainModel.collection.style.size.height.cell
    opacity: 0.9

    Text.Name {
        id: name

        anchors.right: cell.left
        text: control.model.name
        font.bold: true
        fontShift: 2
    }

    Enum.Cell {
        id: cell

        anchors.right: parent.right
        anchors.rightMargin: 2
        // Half the row, where the name beside it has its room.
        width: Least.fraction(cell, 1 / 2)
        model: control.model
        stack: control.stack
        textBold: true
        fontShift: 2
        props: ({
            "name": cell.name,
            "stack": control.stack,
            "model": control.model,
            "source": "qrc:/main/Qml/Connection/SerialPort/Port/List.qml",
            "props": { "modelPort": control.model, "stack": control.stack }
        })

        Timer {
            id: refresh

            interval: 2000
            repeat: true
            running: control.activePage

            onTriggered: control.model.update()
        }
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
