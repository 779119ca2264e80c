import QtQuick
import "." as List

// A satellite row that reports the satellite's status: the system icon, then
// its ID, elevation, azimuth, status and the signals its family's model names,
// dimmed while the satellite is not in view. A click on the status explains
// it with the family's `explainer`.
Item {
    id: control

    required property real widthCell
    required property string systemImage
    required property bool visibleStatus
    required property string satID
    required property string elevation
    required property string azimuth
    required property string status
    // The roles of the signal cells, after the status.
    property var signalRoles: []
    property var explainer: null

    opacity: visibleStatus ? 1 : 0.3

    List.Icon {}

    List.Cells {
        roles: ["satID", "elevation", "azimuth", "status"].concat(control.signalRoles)
        explainer: control.explainer
    }
}
