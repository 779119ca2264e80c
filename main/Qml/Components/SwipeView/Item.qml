import QtQuick
import QtQuick.Controls.Material

// A titled page of a swipe view. Its content is made with the page, not when
// the page is first shown, so every tab holds its state from the start.
Item {
    id: control

    required property string title
    required property var component
    readonly property int marginOut: mainModel.collection.style.size.margin.def

    GroupBox {
        anchors.fill: parent
        anchors.margins: control.marginOut

        Loader {
            anchors.fill: parent
            sourceComponent: control.component
        }
    }
}
