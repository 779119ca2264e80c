import QtQuick
import "../../../Components/Text" as Text

// One data link, its cells lined up with the header's.
Item {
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

    required property string port
    required property string decoder
    required property string refStation
    required property string time
    required property string good
    required property string bad
    required property string quality
    required property string latency
    required property string period

    Text.Name {
        id: port_

        width: control.widthPort
        text: control.port
    }

    Text.Cell {
        id: decoder_

        anchors.left: port_.right
        width: control.widthDecoder
        text: control.decoder
    }

    Text.Cell {
        id: refStation_

        anchors.left: decoder_.right
        width: control.widthRefStation
        text: control.refStation
    }

    Text.Cell {
        id: time_

        anchors.left: refStation_.right
        width: control.widthTime
        text: control.time
    }

    Text.Cell {
        id: good_

        anchors.left: time_.right
        width: control.widthGood
        text: control.good
    }

    Text.Cell {
        id: bad_

        anchors.left: good_.right
        width: control.widthBad
        text: control.bad
    }

    Text.Cell {
        id: quality_

        anchors.left: bad_.right
        width: control.widthQuality
        text: control.quality
    }

    Text.Cell {
        id: latency_

        anchors.left: quality_.right
        width: control.widthLatency
        text: control.latency
    }

    Text.Cell {
        anchors.left: latency_.right
        width: control.widthPeriod
        text: control.period
    }
}
