import "../../../Terminal/CommandLine" as Common

// The command field of terminal mode: the terminal's own field, with one
// difference: the upper-case option holds whatever the device, as the mode
// asks no family question.
Common.Command {
    upperCaseAnyDevice: true
}
