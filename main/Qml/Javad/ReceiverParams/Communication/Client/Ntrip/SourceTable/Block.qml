import QtQuick
import "../../../../../../Components/Text" as Text
import "." as SourceTable

// The source-table page: waiting for the caster, then its mount points, or
// why there are none.
Item {
    id: control

    required property var stack
    required property var model
    required property var modelMountPoint
    readonly property var modelColor: mainModel.collection.style.color
    readonly property bool showTable: model.count !== 0
    readonly property bool showErrors: !showTable && model.error.count !== 0

    Text.Title {
        anchors.fill: parent
        anchors.verticalCenter: undefined
        visible: !control.showTable && !control.showErrors
        text: qsTr("Waiting ...")
        fontShift: 10
        color: control.modelColor.general.tertiary
    }

    SourceTable.List {
        anchors.fill: parent
        visible: control.showTable
        model: control.model
        stack: control.stack
        modelMountPoint: control.modelMountPoint
    }

    SourceTable.Error {
        anchors.fill: parent
        visible: control.showErrors
        model: control.model.error
    }
}
