import QtQuick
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

    List.Cells {
        widthCell: control.widthCell
        texts: [control.satID, control.elevation, control.azimuth, control.status,
                control.sn1, control.sn2, control.sn3, control.sn4, control.sn5, control.sn6]
        explained: 3
        explainer: mainModel.collection.receiver.javad.satellites
    }
}
