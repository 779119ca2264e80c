import QtQuick
import "../../../Components/Text" as Text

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
        anchors.right: headId.left
        font.pointSize: 11
        text: {
            control.revision
            return control.model.title(control.section)
        }
    }

    Text.ColumnTitle {
        id: head6

        anchors.right: parent.right
        width: control.widthCell
        text: control.sn(6)
    }

    Text.ColumnTitle {
        id: head5

        anchors.right: head6.left
        width: control.widthCell
        text: control.sn(5)
    }

    Text.ColumnTitle {
        id: head4

        anchors.right: head5.left
        width: control.widthCell
        text: control.sn(4)
    }

    Text.ColumnTitle {
        id: head3

        anchors.right: head4.left
        width: control.widthCell
        text: control.sn(3)
    }

    Text.ColumnTitle {
        id: head2

        anchors.right: head3.left
        width: control.widthCell
        text: control.sn(2)
    }

    Text.ColumnTitle {
        id: head1

        anchors.right: head2.left
        width: control.widthCell
        text: control.sn(1)
    }

    Text.ColumnTitle {
        id: headStatus

        anchors.right: head1.left
        width: control.widthCell
        text: qsTr("ST")
    }

    Text.ColumnTitle {
        id: headAzimuth

        anchors.right: headStatus.left
        width: control.widthCell
        text: qsTr("AZ")
    }

    Text.ColumnTitle {
        id: headElevation

        anchors.right: headAzimuth.left
        width: control.widthCell
        text: qsTr("EL")
    }

    Text.ColumnTitle {
        id: headId

        anchors.right: headElevation.left
        width: control.widthCell
        text: "ID"
    }
}
