pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components" as Components
import QtQuick.Controls as Ctrls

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

            width: list.width
            height: list.heightCell
            // The model's index, not the view's: a refreshed port list must not move the mark.
            color: index === control.modelPort.index ? list.colorRowSelection : "transparent"

            Components.Text {
                id: name

                anchors.top: parent.top
                // Centred on the row, clear of the scroll indicator on either side.
                anchors.left: parent.left
                anchors.leftMargin: indicator.width
                anchors.right: parent.right
                anchors.rightMargin: indicator.width
                height: row.information !== "" ? parent.height / 2 : parent.height
                // Half the row's height holds no second line.
                maximumLineCount: 1
                verticalAlignment: row.information !== "" ? Text.AlignTop : Text.AlignVCenter
                topPadding: row.information !== "" ? 4 : 0
                text: row.modelData
                fontShift: 2
            }

            Components.Text {
                id: info

                anchors.top: name.bottom
                anchors.bottom: parent.bottom
                anchors.left: name.left
                anchors.right: name.right
                verticalAlignment: Text.AlignBottom
                maximumLineCount: 1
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
