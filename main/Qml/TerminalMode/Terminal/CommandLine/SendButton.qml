import "../../../Terminal/CommandLine" as Common

// Send: the terminal's own button as it is.
Common.SendButton {
}
