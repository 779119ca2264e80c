import QtQuick
import QtQuick.Controls.Material
import "Least.js" as Least

// A scrolling area that loads its content by URL; it loads again only when
// hideBlock changes or setSource() is called.
Flickable {
    id: control

    required property url source
    required property var props
    property bool dynamicHeight: true
    property bool hideBlock: false
    // Room at the block's right that its container's frame gives the scroll
    // bar (a group's padding, into which the block then reaches): the content
    // stays that much narrower, whether the bar shows or not, and the bar
    // stands in the middle of the room. Without room the content leaves the
    // bar a gutter of its own while the bar shows.
    property real barRoom: 0
    // The loaded content.
    readonly property alias item: loader.item
    // What the content needs: its own least width where it tells one, else
    // the widest of its rows', and the texts of it in no row that tells one.
    readonly property var rows: Least.rowsLeast(loader.item)
    readonly property real leastWidth: rows.least
    readonly property var unmeasured: rows.unmeasured

    function setSource() {
        if (hideBlock)
            loader.source = ""
        else
            loader.setSource(source, props)
    }

    clip: true
    contentHeight: loader.item ? loader.item.height : loader.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    onHideBlockChanged: setSource()
    // The gutter is chosen after the content has laid out, never while its
    // height is being set: the gutter narrows the content, and the content's
    // new height would feed back into the choice.
    onContentHeightChanged: Qt.callLater(bar.settle)
    onHeightChanged: Qt.callLater(bar.settle)

    // Shown as long as part of the content is out of sight, not only while it
    // moves; a frame's margin below the last row does not count. It stands in
    // a gutter of its own beside the content, never over a right-aligned value.
    ScrollBar.vertical: ScrollBar {
        id: bar

        readonly property var modelStyle: mainModel.collection.style
        readonly property bool more: control.contentHeight > control.height + modelStyle.size.margin.def
        readonly property bool roomy: control.barRoom >= contentItem.implicitWidth
        // Whether the content leaves the bar a gutter of its own. Taken while
        // the content, at the full width, runs out of sight; narrower, it only
        // grows taller, so the gutter stays. Given up only when the narrower
        // content fits, as it then fits at the full width too. So the gutter
        // never undoes the choice that made it, and the layout settles.
        property bool kept: false
        // The width the content leaves free for the bar.
        readonly property real gutter: roomy ? control.barRoom : kept ? width : 0

        function settle() {
            kept = more
        }

        policy: more ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        padding: 0
        rightPadding: roomy ? (control.barRoom - contentItem.implicitWidth) / 2 : 0
        // No track; an item rather than none, as the style's transitions fade it.
        background: Item {}
        contentItem: Rectangle {
            implicitWidth: 4
            implicitHeight: 4
            radius: 2
            color: bar.pressed || bar.active ? bar.modelStyle.color.general.primary
                                             : bar.modelStyle.color.general.secondary
            // Never over the content: not before its gutter is there.
            visible: bar.more && bar.gutter > 0
        }
    }

    Loader {
        id: loader

        width: control.width - bar.gutter
        height: control.dynamicHeight ? undefined : control.height

        Component.onCompleted: control.setSource()
    }
}
