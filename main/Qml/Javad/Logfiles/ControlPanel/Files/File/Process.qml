import QtQuick
import "../../../../../Components/Columns.js" as Columns
import "../../../../../Components/Text" as Text
import "../../../../../Components/Figures.js" as Figures

// While the slot records: the file it writes and its size, polled while shown.
Item {
    id: control

    required property var model
    required property int index
    readonly property var file: model.file
    readonly property var entry: file.dynamicData[index]
    property bool polling: false
    // The file and its size take half the width each: each half holds its
    // text on two lines at most.
    readonly property real leastWidth: Math.max(2 * Columns.twoLinesLeast(name) + 6,
                                                2 * Columns.twoLinesLeast(size) + 6)

    // Polls the slot's status while the line shows (and afresh after a
    // download, which pauses the receiver's other traffic).
    function setAction() {
        const status = entry.statusData
        if (visible) {
            if (polling)
                status.idle()
            polling = true
            status.update()
        } else {
            polling = false
            status.idle()
        }
    }

    // The size as the interface language writes data sizes: empty for a plain 0
    // or no number.
    function sizeText(value) {
        if (value === 0)
            return ""
        const bytes = parseInt(String(value), 10)
        if (isNaN(bytes))
            return ""
        return Figures.locale().formattedDataSize(bytes, 2, Locale.DataSizeTraditionalFormat)
    }

    visible: file.afrmData.mode.value === true && entry.defaultData.recordAvailable.value === true

    onVisibleChanged: setAction()
    Component.onCompleted: {
        if (visible)
            setAction()
    }
    Component.onDestruction: {
        if (polling)
            entry.statusData.idle()
    }

    Connections {
        target: control.model.list.downloadedFile

        function onStopped() {
            control.setAction()
        }
    }

    Text.Name {
        id: name

        anchors.verticalCenter: undefined
        width: (control.width - 6) / 2
        height: control.height
        fontShift: 4
        font.bold: true
        color: "red"
        text: control.entry.statusData.currentName.value ?? ""
    }

    Text.Value {
        id: size

        anchors.verticalCenter: undefined
        anchors.left: name.right
        anchors.leftMargin: 2
        height: control.height
        fontShift: 4
        font.bold: true
        color: "red"
        text: control.sizeText(control.entry.statusData.currentSize.value)
    }
}
