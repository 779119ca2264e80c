import QtQuick
import "Columns.js" as Columns
import "Enum" as Enum
import "Text" as Text

// One row showing the chosen messages; a click opens the list of messages.
Item {
    id: control

    required property var stack
    required property var model
    property string title: qsTr("Messages")
    // A quarter of the row, but never less than the title's widest word.
    readonly property real widthName: Math.max(width * 0.25, Columns.widestWord(metrics, title) + 4)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    FontMetrics {
        id: metrics

        font.family: Qt.application.font.family
        font.pointSize: mainModel.collection.style.size.text.label
    }

    Text.Name {
        width: control.widthName
        text: control.title
    }

    Enum.Cell {
        id: cell

        property var items: control.model.selectedItems
        property bool exist: !!items && items.length > 0

        anchors.right: parent.right
        anchors.rightMargin: 2
        width: control.width - control.widthName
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
