import QtQuick as QtQuick

// A ring's label in degrees.
QtQuick.Text {
    id: control

    property string degrees
    readonly property string sign: "\u00B0"

    text: degrees + sign
    font.pointSize: 14
    font.bold: true
    // Drawn over the plot's light face: the style's text colour reads there.
    color: mainModel.collection.style.color.general.primary
}
