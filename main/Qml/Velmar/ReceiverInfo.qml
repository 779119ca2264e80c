pragma ComponentBehavior: Bound
import QtQuick
import "../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../Components" as Components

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

    // As high as its rows: every option is laid out, and the panel scrolls.
    ListView {
        Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

        anchors.top: options.bottom
        width: control.width
        height: contentHeight
        interactive: false
        model: control.model.options

        delegate: Text.Param {
            id: row

            required property string name
            required property string value

            width: ListView.view.width
            param: ({ "name": row.name, "value": row.value })
        }
    }
}
