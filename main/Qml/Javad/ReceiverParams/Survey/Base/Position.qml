import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "Position" as Position

// The base's reference position, for the antenna phase centre and the antenna
// reference point, in the coordinate system chosen above them. Both forms of
// a point stand in one place, one of them hidden, so switching the system
// moves nothing below.
Item {
    id: control

    required property var model
    required property var stack
    readonly property bool csGeo: model.csType.index === 0

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Reference Position")
    }

    Enum.Param {
        id: csType

        anchors.top: title.bottom
        model: control.model.csType
        stack: control.stack
    }

    Text.Name {
        id: apcTitle

        anchors.top: csType.bottom
        anchors.verticalCenter: undefined
        width: control.width
        font.bold: true
        // A heading on its own line: it gets smaller rather than widen the block.
        leastAtSmallest: true
        text: qsTr("Antenna Phase Center Position (APC)")
    }

    Position.Xyz {
        id: apcXyz

        anchors.top: apcTitle.bottom
        visible: !control.csGeo
        xyz: control.model.apc.xyz
    }

    Position.Geo {
        anchors.top: apcTitle.bottom
        visible: control.csGeo
        geo: control.model.apc.geo
        stack: control.stack
    }

    Text.Name {
        id: arpTitle

        anchors.top: apcXyz.bottom
        anchors.topMargin: 8
        anchors.verticalCenter: undefined
        width: control.width
        font.bold: true
        // A heading on its own line: it gets smaller rather than widen the block.
        leastAtSmallest: true
        text: qsTr("Antenna Reference Point Position (ARP)")
    }

    Position.Xyz {
        anchors.top: arpTitle.bottom
        visible: !control.csGeo
        xyz: control.model.arp.xyz
    }

    Position.Geo {
        anchors.top: arpTitle.bottom
        visible: control.csGeo
        geo: control.model.arp.geo
        stack: control.stack
    }
}
