import QtQuick
import Enums
import "../TerminalMode" as TerminalMode

// What a connection shows in terminal mode, whatever the device: the terminal alone.
Item {
    id: control

    anchors.fill: parent

    TerminalMode.Terminal {
        objectName: "terminalModeTerminal"

        page: Enums.LastActivePage.Terminal
    }
}
