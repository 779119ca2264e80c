import QtQuick
import "." as Common
import "Sino" as Sino

// The pages of a connected Sino receiver; each shows itself while the toolbar
// has its page.
Item {
    id: control

    anchors.fill: parent

    Sino.Messages {}

    Common.Satellites {}
}
