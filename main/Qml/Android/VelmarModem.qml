import QtQuick
import Enums
import ".." as Common
import "VelmarModem" as VelmarModem

// The modem's pages on a phone, all made at once when it connects; each shows
// while the toolbar has it current.
Item {
    id: control

    anchors.fill: parent

    VelmarModem.Params {
        page: Enums.LastActivePage.ReceiverParams
    }

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    VelmarModem.Tools {
        page: Enums.LastActivePage.Tools
    }
}
