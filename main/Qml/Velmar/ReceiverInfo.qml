pragma ComponentBehavior: Bound
import QtQuick
import "../Components/Text" as Text

// Who the connected receiver is: identifier, port, model, firmware versions
// and its options. Only shows: the connect page drives the model.
Item {
    id: control

    required property var model
    readonly property var version: model.version

    height: childrenRect.height

    Text.Param {
        id: id_

        anchors.top: parent.top
        param: control.model.id
        widthValue: width * 0.7
    }

    Text.Param {
        id: port

        anchors.top: id_.bottom
        param: control.model.port
        widthValue: width * 0.7
    }

    Text.Param {
        id: model_

        anchors.top: port.bottom
        param: control.version.model
        widthValue: width * 0.7
    }

    Text.Param {
        id: gnss

        anchors.top: model_.bottom
        param: control.version.gnss
    }

    Text.Param {
        id: fcb

        anchors.top: gnss.bottom
        param: control.version.fcb
    }

    Text.Param {
        id: uboot

        anchors.top: fcb.bottom
        param: control.version.uboot
    }

    Text.Param {
        id: linuxVer

        anchors.top: uboot.bottom
        param: control.version.linuxVer
        widthValue: width * 0.7
    }

    Text.Subtitle {
        id: options

        anchors.top: linuxVer.bottom
        height: mainModel.collection.style.size.height.cell
        text: qsTr("Options")
    }

    // Every option is laid out, one row under another, and the panel
    // scrolls them: a row for each option whatever the panel's size, so the
    // rows measured for the panel's least width are all of them. A view would
    // make and drop its rows as it lays them out, and the panel's width
    // would then follow the rows its own width left made.
    Column {
        anchors.top: options.bottom
        width: control.width

        Repeater {
            model: control.model.options

            Text.Param {
                id: row

                required property string name
                required property string value

                width: control.width
                param: ({ "name": row.name, "value": row.value })
            }
        }
    }
}
