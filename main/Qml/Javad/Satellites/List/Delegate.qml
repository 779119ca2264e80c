import QtQuick
import "../../../Components/Text" as Text
import "../../../Satellites/List" as List

// A satellite: system icon, ID, elevation, azimuth, status and six signals;
// dimmed while not in view. A click on the status explains it.
Item {
    id: control

    required property real widthCell
    required property string systemImage
    required property bool visibleStatus
    required property string satID
    required property string elevation
    required property string azimuth
    required property string status
    required property string sn1
    required property string sn2
    required property string sn3
    required property string sn4
    required property string sn5
    required property string sn6

    opacity: visibleStatus ? 1 : 0.3

    Item {
        anchors.left: parent.left
        width: control.widthCell
        height: parent.height

        List.Image {
            source: control.systemImage
        }
    }

    Text.Cell {
        id: cell6

        anchors.right: parent.right
        width: control.widthCell
        text: control.sn6
    }

    Text.Cell {
        id: cell5

        anchors.right: cell6.left
        width: control.widthCell
        text: control.sn5
    }

    Text.Cell {
        id: cell4

        anchors.right: cell5.left
        width: control.widthCell
        text: control.sn4
    }

    Text.Cell {
        id: cell3

        anchors.right: cell4.left
        width: control.widthCell
        text: control.sn3
    }

    Text.Cell {
        id: cell2

        anchors.right: cell3.left
        width: control.widthCell
        text: control.sn2
    }

    Text.Cell {
        id: cell1

        anchors.right: cell2.left
        width: control.widthCell
        text: control.sn1
    }

    Text.Cell {
        id: statusCell

        anchors.right: cell1.left
        width: control.widthCell
        text: control.status

        MouseArea {
            anchors.fill: parent
            onClicked: {
                const satellites = mainModel.collection.receiver.javad.satellites
                mainModel.message(control.status + ": " + satellites.statusDesc(control.status))
            }
        }
    }

    Text.Cell {
        id: azimuthCell

        anchors.right: statusCell.left
        width: control.widthCell
        text: control.azimuth
    }

    Text.Cell {
        id: elevationCell

        anchors.right: azimuthCell.left
        width: control.widthCell
        text: control.elevation
    }

    Text.Cell {
        anchors.right: elevationCell.left
        width: control.widthCell
        text: control.satID
    }
}
