import QtQuick
import "../../../Components/Text" as Text
import "../../../Satellites/List" as List

// The header of one system: its title over the icon column and the column
// headings, the signal headings as the model names them for this system.
Rectangle {
    id: control

    required property var section
    required property var model
    required property real widthCell

    function sn(index: int): string {
        return String(model.snrAbbr(section, index))
    }

    color: mainModel.collection.style.color.general.secondary

    Text.Title {
        id: title

        function getTitle(): string {
            return control.model.title(control.section)
        }

        // Over the icons, up to the first heading: the list leaves it the room of its widest title.
        anchors.left: parent.left
        width: headings.start
        font.pointSize: 11
        text: getTitle()
    }

    List.Cells {
        id: headings

        texts: [qsTr("ID"), qsTr("EL"), qsTr("AZ"), qsTr("ST")].concat([0, 1, 2, 3, 4, 5].map(i => control.sn(i)))
        delegate: Text.ColumnTitle {}
    }

    // The system's title may have changed; the headings stay as read.
    Connections {
        target: control.model

        function onRebuildOccured() {
            title.text = title.getTitle()
        }
    }
}
