import QtQuick
import QtTest

// The file and folder dialogs lock the window content while they are open and
// hand over what the operator chose.
Item {
    id: root

    readonly property Item contentItem: content

    width: 900
    height: 700

    Item {
        id: content
        anchors.fill: parent
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    TestCase {
        name: "FileDialogs"
        when: windowShown

        function make(name) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const dialog = createTemporaryObject(component, content)
            verify(dialog)
            acceptedSpy.clear()
            acceptedSpy.target = dialog
            return dialog
        }

        function cleanup() {
            content.enabled = true
            mainModel.collection.language.selectLanguage(0)
        }

        function test_theDialogsHaveTheirModeAndLabel_data() {
            return [
                { tag: "open file", name: "OpenFileDialog", mode: 0, label: "Open", russian: "Открыть" },
                { tag: "save file", name: "SaveFileDialog", mode: 2, label: "Save", russian: "Сохранить" },
                { tag: "save folder", name: "SaveFolderDialog", mode: -1, label: "Save", russian: "Сохранить" },
            ]
        }

        function test_theDialogsHaveTheirModeAndLabel(data) {
            const dialog = make(data.name)
            compare(dialog.acceptLabel, data.label)
            compare(dialog.modality, Qt.ApplicationModal)
            compare(dialog.parent, content)
            if (data.mode >= 0)
                compare(dialog.fileMode, data.mode)
            mainModel.collection.language.selectLanguage(1)
            compare(dialog.acceptLabel, data.russian)
        }

        function test_theWindowContentIsLockedWhileTheDialogIsOpen_data() {
            return [
                { tag: "open file, cancelled", name: "OpenFileDialog", accept: false },
                { tag: "open file, accepted", name: "OpenFileDialog", accept: true },
                { tag: "save file, cancelled", name: "SaveFileDialog", accept: false },
                { tag: "save file, accepted", name: "SaveFileDialog", accept: true },
                { tag: "save folder, cancelled", name: "SaveFolderDialog", accept: false },
                { tag: "save folder, accepted", name: "SaveFolderDialog", accept: true },
            ]
        }

        function test_theWindowContentIsLockedWhileTheDialogIsOpen(data) {
            const dialog = make(data.name)
            verify(content.enabled)
            dialog.open()
            tryCompare(dialog, "visible", true)
            verify(!content.enabled)
            if (data.accept)
                dialog.accept()
            else
                dialog.reject()
            tryCompare(dialog, "visible", false)
            verify(content.enabled)
            compare(acceptedSpy.count, data.accept ? 1 : 0)
        }

        // Several dialogs may be open in turn: the content stays locked while
        // any of them is, and comes back when the last goes, closed or destroyed.
        function test_theContentStaysLockedUntilTheLastDialogGoes_data() {
            return [
                { tag: "closed in the order opened", first: "close", second: "close" },
                { tag: "closed the other way round", first: "close", second: "close", reverse: true },
                { tag: "both destroyed while open", first: "destroy", second: "destroy" },
                { tag: "one closed, one destroyed", first: "close", second: "destroy" },
                { tag: "one destroyed, one closed", first: "destroy", second: "close" },
            ]
        }

        function test_theContentStaysLockedUntilTheLastDialogGoes(data) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/SaveFileDialog.qml")
            const other = Qt.createComponent("qrc:/main/Qml/Components/OpenFileDialog.qml")
            const dialogs = [component.createObject(content), other.createObject(content)]
            verify(dialogs[0] && dialogs[1])
            for (const dialog of dialogs) {
                dialog.open()
                tryCompare(dialog, "visible", true)
                verify(!content.enabled)
            }
            const order = data.reverse ? [dialogs[1], dialogs[0]] : dialogs
            const end = (dialog, how) => {
                if (how === "close") {
                    dialog.reject()
                    tryCompare(dialog, "visible", false)
                    dialog.destroy()
                } else {
                    dialog.destroy()
                    wait(0)
                }
            }
            end(order[0], data.first)
            verify(!content.enabled, "one dialog is still open")
            end(order[1], data.second)
            verify(content.enabled)
        }

        function test_theFolderHandedOverIsTheChosenOneNotTheOneBeingBrowsed() {
            const dialog = make("SaveFolderDialog")
            // The operator picked this test's folder while the dialog was browsing its parent.
            const picked = String(Qt.resolvedUrl(".")).replace(/\/$/, "")
            const browsed = picked.substring(0, picked.lastIndexOf("/"))
            const chosen = []
            dialog.folderChosen.connect(folder => chosen.push(String(folder).replace(/\/$/, "")))
            dialog.open()
            tryCompare(dialog, "visible", true)
            dialog.currentFolder = browsed
            dialog.selectedFolder = picked
            dialog.accept()
            tryVerify(() => chosen.length === 1)
            compare(chosen, [picked])
        }

        function test_theFileHandedOverIsTheChosenOne_data() {
            return [
                { tag: "open", name: "OpenFileDialog" },
                { tag: "save", name: "SaveFileDialog" },
            ]
        }

        function test_theFileHandedOverIsTheChosenOne(data) {
            const dialog = make(data.name)
            const file = String(Qt.resolvedUrl("tst_fileDialogs.qml"))
            const chosen = []
            dialog.fileChosen.connect(file => chosen.push(String(file)))
            dialog.currentFolder = Qt.resolvedUrl(".")
            dialog.selectedFile = file
            dialog.open()
            tryCompare(dialog, "visible", true)
            dialog.accept()
            tryVerify(() => chosen.length === 1)
            compare(chosen, [file])
            dialog.open()
            dialog.reject()
            compare(chosen.length, 1)
        }
    }
}
