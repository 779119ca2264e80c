import QtQuick
import "." as Components

// A page's panels as tabs: the tab bar across the top and, 4 below it down to
// the page's bottom, the swipe view that holds the panels, one a tab, in the
// order given. The bar and the view follow each other's current index. Where
// `remembered` names a member of the device model's page store, the view opens
// on the tab stored there and writes each new current tab back when it differs.
Item {
    id: control

    default property alias tabs: swipe.contentData
    readonly property alias bar: bar
    readonly property alias view: swipe
    // The member of `mainModel.collection.pages` that keeps the current tab;
    // none by default: the page opens on its first tab.
    property string remembered

    anchors.fill: parent

    Components.TabBar {
        id: bar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    Components.SwipeView {
        id: swipe

        readonly property var pages: mainModel.collection.pages
        // The view settles on its first tab while its pages are added; only
        // the operator's choices afterwards are worth remembering.
        property bool restored: false

        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: bar.currentIndex

        // The store may hold an index this page lacks: another page shares it.
        Component.onCompleted: {
            const stored = control.remembered ? pages[control.remembered] : -1
            if (stored >= 0 && stored < count)
                setCurrentIndex(stored)
            restored = true
        }

        onCurrentIndexChanged: {
            if (restored && control.remembered && currentIndex >= 0 && pages[control.remembered] !== currentIndex)
                pages[control.remembered] = currentIndex
        }
    }
}
