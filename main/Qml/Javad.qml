import QtQuick
import Enums
import "." as Common

// The page set of the family; each page shows while the toolbar has it current.
// The pages of the family's own join the shared ones as they are built.
Item {
    id: control

    anchors.fill: parent

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    Common.Satellites {}
}
