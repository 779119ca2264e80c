import QtQuick
import QtQuick.Controls.Material as Ctrls

// The sign that a view holds more than it shows: a bar in the style's colour
// beside the view, there as long as some of the content is out of sight (the
// style's own indicator shows only while the view moves); it darkens while the
// view moves. Its view keeps `gutter` free of rows.
Ctrls.ScrollIndicator {
    id: control

    readonly property var modelColor: mainModel.collection.style.color
    // The width that the view's rows leave free for the bar while they
    // scroll: a row as wide as the view would run its right-aligned value
    // under it. The view decides when its rows leave it (a list does once
    // they have laid out, as rows that wrap are as tall as the width they are
    // left). A bar across keeps its height below the rows.
    readonly property real gutter: orientation === Qt.Vertical ? width : height
    // It stands in that gutter or beside its view, never in a row: it asks
    // its panel for no room, and whether it shows, which follows the width,
    // is never read where the panel's least width is measured.
    readonly property bool widensPanel: false
    // Its bar's thickness within its paddings, declared, not read from the
    // bar: a control makes its bar when the bar is first read, and a view
    // that reads its gutter as the view is made would change it doing so.
    implicitWidth: 4 + leftPadding + rightPadding
    implicitHeight: 4 + topPadding + bottomPadding

    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: control.active ? control.modelColor.general.primary : control.modelColor.general.secondary
        visible: control.size < 1.0
    }
}
