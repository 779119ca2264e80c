import QtQuick
import "." as Components
import main as App
import "Least.js" as Least

// Title bar of a drill-down page: the back arrow closes the page.
Item {
    id: control

    required property string name
    required property var stack
    // The title between the arrow and as much room on its right, on two lines
    // at most at the smallest size it takes.
    readonly property real leastWidth: 2 * (back.width + title.anchors.leftMargin)
                                       + App.TextMeasure.twoLines(Least.smallest(title.font, title.modelStyle), name)

    // Only the page on top closes: a page still leaving under a pop transition
    // must not close the one that is now shown.
    function isTop() {
        for (let item = control; item; item = item.parent) {
            if (item === stack.currentItem)
                return true
        }
        return false
    }

    Image {
        id: back

        readonly property string srcIdle: "qrc:/assets/backA"
        readonly property string srcFocus: "qrc:/assets/backF"

        anchors.left: parent.left
        anchors.top: parent.top
        height: control.height * 0.8
        width: height
        sourceSize.width: width
        sourceSize.height: height
        opacity: 0.8
        source: mouse.containsMouse ? srcFocus : srcIdle

        MouseArea {
            id: mouse

            anchors.fill: parent
            hoverEnabled: true

            onClicked: {
                if (control.isTop())
                    control.stack.pop()
            }
        }
    }

    Components.Title {
        id: title

        anchors.left: back.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: back.width + 2
        height: control.height
        name: control.name
    }
}
