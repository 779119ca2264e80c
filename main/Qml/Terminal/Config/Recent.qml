import QtQuick
import "../../Components/Switch" as Switch

Switch.ParamDynHgt {
    id: control

    required property var model

    param: ({ "name": qsTr("Auto-send recent command"), "value": model.autoSendRecentCommand })

    onParamValueChanged: value => model.autoSendRecentCommand = value
}
