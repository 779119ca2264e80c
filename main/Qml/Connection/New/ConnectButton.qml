import QtQuick
import "../../Components" as Components
import "../../Components/Columns.js" as Columns

Components.Button {
    id: control

    required property string textNewConnect
    required property var logging

    readonly property bool ready: textNewConnect !== ""
    // The label on at most two lines, broken where the wider is narrowest.
    readonly property real labelLeast: Math.ceil(Columns.advanceIn(contentItem.font, Columns.widerOfTwoLines(contentItem.font, text)))
                                       + 1 + leftPadding + rightPadding + 2 * Columns.padding(contentItem.font)

    implicitHeight: 80
    enabled: ready
    text: ready ? textNewConnect : qsTr("Select connection parameters")
    // The label's size, set on the button, whose least width measures it.
    font.pointSize: 16

    contentItem: Components.Text {
        text: control.text
        font.pointSize: control.font.pointSize
    }

    onClicked: {
        if (logging.active)
            logging.open()
        else
            mainModel.openNewPort()
    }
}
