import QtQuick
import "../Columns.js" as Columns
import "../Least.js" as Least
import "." as Text

Item {
    id: control

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue
    // The columns as laid out: each is as wide as asked where its text fits
    // with its margin (the name on its two lines, the value's widest run, a
    // longer value cut short), and takes that room from the other where not.
    // Each keeps as much clear of the other as of the row's edge.
    readonly property real nameNeed: Least.inColumn(name)
    readonly property real valueNeed: Least.inColumn(value, Least.runsLeast(value))
    readonly property var widths: Columns.share(width, [widthName, widthValue], [nameNeed, valueNeed], true)

    // The width at which neither the name nor the value gives up room to the
    // other.
    readonly property real leastWidth: nameNeed + valueNeed

    implicitWidth: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    Text.Name {
        id: name

        width: control.widths[0]
        text: control.param.name ?? ""
    }

    Text.Value {
        id: value

        width: control.widths[1]
        text: control.param.value ?? ""
    }
}
