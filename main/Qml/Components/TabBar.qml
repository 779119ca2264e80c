pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Ctrls
import "." as Components

// The row of tabs over a swipe view, one tab per page, labelled with the page's title.
Ctrls.TabBar {
    id: control

    required property var model

    anchors {
        left: parent.left
        right: parent.right
        top: parent.top
        leftMargin: 4
        rightMargin: anchors.leftMargin
        topMargin: anchors.leftMargin
    }
    Material.accent: mainModel.collection.style.color.general.primary

    Repeater {
        model: control.model

        Ctrls.TabButton {
            id: tab

            required property string title
            required property int index
            readonly property bool current: index === control.currentIndex

            objectName: "tab" + index
            leftPadding: 2
            rightPadding: 2
            topPadding: 0
            bottomPadding: 0
            spacing: 0

            // A word longer than the tab is shrunk rather than broken. Fitted
            // to the tab's height as well, the title is never cut short: a
            // fitted text that may be elided counts the elided line as fitting.
            contentItem: Components.Text {
                text: tab.title
                font.bold: tab.current
                fontShift: tab.current ? 3 : 1
                color: tab.Material.accentColor
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPointSize: Math.max(1, font.pointSize - 6)
                elide: Text.ElideNone
            }
        }
    }
}
