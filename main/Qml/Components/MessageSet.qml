import QtQuick
import main as App
import "Least.js" as Least
import "Enum" as Enum
import "Text" as Text

// One row showing the chosen messages; a click opens the list of messages.
Item {
    id: control

    required property var stack
    required property var model
    property string title: qsTr("Messages")

    // The title's room beside the cell's least and its margin.
    readonly property real leastWidth: titleRoom + cell.widthLeast + cell.anchors.rightMargin
    // The title's widest run with its margin, and as much clear of the cell.
    readonly property real titleRoom: Least.inColumn(label, App.TextMeasure.widestRun(label.font, control.title))

    width: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    // A quarter of the row, or the title's widest word where that is more.
    Text.Name {
        id: label

        width: Math.max(control.width * 0.25, control.titleRoom)
        text: control.title
    }

    Enum.Cell {
        id: cell

        property var items: control.model.selectedItems
        property bool exist: !!items && items.length > 0

        anchors.right: parent.right
        anchors.rightMargin: 2
        width: control.width - label.width
        model: control.model
        stack: control.stack
        name: control.title
        value: exist ? (typeof items === "string" ? items : Array.prototype.join.call(items, ",")) : qsTr("< none >")
        textBold: !exist
        textColor: exist ? "black" : "red"
        source: Qt.platform.os === "android" ? "qrc:/main/Qml/Components/Page.qml"
                                             : "qrc:/main/Qml/Components/Group/Page.qml"
        props: ({
            "name": control.title,
            "stack": control.stack,
            "source": "qrc:/main/Qml/Components/MessageSet/Page.qml",
            "props": { "model": control.model }
        })
    }
}
