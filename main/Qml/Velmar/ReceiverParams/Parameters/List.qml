import QtQuick
import "../../../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../../../Components" as Components

// A titled read-only list as tall as its rows: the section list around it scrolls.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required property string title
    readonly property var modelStyle: mainModel.collection.style

    width: parent ? parent.width : 0
    height: contentHeight > 0 ? contentHeight + 4 : 0
    interactive: false

    header: Rectangle {
        width: ListView.view.width
        height: control.modelStyle.size.height.cell
        color: control.modelStyle.color.general.secondary

        Text.Title {
            id: heading

            text: control.title
        }
    }
}
