import QtQuick
import "../Columns.js" as Columns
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
    // widest word fits, and takes that word's room from the other where not.
    readonly property var widths: Columns.nameAndValue(width, [widthName, widthValue], [name.font, value.font],
                                                       [name.text, value.text], 4 + 2 * paddingWidth)

    // The name and the value wrap between their words: each its widest whole.
    readonly property real leastWidth: Columns.textLeast(name) + Columns.textLeast(value) + 4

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
