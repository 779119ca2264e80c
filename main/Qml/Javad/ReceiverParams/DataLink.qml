pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "DataLink" as DataLink

// The links the receiver takes corrections from, one row each under a header
// that scrolls away with them. Column widths are shares of nine units.
Components.ScrollList {
    id: control

    required property int page

    readonly property real widthCell: rowWidth / 9
    readonly property real widthPort: widthCell * 1.2
    readonly property real widthDecoder: widthCell * 1.7
    readonly property real widthRefStation: widthCell * 0.9
    readonly property real widthTime: widthCell * 0.8
    readonly property real widthGood: widthCell * 1.2
    readonly property real widthBad: widthCell * 0.7
    readonly property real widthQuality: widthCell * 0.9
    readonly property real widthLatency: widthCell * 0.8
    readonly property real widthPeriod: widthCell * 0.8
    readonly property real heightCell: mainModel.collection.style.size.height.cell - 6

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
