import QtQuick
import "../../Components" as Components

// Connects to the current entry and shows its text.
Components.Button {
    id: control

    required property var model
    required property var logging
    required property int currentIndex


    signal openRecentPortStarted()

    function updateText() {
        text = currentIndex !== -1 ? model.info(currentIndex) : ""
    }

    implicitHeight: 80
    labelWhole: true
    // The label's size, set on the button, whose least width measures it.
    font.pointSize: 16

    contentItem: Components.Text {
        text: control.text
        font.pointSize: control.font.pointSize
    }

    onCurrentIndexChanged: updateText()
    Component.onCompleted: updateText()

    onClicked: {
        if (currentIndex < 0)
            return
        if (logging.active) {
            logging.open()
            return
        }
        mainModel.openRecentPort(currentIndex)
        openRecentPortStarted()
    }

    Connections {
        target: control.model

        function onCountChanged() {
            control.updateText()
        }
    }
}
