import "../../../Terminal/CommandLine" as Common

// The line end of the command line: the terminal's selector as it is, kept
// under this name for the mode's own strip.
Common.Sign {
}
