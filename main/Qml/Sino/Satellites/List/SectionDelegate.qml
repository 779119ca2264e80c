import QtQuick
import "../../../Components/Text" as Text
import "../../../Satellites/List" as List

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
        width: headings.start
        font.pointSize: 11
        text: control.model.title(control.section)
    }

    List.Cells {
        id: headings

        texts: [qsTr("ID"), qsTr("EL"), qsTr("AZ")].concat([1, 2, 3, 4, 5].map(i => control.freq(i)))
        delegate: Text.Title {}
    }
}
