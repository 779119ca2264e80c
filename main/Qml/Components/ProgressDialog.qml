import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import "." as Components
import "Text" as Text

// Shown while a long device operation runs; only the page that opened it
// closes it, when its model reports the end.
Popup {
    id: control

    required property string title
    required property int count
    required property int current
    readonly property bool android: Qt.platform.os === "android"
    property bool visibleCancel: true

    signal cancel()

    parent: root.contentItem
    anchors.centerIn: parent
    width: android ? Screen.desktopAvailableWidth : 400
    height: visibleCancel ? 200 : 80
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    // Runs before the page's own onOpened, so a message the started operation
    // sends at once stays visible.
    onOpened: mainModel.error("")

    Text.Title {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: progressBar.top
        anchors.margins: 4
        anchors.bottomMargin: 10
        anchors.verticalCenter: undefined
        fontShift: 4
        text: control.title
    }

    Components.ProgressBar {
        id: progressBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: control.visibleCancel ? buttonCancel.top : parent.bottom
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        anchors.bottomMargin: 4
        height: 25
        to: control.count
        // The bar keeps a value it had to clamp; bound this way it shows the
        // steps again when a count arrives after the first steps.
        value: Math.max(0, Math.min(control.current, control.count))
    }

    Components.Button {
        id: buttonCancel

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: progressBar.horizontalCenter
        width: 120
        visible: control.visibleCancel
        Material.elevation: 0
        text: qsTr("Cancel")

        onClicked: {
            control.cancel()
            mainModel.error(qsTr("Downloading interrupted by user"))
        }
    }
}
