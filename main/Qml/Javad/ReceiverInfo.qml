import QtQuick
import "../Components/Text" as Text

// What a connected Javad receiver reports about itself, one read-only row per
// value; the connect page's summary block polls the model.
Item {
    id: control

    required property var model
    readonly property var main: model.main
    readonly property var version: model.version
    readonly property var modem: version.modem
    readonly property var temperature: model.temperature

    height: rows.height

    Column {
        id: rows

        width: control.width

        Text.Param_eq { width: parent.width; param: control.main.curTerm }
        Text.Param { width: parent.width; widthValue: width * 0.8; param: control.main.id }
        Text.Param_eq { width: parent.width; param: control.main.sn }
        Text.Param_eq { width: parent.width; param: control.main.model }
        Text.Param_eq { width: parent.width; param: control.main.vendor }
        Text.Param_eq { width: parent.width; param: control.version.board }
        Text.Param_eq { width: parent.width; param: control.main.igs }
        Text.Param_eq { width: parent.width; param: control.main.ram }
        Text.Param_eq { width: parent.width; param: control.version.boot }
        Text.Param_eq { width: parent.width; param: control.version.frw }
        Text.Param_eq { width: parent.width; param: control.version.hrw }
        Text.Param_eq { width: parent.width; param: control.modem.hrw }
        Text.Param_eq { width: parent.width; param: control.modem.type }
        Text.Param_eq { width: parent.width; param: control.version.power }
        Text.Param { width: parent.width; widthValue: width * 0.2; param: control.temperature.rcv }
        Text.Param { width: parent.width; widthValue: width * 0.2; param: control.temperature.comm }
        Text.Param_eq { width: parent.width; param: control.main.upTime }
    }
}
