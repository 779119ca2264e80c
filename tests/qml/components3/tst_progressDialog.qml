import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The dialog a page shows while a long operation runs.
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
        id: errorSpy
        target: mainModel
        signalName: "error"
    }

    SignalSpy {
        id: cancelSpy
        signalName: "cancel"
    }

    TestCase {
        name: "ProgressDialog"
        when: windowShown

        function make(props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/ProgressDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            const dialog = createTemporaryObject(component, content,
                                                 Object.assign({ title: "Downloading log.txt", count: 10, current: 3 }, props || {}))
            verify(dialog)
            cancelSpy.clear()
            cancelSpy.target = dialog
            return dialog
        }

        function openDialog(props) {
            const dialog = make(props)
            dialog.open()
            tryCompare(dialog, "opened", true)
            errorSpy.clear()
            return dialog
        }

        function bar(dialog) {
            for (const child of dialog.contentItem.children) {
                if (child.to !== undefined && child.value !== undefined)
                    return child
            }
            return null
        }

        function test_neitherEscapeNorAClickOutsideClosesIt() {
            const dialog = openDialog()
            keyClick(Qt.Key_Escape)
            mouseClick(content, 10, 10)
            wait(50)
            verify(dialog.opened)
            compare(dialog.parent, content)
            verify(dialog.modal)
            compare(dialog.x, (content.width - dialog.width) / 2)
            compare(dialog.y, (content.height - dialog.height) / 2)
        }

        function test_cancelTellsThePageFirstThenShowsTheTextAndStaysOpen() {
            const dialog = openDialog()
            const events = []
            dialog.cancel.connect(() => events.push("cancel"))
            mainModel.error.connect(text => events.push("error " + text))
            mouseClick(Tree.byText(dialog.contentItem, "Cancel"))
            compare(events, ["cancel", "error Downloading interrupted by user"])
            compare(cancelSpy.count, 1)
            wait(50)
            verify(dialog.opened, "only the page closes the dialog")
        }

        function test_aPageThatClosesOnCancelStillShowsTheText() {
            const dialog = openDialog()
            dialog.cancel.connect(() => dialog.close())
            mouseClick(Tree.byText(dialog.contentItem, "Cancel"))
            tryCompare(dialog, "visible", false)
            compare(errorSpy.count, 1)
            compare(errorSpy.signalArguments[0][0], "Downloading interrupted by user")
        }

        function test_openingClearsTheStatusLineBeforeThePageStartsItsWork() {
            // The page declares its handler on the dialog, as pages do.
            const dialog = Qt.createQmlObject(`
                import "qrc:/main/Qml/Components" as Components
                Components.ProgressDialog {
                    title: "Removing files"; count: 3; current: 0
                    onOpened: mainModel.error("Receiver busy")
                }`, content)
            errorSpy.clear()
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(errorSpy.count, 2)
            compare(errorSpy.signalArguments[0][0], "")
            compare(errorSpy.signalArguments[1][0], "Receiver busy")
            dialog.destroy()
        }

        function test_withoutCancelTheDialogIsLowAndTheBarSitsAtItsBottom() {
            const dialog = openDialog({ visibleCancel: false })
            compare(dialog.height, 80)
            const button = Tree.byText(dialog.contentItem, "Cancel")
            verify(!button.visible)
            const progress = bar(dialog)
            compare(progress.height, 25)
            compare(progress.y + progress.height, dialog.contentItem.height - 4)
            dialog.visibleCancel = true
            compare(dialog.height, 200)
            verify(button.visible)
            compare(progress.y + progress.height, button.y - 4)
            compare(button.width, 120)
            compare(button.x + button.width / 2, progress.x + progress.width / 2)
        }

        function test_theBarShowsTheStepsWithinItsBounds_data() {
            return [
                { tag: "part", count: 10, current: 3, position: 0.3 },
                { tag: "no steps known yet", count: 0, current: 5, position: 0 },
                { tag: "more done than counted", count: 4, current: 9, position: 1 },
            ]
        }

        function test_theBarShowsTheStepsWithinItsBounds(data) {
            const dialog = openDialog({ count: data.count, current: data.current })
            const progress = bar(dialog)
            fuzzyCompare(progress.visualPosition, data.position, 0.001,
                         "from " + progress.from + " to " + progress.to + " value " + progress.value + " position " + progress.position)
            dialog.count = 20
            dialog.current = 5
            fuzzyCompare(bar(dialog).visualPosition, 0.25, 0.001)
        }

        function test_theCancelTextFollowsTheLanguage() {
            mainModel.collection.language.selectLanguage(1)
            const dialog = openDialog()
            mouseClick(Tree.byText(dialog.contentItem, "Отмена"))
            compare(errorSpy.signalArguments[0][0], "Скачивание прервано пользователем")
            mainModel.collection.language.selectLanguage(0)
        }
    }
}
