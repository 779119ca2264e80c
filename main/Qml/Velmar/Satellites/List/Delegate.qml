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
        texts: [control.satID, control.elevation, control.azimuth, control.status,
                control.snr1, control.snr2, control.snr3, control.snr4, control.snr5, control.snr6]
        explained: 3
        explainer: mainModel.collection.receiver.velmar.satellites
    }
}
