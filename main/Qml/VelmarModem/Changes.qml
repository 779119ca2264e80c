pragma ComponentBehavior: Bound

import QtQuick
import "../Components" as Components
import "../Components/Text" as Text
import "Changes" as Changes

// The modem parameter changes waiting to be saved, each with the modem's value
// and the new one; "Save" sends them behind a progress dialog, and what the
// modem refused shows in a list of its own.
Item {
    id: control

    required property var model
    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelSize: modelStyle.size
    readonly property var modelColorGeneral: modelStyle.color.general
    readonly property real heightCell: modelSize.height.cell
    readonly property real marginDef: modelSize.margin.def
    readonly property var titles: [qsTr("Parameter"), qsTr("Initial"), qsTr("New")]
    readonly property var widths: table.columns.widths

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // Half the row for the parameter, the rest halved for the values; the
    // margins around and between the titles are no column's. A parameter's
    // name may take as many lines as it needs; a title keeps its type down
    // to the smallest a text takes.
    Components.Table {
        id: table

        width: control.width
        anchors.top: control.top
        anchors.bottom: save.visible ? save.top : control.bottom
        anchors.bottomMargin: 4
        model: control.model
        columns: Components.ColumnSet {
            rows: control.model
            columns: [{ role: "title", share: 0.5, plus: -2 * control.marginDef, wraps: true, titleFixed: true },
                      { role: "initValue", share: 0.25, plus: control.marginDef, wraps: true, titleFixed: true },
                      { role: "newValue", rest: true, wraps: true, titleFixed: true }]
        }

        // The count changes before the new row is laid out: the end is
        // sought once it is.
        onCountChanged: Qt.callLater(table.positionViewAtEnd)

        header: Rectangle {
            readonly property var titles: control.titles
            readonly property var cells: [headTitle, headInit, headNew]

            width: table.rowWidth
            height: control.heightCell
            color: control.modelColorGeneral.secondary

            Text.Cell {
                id: headTitle

                anchors.left: parent.left
                anchors.leftMargin: control.marginDef
                width: control.widths[0]
                horizontalAlignment: Qt.AlignLeft
                fontShift: 2
                font.bold: true
                color: control.modelColorGeneral.primary
                text: control.titles[0]
            }

            Text.Cell {
                id: headInit

                anchors.left: headTitle.right
                anchors.leftMargin: control.marginDef
                width: control.widths[1]
                fontShift: 2
                font.bold: true
                color: control.modelColorGeneral.primary
                text: control.titles[1]
            }

            Text.Cell {
                id: headNew

                anchors.left: headInit.right
                anchors.leftMargin: control.marginDef
                anchors.right: parent.right
                anchors.rightMargin: control.marginDef
                width: undefined
                fontShift: 2
                font.bold: true
                color: control.modelColorGeneral.primary
                text: control.titles[2]
            }
        }

        delegate: Item {
            id: row

            required property string title
            required property string initValue
            required property string newValue

            width: table.rowWidth
            height: cellTitle.height

            // A long parameter name takes as many lines as it needs.
            Text.Cell {
                id: cellTitle

                x: control.marginDef
                width: control.widths[0]
                height: Math.max(control.heightCell, implicitHeight)
                maximumLineCount: undefined
                horizontalAlignment: Qt.AlignLeft
                text: row.title
            }

            Text.Cell {
                id: cellInit

                anchors.left: cellTitle.right
                anchors.leftMargin: control.marginDef
                width: control.widths[1]
                text: row.initValue
            }

            Text.Cell {
                anchors.left: cellInit.right
                anchors.leftMargin: control.marginDef
                anchors.right: parent.right
                anchors.rightMargin: control.marginDef
                width: undefined
                text: row.newValue
            }
        }
    }

    Components.Button {
        id: save

        objectName: "modemSave"
        width: control.width / 2
        anchors.bottom: control.bottom
        anchors.horizontalCenter: control.horizontalCenter
        visible: control.model.count > 0
        text: qsTr("Save")
        onClicked: progress.open()
    }

    Components.ProgressDialog {
        id: progress

        objectName: "modemSaveProgress"
        title: qsTr("Saving...")
        count: control.model.count
        current: control.model.prgPos
        visibleCancel: false

        // The time-out counts from the opening, and again from each step.
        onOpened: {
            timeout.restart()
            control.model.save()
        }
        onClosed: timeout.stop()
        onCurrentChanged: {
            if (opened)
                timeout.restart()
        }
    }

    Timer {
        id: timeout

        interval: 5000

        onTriggered: {
            if (!progress.opened)
                return
            mainModel.error(qsTr("Dialog box was auto closed by timeout"))
            progress.close()
        }
    }

    Changes.Errors {
        id: errors

        model: control.model.errors

        onClosed: control.model.errorsReset()
    }

    Connections {
        target: control.model

        function onPrgResetOccured() {
            if (control.model.errors.length === 0)
                mainModel.message(qsTr("Modem parameters have been saved successfully"))
            progress.close()
        }

        // Only responses worth reading open the list: an empty one (a reset)
        // would show an empty popup.
        function onErrorsChanged() {
            if (control.model.errors.length > 0)
                errors.open()
        }
    }
}
