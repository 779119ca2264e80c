pragma ComponentBehavior: Bound
import QtQuick
import "ExpandedList" as ExpandedList
import "." as Components
import "Least.js" as Least

// A list of collapsible sections; each entry is {title, source, props}, the
// source an ExpandedList.Actions document that keeps its open state in its model.
Components.ScrollList {
    id: control

    // The widest least width its sections' rows tell, beside the scroll
    // indicator's gutter, which their rows leave it while they scroll.
    readonly property var rows: Least.rowsLeast(contentItem)
    readonly property real leastWidth: rows.least + gutterWidth
    readonly property var unmeasured: rows.unmeasured

    // Every section is made, however far down the view stands: the least
    // width is read from all of them, never from those a scroll position
    // or a width happens to keep, which would change it as it is applied.
    cacheBuffer: 1000000

    delegate: Item {
        id: item

        required property string title
        required property url source
        required property var props
        readonly property bool expanded: block.item ? block.item.expanded : false

        width: control.rowWidth
        height: title_.height
        clip: true

        states: State {
            name: "expanded"
            when: item.expanded

            PropertyChanges {
                item.height: title_.height + block.height
            }
        }

        transitions: Transition {
            NumberAnimation {
                property: "height"
                duration: 100
                easing.type: Easing.Linear
            }
        }

        ExpandedList.Title {
            id: title_

            width: item.width
            name: item.title
            expanded: item.expanded

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (block.item)
                        block.item.expanded = !block.item.expanded
                }
            }
        }

        Loader {
            id: block

            anchors.top: title_.bottom
            width: item.width

            Component.onCompleted: setSource(item.source, item.props)
        }
    }
}
