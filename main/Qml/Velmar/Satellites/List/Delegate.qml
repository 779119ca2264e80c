import QtQuick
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

    List.Icon {}

    List.Cells {
        roles: ["satID", "elevation", "azimuth", "status", "snr1", "snr2", "snr3", "snr4", "snr5", "snr6"]
        explainer: mainModel.collection.receiver.velmar.satellites
    }
}
