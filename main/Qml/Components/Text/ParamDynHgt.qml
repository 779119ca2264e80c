import QtQuick
import "../Columns.js" as Columns
import "../Least.js" as Least
import "." as Text

Item {
    id: control

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue
    property int paddingWidth: 2
    property int paddingHeight: 6
    property int fontShift: 0
    property bool fontBold: false
    // The columns as laid out: each is as wide as asked where its text's
    // widest run fits with its margin, and as much clear of the other, and
    // takes that room from the other where not.
    readonly property var widths: Columns.share(width, [widthName, widthValue],
                                                [nameRoom + name.anchors.leftMargin,
                                                 valueRoom + value.anchors.rightMargin], true)
    readonly property real nameRoom: Least.inPlace(name, Least.runsLeast(name))
    readonly property real valueRoom: Least.inPlace(value, Least.runsLeast(value))

    // The name and the value wrap between their runs: each its widest whole,
    // with the margin that keeps it from the row's edge, as the columns ask.
    readonly property real leastWidth: nameRoom + name.anchors.leftMargin + valueRoom + value.anchors.rightMargin

    width: parent ? parent.width : 0
    height: Math.max(name.height, value.height)

    Text.Name {
        id: name

        width: control.widths[0]
        height: implicitHeight
        maximumLineCount: undefined
        anchors.verticalCenter: value.verticalCenter
        topPadding: control.paddingHeight
        bottomPadding: control.paddingHeight
        leftPadding: control.paddingWidth
        rightPadding: control.paddingWidth
        fontShift: control.fontShift
        font.bold: control.fontBold
        text: control.param.name ?? ""
    }

    Text.Value {
        id: value

        width: control.widths[1]
        height: implicitHeight
        maximumLineCount: undefined
        topPadding: control.paddingHeight
        bottomPadding: control.paddingHeight
        leftPadding: control.paddingWidth
        rightPadding: control.paddingWidth
        fontShift: control.fontShift
        font.bold: control.fontBold
        text: control.param.value ?? ""
    }
}
