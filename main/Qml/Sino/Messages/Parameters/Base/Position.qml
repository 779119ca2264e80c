import QtQuick
import "../../../../Components/Least.js" as Least
import "../../../../Components/Text" as Text
import "Position" as Position

// The reference position as typed, and the four ways of fixing it.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: refAutoOff.y + refAutoOff.height

    // Where the coordinates' share cannot show their names whole, or the fix
    // button does not fit beside them, they take the whole width and the
    // button goes below them.
    states: State {
        name: "narrow"
        when: !Least.fits(coordinates, 0.65) || !Least.fits(fixPosition, 0.35, 4)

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
