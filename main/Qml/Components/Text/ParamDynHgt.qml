import QtQuick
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

    implicitWidth: parent ? parent.width : 0
    height: Math.max(name.height, value.height)

    Text.Name {
        id: name

        width: control.widthName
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

        width: control.widthValue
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
