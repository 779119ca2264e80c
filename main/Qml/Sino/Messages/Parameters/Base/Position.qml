import QtQuick
import "../../../../Components/Least.js" as Least
import "../../../../Components/Text" as Text
import "Position" as Position

// The reference position as typed, and the four ways of fixing it.
Item {
    id: control

    required property var model
    required property var stack

    // The least width at which no button covers another nor the coordinates:
    // each fix button is 30 % of the row or its own width where that is
    // more, the lower ones stand at the left, in the middle and under "Fix
    // Position", 2 px from the edges. Beside the coordinates (their 65 %) the
    // fix button fits only from a width on; below it, where the coordinates
    // take the whole row, they need their own least width.
    readonly property real leastWidth: {
        const [on, off, auto, fix] = [refAutoOn, refAutoOff, fixAuto, fixPosition].map(button => button.implicitWidth)
        const beside = lineLeast(4, 0.35, [[fix, 1]])
        return Math.max(Least.of(subtitle), Least.of(coordinates) + 2,
                        beside > Least.of(coordinates) / 0.65 ? beside : 0,
                        lineLeast(4, 1, [[on, 2], [off, 1]]), lineLeast(4, 1, [[off, 1], [auto, 1], [fix, 1]]))
    }

    // The least width W at which `fixed` px and the boxes fit in the part
    // `room` of W, a box of [own, count] taking `count` times the more of its
    // own width and 30 % of W: W is at least what each choice of own width or
    // share asks.
    function lineLeast(fixed, room, boxes) {
        let least = 0
        for (let mask = 0; mask < 1 << boxes.length; ++mask) {
            let own = fixed, rest = room
            boxes.forEach(([width, count], i) => {
                if (mask & 1 << i)
                    own += width * count
                else
                    rest -= 0.3 * count
            })
            if (rest > 0)
                least = Math.max(least, own / rest)
        }
        return least
    }

    width: parent ? parent.width : 0
    height: refAutoOff.y + refAutoOff.height

    // Where the coordinates' share beside the fix button cannot show their
    // names whole, they take the whole width and the button goes below them.
    states: State {
        name: "narrow"
        when: control.width * 0.65 < Least.of(coordinates)

        PropertyChanges {
            coordinates.width: control.width - 2
        }

        AnchorChanges {
            target: fixPosition
            anchors.top: coordinates.bottom
        }

        AnchorChanges {
            target: refAutoOn
            anchors.top: fixPosition.bottom
        }

        AnchorChanges {
            target: refAutoOff
            anchors.top: fixPosition.bottom
        }

        AnchorChanges {
            target: fixAuto
            anchors.top: fixPosition.bottom
        }

        PropertyChanges {
            fixPosition.anchors.topMargin: 8
        }
    }

    Text.Subtitle {
        id: subtitle

        text: qsTr("Position")
    }

    Position.Coordinates {
        id: coordinates

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.top: subtitle.bottom
        width: control.width * 0.65
        model: control.model
        stack: control.stack
    }

    Position.PosButton {
        id: fixPosition

        anchors.right: parent.right
        anchors.top: coordinates.top
        text: "Fix Position"
        onClicked: control.model.setFixPosition()
    }

    Position.PosButton {
        id: refAutoOn

        anchors.left: parent.left
        anchors.top: coordinates.bottom
        anchors.topMargin: 8
        text: "RefAutoSetup\nON"
        onClicked: control.model.setRefAutoSetup(true)
    }

    Position.PosButton {
        id: refAutoOff

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: coordinates.bottom
        anchors.topMargin: 8
        text: "RefAutoSetup\nOFF"
        onClicked: control.model.setRefAutoSetup(false)
    }

    Position.PosButton {
        id: fixAuto

        anchors.horizontalCenter: fixPosition.horizontalCenter
        anchors.top: coordinates.bottom
        anchors.topMargin: 8
        text: "Fix Auto"
        onClicked: control.model.setFixAuto()
    }
}
