pragma ComponentBehavior: Bound
import QtQuick
import "../../Components/Text" as Text
import "../../Components" as Components

// The scripts, one of them current; Up and Down step through them.
Rectangle {
    id: control

    required property var model
    readonly property int count: list.count
    readonly property int currentIndex: list.currentIndex

    radius: 2
    border.width: 1
    border.color: count > 0 ? "lightgray" : "transparent"

    // The keys also go on to the page, where Escape closes it.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Down && list.currentIndex < list.count - 1)
            ++list.currentIndex
        else if (event.key === Qt.Key_Up && list.currentIndex >= 1)
            --list.currentIndex
        event.accepted = false
    }

    Component.onCompleted: forceActiveFocus()

    Components.ScrollList {
        id: list

        readonly property var modelStyle: mainModel.collection.style

        anchors.fill: parent
        anchors.margins: 4
        model: control.model

        onCurrentIndexChanged: {
            if (control.model)
                control.model.select(currentIndex)
        }

        delegate: Rectangle {
            id: row

            required property int index
            required property string name

            width: list.rowWidth
            height: list.modelStyle.size.height.cell
            radius: 2
            color: ListView.isCurrentItem ? list.modelStyle.color.general.secondary : "transparent"

            Text.Cell {
                text: row.name
                fontShift: 2
            }

            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = row.index
            }
        }
    }
}
