import QtQuick
import "../../Components" as Components

// One line of the logging indicator: never elided, it may run past the edges.
Components.Text {
    height: parent.height / 2
    anchors.horizontalCenter: parent.horizontalCenter
    color: "blue"
    font.bold: true
    wrapMode: Text.NoWrap
    elide: Text.ElideNone
    maximumLineCount: undefined
}
