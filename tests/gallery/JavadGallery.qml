import QtQuick
import QtQuick.Controls.Material as Ctrls
import "qrc:/main/Qml/Components/Group" as Group

// The Javad panels with the simulated receiver, until the Javad page set
// places them: render with --connect javad and --page of the panel.
//   --panel info|logfiles|menu|tools   what to show (logfiles)
//   --select NAME                      pick a log file once the list is read
//   --sort COLUMN                      sort the file list or the option table
//   --record                           start automatic recording
//   --ask-delete                       open the delete question for the selection
//   --open-reset, --open-distance      open a section of the tools
//   --start-scatter                    start the scatter plot
Ctrls.ApplicationWindow {
    id: root

    readonly property var args: Qt.application.arguments
    readonly property string panel: option("--panel", "logfiles")
    readonly property var javad: mainModel.collection.receiver.javad

    function option(name, fallback) {
        const at = args.indexOf(name)
        return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback
    }

    width: 1380
    height: 820
    visible: true
    title: "Javad panels"

    Group.Block {
        id: info

        x: 10
        y: 10
        width: 520
        height: root.height - 20
        visible: root.panel === "info"
        name: qsTr("Receiver Info")
        source: ""
        props: ({})
    }

    Loader {
        id: page

        anchors.fill: parent
        visible: root.panel !== "info"
    }

    Timer {
        id: afterRead

        interval: 900
        onTriggered: {
            const files = root.javad.logfile.list.files
            if (root.option("--select", "") !== "")
                files.selectedName = root.option("--select", "")
            if (root.option("--sort", "") !== "") {
                const model = root.panel === "menu" ? root.javad.oaf : files
                model.sortColumn(Number(root.option("--sort", "")))
            }
            if (root.args.indexOf("--start-scatter") >= 0)
                root.javad.tools.scatterPlot.start()
            if (root.args.indexOf("--record") >= 0)
                root.javad.logfile.file.afrmData.mode.value = true
            if (root.args.indexOf("--ask-delete") >= 0) {
                const button = findDelete(page.item)
                if (button)
                    button.clicked()
            }
        }

        function findDelete(item) {
            if (!item)
                return null
            if (item.srcUp === "qrc:/assets/deleteU.svg")
                return item
            for (const child of item.children) {
                const found = findDelete(child)
                if (found)
                    return found
            }
            return null
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (root.panel === "info") {
                info.props = { "model": root.javad.info }
                info.source = "qrc:/main/Qml/Javad/ReceiverInfo.qml"
                info.hideBlock = true
                info.hideBlock = false
                root.javad.info.update()
            } else if (root.panel === "menu") {
                page.setSource("qrc:/main/Qml/Javad/Menu.qml", { "page": 1 })
            } else if (root.panel === "tools") {
                if (root.args.indexOf("--open-reset") >= 0)
                    root.javad.tools.resetReceiver.expanded = true
                if (root.args.indexOf("--open-distance") >= 0)
                    root.javad.tools.distToLast.expanded = true
                page.setSource("qrc:/main/Qml/Javad/Tools.qml")
            } else {
                page.setSource("qrc:/main/Qml/Javad/Logfiles.qml")
            }
            afterRead.start()
        }
    }
}
