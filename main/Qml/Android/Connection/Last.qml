import QtQuick
import "../../Connection" as Connection

// The receiver summary over the current or last connection; the tab is
// labelled as the connection block is titled.
Item {
    id: control

    required property int page
    required property var modelConnection
    required property var modelReceiver
    required property var modelMainToolbar
    required property var logging
    required property int marginOut
    readonly property string title: last.titleName

    Connection.ReceiverInfo {
        id: info

        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            leftMargin: control.marginOut
            rightMargin: anchors.leftMargin
            topMargin: anchors.leftMargin
        }
        // Seven tenths of the tab, less what the connection below needs of
        // it to show its texts whole (its margins: one above the summary,
        // two between, one below): the summary scrolls its rows.
        height: Math.min(control.height * 0.7, control.height - 4 * control.marginOut - last.heightNeeded)
        page: control.page
        modelReceiver: control.modelReceiver
        modelMainToolbar: control.modelMainToolbar
    }

    Connection.Last {
        id: last

        anchors {
            left: parent.left
            right: parent.right
            top: info.bottom
            bottom: parent.bottom
            leftMargin: control.marginOut
            rightMargin: control.marginOut
            topMargin: 2 * control.marginOut
            bottomMargin: control.marginOut
        }
        page: control.page
        model: control.modelConnection
        logging: control.logging
        modelMainToolbar: control.modelMainToolbar
    }
}
