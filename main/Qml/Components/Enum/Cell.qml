import QtQuick
import ".." as Components
import main as App
import "../Least.js" as Least
import "../Text" as Text

// The value of an enumeration with a right arrow; a click opens the list of
// choices as a drill-down page.
Item {
    id: control

    required property var model
    required property var stack
    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelSize: modelStyle.size
    readonly property var modelColor: modelStyle.color
    property string name: model?.name ?? ""
    property string value: {
        const values = model?.values
        const index = model?.index
        return values && index >= 0 && index < values.length ? values[index] : ""
    }
    readonly property bool android: Qt.platform.os === "android"
    property string source: android ? "qrc:/main/Qml/Components/Enum/Android/Page.qml"
                                    : "qrc:/main/Qml/Components/Enum/Page.qml"
    property var props: ({ "stack": stack, "name": name, "model": model })
    property color textColor: textValue.styleColor
    property bool textBold: false
    property int fontShift: 0
    // The room the value's letters keep clear at the left of its box, which
    // reaches past the cell's left edge (`reach`): a row with a name beside
    // the cell gives it that reach and a space.
    property real clearance: 0
    // How far the value's box reaches past the cell's left edge.
    readonly property real reach: textValue.anchors.rightMargin

    // The width at which the value stands whole on its two lines before the
    // arrow (a third would be cut short) with its margin, a space clear of the
    // cell's left edge: the value's box reaches past it as far as that margin,
    // where a name beside the cell may end.
    readonly property real widthLeast: App.TextMeasure.twoLines(textValue.font, textValue.text)
                                       + 2 * Least.padding(textValue.font) + textValue.anchors.rightMargin
                                       + image.leastWidth

    width: parent ? parent.width / 2 : 0
    implicitHeight: modelSize.height.cell

    Text.Value {
        id: textValue

        anchors.right: image.left
        anchors.rightMargin: 4
        width: control.width - image.width
        height: control.height
        leftPadding: control.clearance
        text: control.value
        color: enabled ? control.textColor : control.modelColor.disable.primary
        font.bold: control.textBold
        fontShift: control.fontShift
    }

    Image {
        id: image

        // As wide as it is high, whatever width the cell has.
        readonly property real leastWidth: height

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: mainModel.win32() ? 1 : 0
        height: control.height * 0.34
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/assets/right.svg"
        opacity: enabled ? 0.45 : 0.2
    }

    MouseArea {
        anchors.fill: parent

        onClicked: {
            // Taking the focus first lets a field being edited on this page
            // finish its edit before the list covers it.
            control.focus = true
            drillDown.open()
        }
    }

    Components.DrillDown {
        id: drillDown

        stack: control.stack
        page: control.source
        props: control.props
    }
}
