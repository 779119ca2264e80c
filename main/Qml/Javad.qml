import QtQuick
import Enums
import "Javad" as Javad
import "." as Common

// The Javad page set: its pages lie over one area and each shows while the
// toolbar has it current. The window that loads the set provides
// `modelCollection`.
Item {
    id: control

    anchors.fill: parent

    Javad.ReceiverParams {
        page: Enums.LastActivePage.ReceiverParams
        modelJavad: modelCollection.receiver.javad
    }

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    Common.Satellites {}

    Javad.Logfiles {}

    Javad.Tools {}
}
