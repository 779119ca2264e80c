import QtQuick
import Enums
import "." as Common

// The page set of the modem; each page shows while the toolbar has it current.
// The modem's own pages join the terminal as they are built.
Item {
    id: control

    anchors.fill: parent

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }
}
