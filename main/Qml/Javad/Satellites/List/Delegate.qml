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

    List.Icon {}

    List.Cells {
        roles: ["satID", "elevation", "azimuth", "status", "sn1", "sn2", "sn3", "sn4", "sn5", "sn6"]
        explainer: mainModel.collection.receiver.javad.satellites
    }
}
