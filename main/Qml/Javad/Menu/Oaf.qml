import QtQuick
import "../../Components" as Components
import "Oaf" as Oaf

// The receiver's options: what it has now, what was bought and what is leased
// until when; sortable by column.
Item {
    id: control

    required property int page
    required property var model
    readonly property int marginHor: 2
    readonly property real widthCell: (width - marginHor * (model.columns + 1)) / model.columns

    Oaf.Header {
        id: header

        anchors.top: parent.top
        width: parent.width
        model: control.model
        widthCell: control.widthCell
        marginHor: control.marginHor
    }

    Oaf.List {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: control.model
        widthCell: control.widthCell
        marginHor: control.marginHor
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
