import QtQuick
import "../../../Components/Text" as Text
import "../../../Components/Figures.js" as Figures
import "../../../Components/Least.js" as Least

// The receiver's free memory of its total; red once a fifth or less is free.
// A click on the figures switches between sizes and byte counts.
Item {
    id: control

    required property var model
    readonly property var memory: model.memory
    readonly property color primary: mainModel.collection.style.color.general.primary
    readonly property real free: Number(memory.free.value)
    readonly property real available: Number(memory.available.value)

    // A figure as shown: the integer its text starts with, as a data size or
    // as a count of bytes; empty when the text holds no number.
    function formatMemory(text) {
        const bytes = parseInt(text, 10)
        if (isNaN(bytes))
            return ""
        if (figures.memoryInBytes)
            return String(bytes) + qsTr(" bytes")
        return Figures.locale().formattedDataSize(bytes, 2, Locale.DataSizeTraditionalFormat)
    }

    height: Math.max(name.height, figures.height)

    Text.Name {
        id: name

        anchors.top: parent.top
        anchors.verticalCenter: undefined
        // Half of what the margins leave; the figures the rest.
        width: Least.fractionWithin(name, 1 / 2)
        height: implicitHeight
        maximumLineCount: undefined
        fontShift: 6
        font.bold: true
        color: control.free > control.available / 5 ? control.primary : "red"
        text: qsTr("Free Memory")
    }

    Text.Value {
        id: figures

        property bool memoryInBytes: false

        anchors.top: name.top
        anchors.verticalCenter: undefined
        anchors.left: name.right
        anchors.leftMargin: 2
        height: implicitHeight
        maximumLineCount: undefined
        fontShift: 6
        font.bold: true
        color: name.color
        text: control.formatMemory(String(control.free)) + " / " + control.formatMemory(String(control.available))

        MouseArea {
            anchors.fill: parent
            onClicked: figures.memoryInBytes = !figures.memoryInBytes
        }
    }

    Connections {
        target: control.model.file.afrmData.mode

        function onValueChanged() {
            if (!mainModel.isDownloadMode())
                control.memory.update()
        }
    }
}
