pragma ComponentBehavior: Bound
import QtQuick
import "../../../../Components/Text" as Text
import "." as Profile
import QtQuick.Controls as Ctrls
import "../../../../Components" as Components

// The messages of the open profile; the section list around it scrolls.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    readonly property real widthPort: (parent ? parent.width : 0) * 0.16
    readonly property real widthName: (parent ? parent.width : 0) * 0.28
    readonly property real widthPeriod: (parent ? parent.width : 0) * 0.14
    readonly property int heightCell: Math.round(mainModel.collection.style.size.height.cell)

    width: parent ? parent.width : 0
    height: contentHeight
    interactive: false
    clip: true

    header: Profile.Header {
        widthPort: control.widthPort
        widthName: control.widthName
        widthPeriod: control.widthPeriod
    }

    delegate: Item {
        id: row

        required property string port
        required property string name
        required property string trigger
        required property string period
        required property string offset

        width: control.width
        height: control.heightCell

        Text.Name {
            id: port

            width: control.widthPort
            text: row.port
        }

        Text.Cell {
            id: name

            anchors.left: port.right
            width: control.widthName
            text: row.name
        }

        Text.Cell {
            id: trigger

            anchors.left: name.right
            width: name.width
            text: row.trigger
        }

        Text.Cell {
            id: period

            anchors.left: trigger.right
            width: control.widthPeriod
            text: row.period
        }

        Text.Cell {
            anchors.left: period.right
            anchors.right: parent.right
            text: row.offset
        }
    }
}
