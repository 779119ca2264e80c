pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components" as Components
import QtQuick.Controls as Ctrls
import "../../../Components/Columns.js" as Columns

// The ports, each with what the system reports of it on a second line.
Item {
    id: control

    required property var modelPort
    required property var stack

    ListView {
        id: list

        Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {
            id: indicator
        }

        readonly property var modelStyle: mainModel.collection.style
        readonly property real heightCell: modelStyle.size.height.cell * 1.3
        readonly property color colorRowSelection: modelStyle.color.general.secondary

        function centerCurrent() {
            if (currentIndex >= 0 && currentIndex < count)
                positionViewAtIndex(currentIndex, ListView.Center)
        }

        anchors.fill: parent
        clip: true
        model: control.modelPort.aliases !== undefined && control.modelPort.aliases !== null
               ? control.modelPort.aliases : control.modelPort.values
        currentIndex: control.modelPort.index

        onCurrentIndexChanged: centerCurrent()
        onCountChanged: centerCurrent()
        Component.onCompleted: centerCurrent()

        delegate: Rectangle {
            id: row

            required property int index
            required property string modelData
            readonly property string information: control.modelPort.valueInfo(index)
            // The port's name over what the system says of it, each whole on
            // its line (half the row's height holds no second), clear of the
            // scroll indicator on either side.
            readonly property real leastWidth: 2 * indicator.width + Math.max(...[name, info].filter(text => text.visible).map(
                text => Columns.advanceIn(text.font, text.text) + 2 * Columns.padding(text.font)))

            width: list.width
            height: list.heightCell
            // The model's index, not the view's: a refreshed port list must not move the mark.
            color: index === control.modelPort.index ? list.colorRowSelection : "transparent"

            Components.Text {
                id: name

                anchors.top: parent.top
                width: parent.width
                height: row.information !== "" ? parent.height / 2 : parent.height
                verticalAlignment: row.information !== "" ? Text.AlignTop : Text.AlignVCenter
                topPadding: row.information !== "" ? 4 : 0
                text: row.modelData
                fontShift: 2
            }

            Components.Text {
                id: info

                anchors.top: name.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                verticalAlignment: Text.AlignBottom
                bottomPadding: name.topPadding
                text: row.information
                fontShift: -2
                visible: text !== ""
            }

            MouseArea {
                anchors.fill: parent

                onClicked: {
                    if (row.index !== control.modelPort.index)
                        control.modelPort.index = row.index
                    control.stack.pop()
                }
            }
        }
    }
}
