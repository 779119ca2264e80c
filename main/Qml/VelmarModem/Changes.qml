pragma ComponentBehavior: Bound

import QtQuick
import "../Components" as Components
import "../Components/Columns.js" as Columns
import "../Components/Text" as Text
import "Changes" as Changes
import QtQuick.Controls as Ctrls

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
    // Half the row for the parameter, the rest halved for the values; a column
    // whose title or value would break inside a word takes the room of its
    // widest word, the others share the rest. Four margins stand around and
    // between the columns. Where even those widest words do not fit the
    // panel, the table is as wide as they need and scrolls sideways.
    readonly property font fontHead: headSample.font
    readonly property font fontRow: rowSample.font
    readonly property var titles: [qsTr("Parameter"), qsTr("Initial"), qsTr("New")]
    // The titles' widest words, measured again when their type changes.
    readonly property var titleWords: headMetrics.height > 0 ? titles.map(title => Columns.widestWord(headMetrics, title))
                                                             : [0, 0, 0]
    readonly property var least: [Math.max(titleWords[0], names.widestWord),
                                  Math.max(titleWords[1], initValues.widestWord),
                                  Math.max(titleWords[2], newValues.widestWord)]
    readonly property real widthTable: Math.max(width, least.reduce((a, b) => a + b) + 4 * marginDef)
    readonly property var shares: [(widthTable - 4 * marginDef) / 2, (widthTable + 4 * marginDef) / 4,
                                   (widthTable - 12 * marginDef) / 4]
    readonly property var widths: Columns.share(widthTable - 4 * marginDef, shares, least)
    readonly property real widthTitle: widths[0]
    readonly property real widthDef: widths[1]

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The titles' and the rows' type as their texts are drawn, for measures.
    Text.Cell {
        id: headSample

        visible: false
        fontShift: 2
        font.bold: true
    }

    Text.Cell {
        id: rowSample

        visible: false
    }

    FontMetrics {
        id: headMetrics

        font: control.fontHead
    }

    Text.Widest {
        id: names

        model: control.model
        role: "title"
        font: control.fontRow
    }

    Text.Widest {
        id: initValues

        model: control.model
        role: "initValue"
        font: control.fontRow
    }

    Text.Widest {
        id: newValues

        model: control.model
        role: "newValue"
        font: control.fontRow
    }

    ListView {
        id: list

        Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}
        Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {}

        width: control.width
        contentWidth: control.widthTable
        flickableDirection: Flickable.AutoFlickIfNeeded
        anchors.top: control.top
        anchors.bottom: save.visible ? save.top : control.bottom
        anchors.bottomMargin: 4
        clip: true
        model: control.model
        headerPositioning: ListView.InlineHeader

        // The count changes before the new row is laid out: the end is
        // sought once it is.
        onCountChanged: Qt.callLater(list.positionViewAtEnd)

        header: Rectangle {
            width: control.widthTable
            height: control.heightCell
            color: control.modelColorGeneral.secondary

            Text.Cell {
                id: headTitle

                x: control.marginDef
                width: control.widthTitle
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
                width: control.widthDef
                fontShift: 2
                font.bold: true
                color: control.modelColorGeneral.primary
                text: control.titles[1]
            }

            Text.Cell {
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

            width: control.widthTable
            height: cellTitle.height

            // A long parameter name takes as many lines as it needs.
            Text.Cell {
                id: cellTitle

                x: control.marginDef
                width: control.widthTitle
                height: Math.max(control.heightCell, implicitHeight)
                maximumLineCount: undefined
                horizontalAlignment: Qt.AlignLeft
                text: row.title
            }

            Text.Cell {
                id: cellInit

                anchors.left: cellTitle.right
                anchors.leftMargin: control.marginDef
                width: control.widthDef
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
