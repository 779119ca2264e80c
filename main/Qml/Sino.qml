import QtQuick
import Enums
import "." as Common

// The page set of the family; each page shows while the toolbar has it current.
// Its other pages join it as they are built.
Item {
    id: control

    anchors.fill: parent

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }
}
