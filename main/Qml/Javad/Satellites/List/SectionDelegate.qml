import QtQuick
import "../../../Components/Text" as Text
import "../../../Satellites/List" as List

// The header of a satellite system's rows: its title and the headings of the
// columns, the signal headings as the model names them for this system.
Rectangle {
    id: control

    required property var section
    required property var model
    required property real widthCell
    // Moves on when the model renames its sections (a language change).
    property int revision: 0

    function sn(index: int): string {
        revision
        return String(model.freqAbbr(section, index))
    }

    color: mainModel.collection.style.color.general.secondary

    Connections {
        target: control.model

        function onRebuildOccured() {
            ++control.revision
        }
    }

    // Over the icons, up to the first heading: the list leaves it the room of its widest title.
    Text.Title {
        anchors.left: parent.left
        width: headings.start
        font.pointSize: 11
        text: {
            control.revision
            return control.model.title(control.section)
        }
    }

    List.Cells {
        id: headings

        texts: ["ID", qsTr("EL"), qsTr("AZ"), qsTr("ST")].concat([1, 2, 3, 4, 5, 6].map(i => control.sn(i)))
        delegate: Text.ColumnTitle {}
    }
}
