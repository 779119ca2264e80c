import QtQuick
import "../../../../../Components/Text" as Text
import "../../../../../Components/Figures.js" as Figures
import "../../../../../Components/Least.js" as Least

// While the slot records: the file it writes and its size, polled while shown.
Item {
    id: control

    required property var model
    required property int index
    readonly property var file: model.file
    readonly property var entry: file.dynamicData[index]
    property bool polling: false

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
        // Half of what the margins leave; the size the other half.
        width: Least.fractionWithin(name, 1 / 2)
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
