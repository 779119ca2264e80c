import QtQuick
import QtQuick.Controls.Material as Ctrls

// The sign that a view holds more than it shows: a bar in the style's colour
// beside the view, there as long as some of the content is out of sight (the
// style's own indicator shows only while the view moves); it darkens while the
// view moves.
Ctrls.ScrollIndicator {
    id: control

    readonly property var modelColor: mainModel.collection.style.color

    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: control.active ? control.modelColor.general.primary : control.modelColor.general.secondary
        visible: control.size < 1.0
    }
}
