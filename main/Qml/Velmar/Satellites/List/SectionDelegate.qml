import QtQuick
import "../../../Components/Text" as Text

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
        anchors.right: headId.left
        font.pointSize: 11
        text: getTitle()
    }

    Text.ColumnTitle {
        id: headId

        anchors.right: cellElevation.left
        width: control.widthCell
        text: qsTr("ID")
    }

    Text.ColumnTitle {
        id: cellElevation

        anchors.right: cellAzimuth.left
        width: control.widthCell
        text: qsTr("EL")
    }

    Text.ColumnTitle {
        id: cellAzimuth

        anchors.right: cellStatus.left
        width: control.widthCell
        text: qsTr("AZ")
    }

    Text.ColumnTitle {
        id: cellStatus

        anchors.right: cellSnr1.left
        width: control.widthCell
        text: qsTr("ST")
    }

    Text.ColumnTitle {
        id: cellSnr1

        anchors.right: cellSnr2.left
        width: control.widthCell
        text: control.sn(0)
    }

    Text.ColumnTitle {
        id: cellSnr2

        anchors.right: cellSnr3.left
        width: control.widthCell
        text: control.sn(1)
    }

    Text.ColumnTitle {
        id: cellSnr3

        anchors.right: cellSnr4.left
        width: control.widthCell
        text: control.sn(2)
    }

    Text.ColumnTitle {
        id: cellSnr4

        anchors.right: cellSnr5.left
        width: control.widthCell
        text: control.sn(3)
    }

    Text.ColumnTitle {
        id: cellSnr5

        anchors.right: cellSnr6.left
        width: control.widthCell
        text: control.sn(4)
    }

    Text.ColumnTitle {
        id: cellSnr6

        anchors.right: parent.right
        width: control.widthCell
        text: control.sn(5)
    }

    // The system's title may have changed; the headings stay as read.
    Connections {
        target: control.model

        function onRebuildOccured() {
            title.text = title.getTitle()
        }
    }
}
