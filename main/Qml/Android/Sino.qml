import QtQuick
import Enums
import ".." as Common
import "." as Android
import "Sino" as Sino

// The pages of a connected Sino receiver on a phone, all made at once; each
// shows while the toolbar has its page. There is no files or tools page.
Item {
    id: control

    anchors.fill: parent

    Sino.Messages {
        page: Enums.LastActivePage.ReceiverParams
    }

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    Android.Satellites {
        page: Enums.LastActivePage.Satellites
    }
}
