import QtQuick
import QtQuick.Controls.Material
import "File" as File

// A recording slot: its switch, file-name prefix and record period, and while
// it records, the file it writes. Its settings change only while no recording runs.
GroupBox {
    id: control

    required property var model
    required property int index
    readonly property var file: model.file
    readonly property var defaults: file.dynamicData[index].defaultData
    readonly property int topMargin: 14
    readonly property int heightLabel: mainModel.collection.style.size.height.label

    enabled: file.afrmData.mode.value !== true

    File.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: control.heightLabel
        model: control.model
        index: control.index
    }

    File.Param {
        id: prefix

        anchors.top: title.bottom
        anchors.topMargin: control.topMargin
        width: parent.width
        height: control.heightLabel
        param: control.defaults.prefix
    }

    File.Param {
        id: period

        anchors.top: prefix.bottom
        anchors.topMargin: control.topMargin
        width: parent.width
        height: control.heightLabel
        param: control.defaults.recordPeriod
    }

    File.Process {
        anchors.top: period.bottom
        anchors.topMargin: control.topMargin
        width: parent.width
        height: 2 * control.heightLabel
        model: control.model
        index: control.index
    }
}
