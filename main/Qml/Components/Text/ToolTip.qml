import QtQuick
import QtQuick.Controls.Material as Ctrls

MouseArea {
    id: control

    required property string header
    required property string body
    readonly property color color: mainModel.collection.style.color.general.primary

    anchors.fill: parent
    hoverEnabled: true
    // Hover only: clicks reach whatever lies under the text.
    acceptedButtons: Qt.NoButton

    Ctrls.ToolTip {
        id: toolTip

        readonly property bool due: control.containsMouse && (control.header !== "" || control.body !== "")

        visible: due
        delay: 1000
        x: (control.x + control.width) / 2 - width / 2
        // Above the text while there is room on the screen, else below it.
        y: visible && control.mapToGlobal(0, 0).y - height > 0 ? control.y - height : control.y + control.height

        contentItem: Item {
            implicitWidth: Math.max(headerLine.implicitWidth, bodyLine.implicitWidth)
            implicitHeight: bodyLine.y + bodyLine.height

            Text {
                id: headerLine
                height: text === "" ? 0 : implicitHeight
                text: control.header
                textFormat: Text.PlainText
                font: toolTip.font.pixelSize > 0
                      ? Qt.font({ family: toolTip.font.family, pixelSize: toolTip.font.pixelSize, bold: true })
                      : Qt.font({ family: toolTip.font.family, pointSize: toolTip.font.pointSize, bold: true })
                color: control.color
            }

            Text {
                id: bodyLine
                anchors.top: headerLine.bottom
                height: text === "" ? 0 : implicitHeight
                text: control.body
                textFormat: Text.PlainText
                font: toolTip.font
                color: control.color
            }
        }

        background: Rectangle {
            radius: 4
            border.width: 1
            border.color: control.color
        }
    }
}
