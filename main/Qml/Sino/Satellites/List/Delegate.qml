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

    List.Icon {}

    List.Cells {
        roles: ["satID", "elevation", "azimuth", "snr1", "snr2", "snr3", "snr4", "snr5"]
    }
}
