import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "../../../Components/Switch" as Switch
import "../../../Components/Text" as Text
import "../../../Components/TextField" as TextField

// The receiver's Bluetooth: its mode and name are set here, its address and
// state shown. Every row shows the model's value; a failed setting is reported
// and the row shows the receiver's value again.
ExpandedList.Actions {
    id: control

    readonly property var modelParams: model.params
    readonly property var modelMode: modelParams.mode
    readonly property var modelName: modelParams.name
    readonly property var modelStatus: model.status
    // Counts failed mode changes: each one builds the Mode row's param anew,
    // so the switch shows the receiver's mode, not the click.
    property int modeFailures: 0

    function onTimeout() {
        mainModel.error(qsTr("There is no response from the receiver"))
    }

    height: childrenRect.height + 20

    Switch.ParamDynHgt {
        id: mode

        anchors.top: parent.top
        anchors.topMargin: 10
        param: ({ "name": qsTr("Mode"), "value": Boolean(control.modelMode.value), "failures": control.modeFailures })

        onParamValueChanged: {
            control.modelMode.value = param.value
            param.value = control.modelMode.value
        }
    }

    TextField.Param {
        id: name

        anchors.top: mode.bottom
        anchors.topMargin: 6
        shareValue: 0.5
        param: ({ "name": qsTr("Name"), "value": control.modelName.value })

        onValid: {
            control.modelName.value = param.value
            param.value = control.modelName.value
        }
    }

    Text.ParamDynHgt {
        id: mac

        anchors.top: name.bottom
        anchors.topMargin: name.anchors.topMargin
        widthValue: width * 0.6
        paddingWidth: 0
        param: ({ "name": qsTr("Mac address"), "value": control.modelParams.mac })
    }

    Text.ParamDynHgt {
        anchors.top: mac.bottom
        anchors.topMargin: name.anchors.topMargin
        paddingWidth: 0
        param: ({ "name": qsTr("State"), "value": control.modelStatus.state })
    }

    Connections {
        target: control.modelMode

        function onError() {
            mainModel.error(qsTr("Could not switch bluetooth mode"))
            ++control.modeFailures
        }

        function onTimeout() {
            control.onTimeout()
            ++control.modeFailures
        }
    }

    Connections {
        target: control.modelName

        function onError() {
            name.outOfBounds()
            mainModel.error(qsTr("Could not set bluetooth name"))
        }

        function onTimeout() {
            name.outOfBounds()
            control.onTimeout()
        }
    }
}
