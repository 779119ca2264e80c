import QtQuick
import "../../../Components/Text" as Text

// A sensor's row: shown while the receiver names the sensor.
Text.Param_eq {
    id: control

    widthValue: width * 0.2
    visible: String(param.name ?? "").length > 0
}
