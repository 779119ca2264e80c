pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "DataLink" as DataLink

// The links the receiver takes corrections from, one row each under a header
// that scrolls away with them. The columns share the row in nine units: a
// port or a number never breaks, a decoder's name may wrap between its words.
Components.Table {
    id: control

    required property int page
    readonly property var widths: columns.widths
    // The column unit: the columns share the row in nine.
    readonly property real widthCell: columns.room / 9
    readonly property real widthPort: widths[0]
    readonly property real widthDecoder: widths[1]
    readonly property real widthRefStation: widths[2]
    readonly property real widthTime: widths[3]
    readonly property real widthGood: widths[4]
    readonly property real widthBad: widths[5]
    readonly property real widthQuality: widths[6]
    readonly property real widthLatency: widths[7]
    readonly property real widthPeriod: widths[8]
    readonly property real heightCell: mainModel.collection.style.size.height.cell - 6

    columns: Components.ColumnSet {
        rows: control.model
        columns: [{ role: "port", share: 1.2, titleFixed: true },
                  { role: "decoder", share: 1.7, wraps: true },
                  { role: "refStation", share: 0.9 },
                  { role: "time", share: 0.8 },
                  { role: "good", share: 1.2 },
                  { role: "bad", share: 0.7 },
                  { role: "quality", share: 0.9 },
                  { role: "latency", share: 0.8 },
                  { role: "period", share: 0.8 }]
    }

    header: DataLink.Header {
        width: control.rowWidth
        height: control.heightCell
        widthPort: control.widthPort
        widthDecoder: control.widthDecoder
        widthRefStation: control.widthRefStation
        widthTime: control.widthTime
        widthGood: control.widthGood
        widthBad: control.widthBad
        widthQuality: control.widthQuality
        widthLatency: control.widthLatency
        widthPeriod: control.widthPeriod
    }

    delegate: DataLink.Delegate {
        width: control.rowWidth
        height: control.heightCell
        widthPort: control.widthPort
        widthDecoder: control.widthDecoder
        widthRefStation: control.widthRefStation
        widthTime: control.widthTime
        widthGood: control.widthGood
        widthBad: control.widthBad
        widthQuality: control.widthQuality
        widthLatency: control.widthLatency
        widthPeriod: control.widthPeriod
    }

    Components.PageAction {
        page: control.page
        model: control.model
    }
}
