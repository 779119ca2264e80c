import QtQuick
import "../../Components/Switch" as Switch

Switch.ParamDynHgt {
    id: control

    required property var model

    param: ({ "name": qsTr("Always send the command in uppercase"), "value": model.commandToUpperCase })

    onParamValueChanged: value => model.commandToUpperCase = value
}
