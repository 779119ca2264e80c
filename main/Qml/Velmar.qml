import QtQuick
import Enums
import "." as Common
import "Velmar" as Velmar

// The Velmar receiver's pages, all made at once and kept for the connection;
// each shows itself while the toolbar has it as the current page.
Item {
    anchors.fill: parent

    Velmar.ReceiverParams {}

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    Common.Satellites {}

    Velmar.Files {}

    Velmar.Tools {}
}
