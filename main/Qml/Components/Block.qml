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

    // Shown as long as part of the content is out of sight, not only while it moves.
    ScrollBar.vertical: ScrollBar {
        policy: size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    Loader {
        id: loader

        width: control.width
        height: control.dynamicHeight ? undefined : control.height

        Component.onCompleted: control.setSource()
    }
}
