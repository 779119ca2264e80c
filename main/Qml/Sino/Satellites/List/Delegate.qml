import QtQuick
import "../../../Components/Text" as Text
import "../../../Satellites/List" as List

// One satellite: system icon, ID, elevation, azimuth and five signal-to-noise
// values, in equal cells.
Item {
    id: control

    required property real widthCell
    required property string systemImage
    required property string satID
    required property string elevation
    required property string azimuth
    required property string snr1
    required property string snr2
    required property string snr3
    required property string snr4
    required property string snr5

    Item {
        anchors.left: parent.left
        width: control.widthCell
        height: control.height

        List.Image {
            source: control.systemImage
        }
    }

    Text.Cell {
        anchors.right: elevation.left
        width: control.widthCell
        text: control.satID
    }

    Text.Cell {
        id: elevation

        anchors.right: azimuth.left
        width: control.widthCell
        text: control.elevation
    }

    Text.Cell {
        id: azimuth

        anchors.right: snr1.left
        width: control.widthCell
        text: control.azimuth
    }

    Text.Cell {
        id: snr1

        anchors.right: snr2.left
        width: control.widthCell
        text: control.snr1
    }

    Text.Cell {
        id: snr2

        anchors.right: snr3.left
        width: control.widthCell
        text: control.snr2
    }

    Text.Cell {
        id: snr3

        anchors.right: snr4.left
        width: control.widthCell
        text: control.snr3
    }

    Text.Cell {
        id: snr4

        anchors.right: snr5.left
        width: control.widthCell
        text: control.snr4
    }

    Text.Cell {
        id: snr5

        anchors.right: parent.right
        width: control.widthCell
        text: control.snr5
    }
}
