import QtQuick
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
    // The columns as laid out: each as wide as asked where its text fits, and
    // a space kept between the name and the value where they face each other
    // on one line.
    readonly property var widths: Least.nameAndValue(width, [widthName, widthValue], name, value)

    // The name and the value wrap between their runs: each its widest whole,
    // with the margin that keeps it from the row's edge, as the columns ask.
    readonly property real leastWidth: Least.runColumns(name, value).reduce((sum, least) => sum + least, 0)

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
