import QtQuick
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

    List.Cells {
        widthCell: control.widthCell
        texts: [control.satID, control.elevation, control.azimuth,
                control.snr1, control.snr2, control.snr3, control.snr4, control.snr5]
    }
}
