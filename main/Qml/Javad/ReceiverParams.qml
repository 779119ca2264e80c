import QtQuick
import "../Components" as Components
import "../Components/Group" as Group

// The receiver-parameter page: measurements (with the data links below them
// while the receiver reports any), communication and survey settings in three
// equal columns. Each panel's document drives its own model's activity.
Item {
    id: control

    required property int page
    required property var modelJavad

    readonly property var modelCollection: mainModel.collection
    readonly property var modelParams: modelJavad.params
    readonly property var margin: modelCollection.style.size.margin
    readonly property real marginIn: margin.betweenGroups
    readonly property real marginOut: margin.def
    readonly property real widthPanel: (width - 2 * marginIn) / 3
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [meas, communication, survey]
    }

    anchors.fill: parent
    anchors.margins: marginOut
    visible: modelCollection.mainToolbar.lastActivePage === page

    Group.Block {
        id: meas

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.marginOut
        anchors.bottom: dataLink.visible ? dataLink.top : parent.bottom
        anchors.bottomMargin: dataLink.visible ? control.marginIn : control.marginOut
        width: control.row.widths[0]
        name: qsTr("Measurements")
        source: "qrc:/main/Qml/Javad/ReceiverParams/Meas.qml"
        props: ({ "page": control.page, "model": control.modelJavad.meas })
    }

    // Loaded while hidden too: its list's activity is what brings the first link.
    Group.List {
        id: dataLink

        readonly property var model: control.modelJavad.dataLink

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.marginOut
        width: control.row.widths[0]
        // Tall enough for its title, the table's head and a link whole, with
        // the table's sideways indicator below them.
        height: Math.max((control.height - control.marginOut) * 0.3,
                         35 + topPadding + bottomPadding + 2 * (control.modelCollection.style.size.height.cell - 6) + 4)
        visible: model.count > 0
        name: qsTr("Data Link")
        source: "qrc:/main/Qml/Javad/ReceiverParams/DataLink.qml"
        props: ({ "page": control.page, "model": dataLink.model })
    }

    Group.Block {
        id: communication

        anchors.left: meas.right
        anchors.leftMargin: control.marginIn
        anchors.top: parent.top
        anchors.topMargin: control.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.marginOut
        width: control.row.widths[1]
        name: qsTr("Communication")
        source: "qrc:/main/Qml/Javad/ReceiverParams/Communication.qml"
        props: ({ "page": control.page, "model": control.modelParams.connectivity })
        dynamicHeight: false
    }

    Group.Block {
        id: survey

        anchors.left: communication.right
        anchors.leftMargin: control.marginIn
        anchors.right: parent.right
        anchors.top: communication.top
        anchors.bottom: communication.bottom
        name: qsTr("Survey")
        source: "qrc:/main/Qml/Javad/ReceiverParams/Survey.qml"
        props: ({ "page": control.page, "model": control.modelParams.survey })
        dynamicHeight: false
    }
}
