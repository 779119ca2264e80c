pragma ComponentBehavior: Bound
import QtQuick
import "../../../../Components" as Components
import QtQuick.Controls as Ctrls

// The profiles to open, the open one marked; a click opens a profile and
// closes the page.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required property var modelProfile
    required property var stack
    readonly property var modelStyle: mainModel.collection.style
    readonly property int heightCell: Math.round(modelStyle.size.height.cell)
    readonly property color colorSelected: modelStyle.color.general.secondary
    readonly property color colorDefault: "transparent"
    readonly property string curProfile: modelProfile.fileName
    readonly property int curIndex: {
        const names = modelProfile.profiles
        for (let i = 0; i < names.length; ++i) {
            if (names[i] === curProfile)
                return i
        }
        return -1
    }

    clip: true
    model: modelProfile.profiles
    currentIndex: curIndex

    delegate: Rectangle {
        id: row

        required property int index
        required property string modelData

        width: ListView.view.width
        height: control.heightCell
        color: index === control.curIndex ? control.colorSelected : control.colorDefault

        Components.Text {
            anchors.fill: parent
            fontShift: 3
            text: row.modelData
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                control.modelProfile.open(row.modelData)
                control.stack.pop()
            }
        }
    }
}
