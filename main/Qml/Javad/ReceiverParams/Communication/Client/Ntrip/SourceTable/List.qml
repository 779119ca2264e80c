pragma ComponentBehavior: Bound
import QtQuick
import "../../../../../../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../../../../../../Components" as Components

// The caster's mount points with their data formats; a click takes the mount
// point into the NTRIP client and closes the page.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required property var stack
    required property var modelMountPoint
    readonly property var modelStyle: mainModel.collection.style
    readonly property real widthCell: width / 2
    readonly property real heightCell: modelStyle.size.height.cell
    property bool showSelection: false

    clip: true

    header: Rectangle {
        id: header

        readonly property color textColor: "white"

        width: control.width
        height: control.heightCell
        color: control.modelStyle.color.general.tertiary

        Text.Title {
            width: control.widthCell
            height: header.height
            text: qsTr("Mount Point")
            fontShift: 1
            color: header.textColor
        }

        Text.Title {
            x: control.widthCell
            width: control.widthCell
            height: header.height
            text: qsTr("Data Format")
            fontShift: 1
            color: header.textColor
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string mountPoint
        required property string dataFormat

        width: control.width
        height: control.heightCell
        radius: 2
        color: control.showSelection && ListView.isCurrentItem ? control.modelStyle.color.general.secondary : "transparent"

        Text.Cell {
            width: control.widthCell
            text: row.mountPoint
        }

        Text.Cell {
            x: control.widthCell
            width: control.widthCell
            text: row.dataFormat
        }

        MouseArea {
            anchors.fill: parent

            onClicked: {
                control.showSelection = true
                control.currentIndex = row.index
                if (control.modelMountPoint)
                    // Written as the parameter rows write: the model checks it before sending.
                    Reflect.set(control.modelMountPoint, "value", row.mountPoint)
                control.stack.pop()
            }
        }
    }
}
