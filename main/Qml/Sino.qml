import QtQuick
import Enums
import "." as Common
import "Sino" as Sino

// The pages of a connected Sino receiver; each shows itself while the toolbar
// has its page. There is no files or tools page.
Item {
    id: control

    anchors.fill: parent

    Sino.Messages {}

    Common.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    Common.Satellites {}
}
