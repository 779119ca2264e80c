import QtQuick
import QtQuick.Controls.Material

// A scrolling area that loads its content by URL; it loads again only when
// hideBlock changes or setSource() is called.
Flickable {
    id: control

    required property url source
    required property var props
    property bool dynamicHeight: true
    property bool hideBlock: false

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

    // Shown as long as part of the content is out of sight, not only while it
    // moves; a few pixels of a frame's margin below the view do not count. A
    // thin bar, so that it leaves the rows' right-aligned values readable.
    ScrollBar.vertical: ScrollBar {
        id: bar

        readonly property bool more: control.contentHeight > control.height + 4
        readonly property var modelColor: mainModel.collection.style.color

        policy: more ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        contentItem: Rectangle {
            implicitWidth: bar.pressed || bar.hovered ? 8 : 4
            implicitHeight: 4
            radius: width / 2
            color: bar.pressed || bar.active ? bar.modelColor.general.primary : bar.modelColor.general.secondary
            visible: bar.more
        }
    }

    Loader {
        id: loader

        width: control.width
        height: control.dynamicHeight ? undefined : control.height

        Component.onCompleted: control.setSource()
    }
}
