import QtQuick
import "../../../Components/Text" as Text

// The header of one satellite system: its title and the titles of the columns,
// among them the system's five signals.
Rectangle {
    id: control

    required property var section
    required property var model
    required property real widthCell

    function freq(index: int): string {
        return model.freqAbbr(section, index)
    }

    color: mainModel.collection.style.color.general.secondary

    // Over the icons, up to the first heading: the list leaves it the room of its widest title.
    Text.Title {
        anchors.left: parent.left
        anchors.right: headId.left
        font.pointSize: 11
        text: control.model.title(control.section)
    }

    Text.Title {
        id: headId

        anchors.right: elevation.left
        width: control.widthCell
        text: qsTr("ID")
    }

    Text.Title {
        id: elevation

        anchors.right: azimuth.left
        width: control.widthCell
        text: qsTr("EL")
    }

    Text.Title {
        id: azimuth

        anchors.right: freq1.left
        width: control.widthCell
        text: qsTr("AZ")
    }

    Text.Title {
        id: freq1

        anchors.right: freq2.left
        width: control.widthCell
        text: control.freq(1)
    }

    Text.Title {
        id: freq2

        anchors.right: freq3.left
        width: control.widthCell
        text: control.freq(2)
    }

    Text.Title {
        id: freq3

        anchors.right: freq4.left
        width: control.widthCell
        text: control.freq(3)
    }

    Text.Title {
        id: freq4

        anchors.right: freq5.left
        width: control.widthCell
        text: control.freq(4)
    }

    Text.Title {
        id: freq5

        anchors.right: parent.right
        width: control.widthCell
        text: control.freq(5)
    }
}
