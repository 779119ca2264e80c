import QtQuick
import "../../Components" as Components
import "../../Components/Enum" as Enum
import "../../Components/Switch" as Switch
import "Current" as Current

// The receiver's recording: how to start the default message set while no
// file is written, the file and how to close it while one is.
Item {
    id: control

    required property var stack
    required property var model
    readonly property var lastChild: visibleChildren.length > 0 ? visibleChildren[visibleChildren.length - 1] : null
    readonly property bool writing: model.writing

    width: parent ? parent.width : undefined
    height: lastChild ? lastChild.y + lastChild.height : 0

    Components.Text {
        id: noData

        anchors.top: parent.top
        width: control.width
        height: 2 * modelSize.height.label
        visible: !control.writing
        color: "red"
        opacity: 0.8
        font.bold: true
        fontShift: 2
        text: control.model.noData
    }

    Enum.ParamDynHgt {
        id: period

        anchors.top: noData.bottom
        anchors.topMargin: 8
        width: control.width
        visible: noData.visible
        name: qsTr("Default message set period, s")
        model: control.model.startPeriod
        stack: control.stack
        shareValue: 0.3
    }

    Components.Button {
        id: start

        anchors.top: period.bottom
        anchors.topMargin: period.anchors.topMargin
        anchors.horizontalCenter: noData.horizontalCenter
        width: close.width
        visible: noData.visible
        text: qsTr("Start")

        onClicked: control.model.startDefaultMessages()
    }

    Current.List {
        id: list

        anchors.top: parent.top
        anchors.topMargin: period.anchors.topMargin
        width: control.width
        visible: control.writing
        model: control.model
    }

    Switch.ParamDynHgt {
        id: closeMessages

        anchors.top: list.bottom
        anchors.topMargin: period.anchors.topMargin
        width: control.width
        visible: list.visible
        param: ({ "name": qsTr("Stop default message set on close file"), "value": control.model.closeMessages })

        onParamValueChanged: checked => control.model.closeMessages = checked
    }

    Components.Button {
        id: close

        anchors.top: closeMessages.bottom
        anchors.topMargin: period.anchors.topMargin
        anchors.horizontalCenter: list.horizontalCenter
        width: control.width / 2.5
        visible: list.visible
        text: qsTr("Close")

        onClicked: control.model.closeFile()
    }
}
