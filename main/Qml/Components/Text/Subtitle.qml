import QtQuick
import "." as Text

Text.Cell {
    id: control

    height: 1.2 * modelSize.height.cell
    anchors.verticalCenter: undefined
    anchors.top: parent ? parent.top : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    fontShift: 2
    font.bold: true
    // The tertiary colour is also the fill of bands and toolbars; a style whose tertiary is that
    // light leaves subtitles unreadable on the page, so they take the primary colour instead.
    color: Qt.color(modelStyle.color.general.tertiary).hslLightness > 0.6 ? modelStyle.color.general.primary
                                                                          : modelStyle.color.general.tertiary
}
