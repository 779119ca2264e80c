import QtQuick
import "../../../Satellites/List" as List

// One satellite: the system icon at the left, ten cells packed from the right.
List.StatusRow {
    required property string snr1
    required property string snr2
    required property string snr3
    required property string snr4
    required property string snr5
    required property string snr6

    signalRoles: ["snr1", "snr2", "snr3", "snr4", "snr5", "snr6"]
    explainer: mainModel.collection.receiver.velmar.satellites
}
