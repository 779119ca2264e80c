import QtQuick
import "../../../Components/Text" as Text

// The column titles of the data-link list; the abbreviated ones explain
// themselves in a tool tip.
Rectangle {
    id: control

    required property real widthPort
    required property real widthDecoder
    required property real widthRefStation
    required property real widthTime
    required property real widthGood
    required property real widthBad
    required property real widthQuality
    required property real widthLatency
    required property real widthPeriod

    // The titles' cells, which the columns give their widths, and the titles
    // for their columns to be measured: what else the header holds is the
    // part of a row that is no column's.
    readonly property var cells: [port, decoder, refStation, time, good, bad, quality, latency, period]
    readonly property var titles: cells.map(t => t.text)

    color: mainModel.collection.style.color.general.secondary

    Text.Name {
        id: port

        width: control.widthPort
        font.bold: true
        color: mainModel.collection.style.color.general.primary
        text: qsTr("Port")
    }

    Text.ColumnTitle {
        id: decoder

        anchors.left: port.right
        width: control.widthDecoder
        text: qsTr("Type")
    }

    Text.ColumnTitle {
        id: refStation

        anchors.left: decoder.right
        width: control.widthRefStation
        text: qsTr("Base")
    }

    Text.ColumnTitle {
        id: time

        anchors.left: refStation.right
        width: control.widthTime
        text: qsTr("ET")
        toolTipHeader: qsTr("Elapsed Time, sec (ET)")
        toolTipBody: qsTr("time elapsed since receiving last message")
    }

    Text.ColumnTitle {
        id: good

        anchors.left: time.right
        width: control.widthGood
        text: qsTr("RM")
        toolTipHeader: qsTr("Received Messages (RM)")
    }

    Text.ColumnTitle {
        id: bad

        anchors.left: good.right
        width: control.widthBad
        text: qsTr("CM")
        toolTipHeader: qsTr("Corrupt Messages (CM)")
    }

    Text.ColumnTitle {
        id: quality

        anchors.left: bad.right
        width: control.widthQuality
        text: qsTr("LQ")
        toolTipHeader: qsTr("Link Quality, % (LQ)")
    }

    Text.ColumnTitle {
        id: latency

        anchors.left: quality.right
        width: control.widthLatency
        text: qsTr("LT")
        toolTipHeader: qsTr("Link Latency, sec (LT)")
    }

    Text.ColumnTitle {
        id: period

        anchors.left: latency.right
        width: control.widthPeriod
        text: qsTr("OP")
        toolTipHeader: qsTr("Output Period, sec (OP)")
        toolTipBody: qsTr("output period of corrections being received from reference station")
    }
}
