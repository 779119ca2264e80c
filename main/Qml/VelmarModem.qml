import QtQuick
import Enums
import "." as Common
import "VelmarModem" as VelmarModem

// The page set of the modem; each page shows while the toolbar has it current.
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
