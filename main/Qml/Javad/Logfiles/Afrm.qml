import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "../../Components/TextField" as TextField

// Automatic recording: its period and count, and the files it has still to make.
Item {
    id: control

    required property int page
    required property var model

    height: rows.height

    Column {
        id: rows

        width: control.width

        TextField.Param {
            width: parent.width
            param: control.model.period
        }

        TextField.Param {
            width: parent.width
            param: control.model.count
        }

        Text.Param {
            width: parent.width
            param: control.model.countRemains
        }
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
