import QtQuick
import "../../../Components/Text" as Text
import "../../../Satellites/List" as List

// One satellite: the system icon at the left, ten cells packed from the right.
Item {
    id: control

    required property real widthCell
    required property string systemImage
    required property bool visibleStatus
    required property string satID
    required property string elevation
    required property string azimuth
    required property string status
    required property string snr1
    required property string snr2
    required property string snr3
    required property string snr4
    required property string snr5
    required property string snr6

    opacity: visibleStatus ? 1 : 0.3

    Item {
        anchors.left: parent.left
        width: control.widthCell
        height: control.height

        List.Image {
            source: control.systemImage
        }
    }

    Text.Cell {
        id: cellId

        anchors.right: cellElevation.left
        width: control.widthCell
        text: control.satID
    }

    Text.Cell {
        id: cellElevation

        anchors.right: cellAzimuth.left
        width: control.widthCell
        text: control.elevation
    }

    Text.Cell {
        id: cellAzimuth

        anchors.right: cellStatus.left
        width: control.widthCell
        text: control.azimuth
    }

    Text.Cell {
        id: cellStatus

        anchors.right: cellSnr1.left
        width: control.widthCell
        text: control.status

        // The status code explained in the status line.
        MouseArea {
            anchors.fill: parent
            onClicked: {
                const satellites = mainModel.collection.receiver.velmar.satellites
                mainModel.message(control.status + ": " + satellites.statusDesc(control.status))
            }
        }
    }

    Text.Cell {
        id: cellSnr1

        anchors.right: cellSnr2.left
        width: control.widthCell
        text: control.snr1
    }

    Text.Cell {
        id: cellSnr2

        anchors.right: cellSnr3.left
        width: control.widthCell
        text: control.snr2
    }

    Text.Cell {
        id: cellSnr3

        anchors.right: cellSnr4.left
        width: control.widthCell
        text: control.snr3
    }

    Text.Cell {
        id: cellSnr4

        anchors.right: cellSnr5.left
        width: control.widthCell
        text: control.snr4
    }

    Text.Cell {
        id: cellSnr5

        anchors.right: cellSnr6.left
        width: control.widthCell
        text: control.snr5
    }

    Text.Cell {
        id: cellSnr6

        anchors.right: parent.right
        width: control.widthCell
        text: control.snr6
    }
}
