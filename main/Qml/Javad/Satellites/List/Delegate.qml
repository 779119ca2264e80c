import QtQuick
import "../../../Satellites/List" as List

// A satellite: system icon, ID, elevation, azimuth, status and six signals;
// dimmed while not in view. A click on the status explains it.
List.StatusRow {
    required property string sn1
    required property string sn2
    required property string sn3
    required property string sn4
    required property string sn5
    required property string sn6

    signalRoles: ["sn1", "sn2", "sn3", "sn4", "sn5", "sn6"]
    explainer: mainModel.collection.receiver.javad.satellites
}
