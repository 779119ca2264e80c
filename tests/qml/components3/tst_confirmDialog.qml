import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The Yes/No question and the button that asks first.
Item {
    id: root

    readonly property Item contentItem: content

    width: 900
    height: 700

    Item {
        id: content

        anchors.fill: parent

        MouseArea {
            id: behind

            property int clicks: 0

            anchors.fill: parent
            onClicked: clicks++
        }
    }

    SignalSpy {
        id: confirmedSpy
        signalName: "confirmed"
    }

    SignalSpy {
        id: buttonSpy
        signalName: "confirmed"
    }

    TestCase {
        name: "ConfirmDialog"
        when: windowShown

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, content, props)
            verify(object, url)
            return object
        }

        function openDialog(props) {
            const dialog = make("ConfirmDialog.qml", props || { title: "Delete file", text: "Delete the file log.txt?" })
            confirmedSpy.clear()
            confirmedSpy.target = dialog
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function init() {
            behind.clicks = 0
        }

        function test_dialogIsModalAndCentredOverTheWindowContent() {
            const dialog = openDialog()
            compare(dialog.parent, content)
            verify(dialog.modal)
            compare(dialog.width, 400)
            compare(dialog.height, 200)
            compare(dialog.x, (content.width - dialog.width) / 2)
            compare(dialog.y, (content.height - dialog.height) / 2)
            verify(dialog.activeFocus || dialog.contentItem.activeFocus)
            verify(Tree.byText(dialog.contentItem, "Delete file"))
            verify(Tree.byText(dialog.contentItem, "Delete the file log.txt?"))
        }

        function test_yesClosesTheDialogAndThenConfirms() {
            const dialog = openDialog()
            const events = []
            dialog.aboutToHide.connect(() => events.push("closing"))
            dialog.confirmed.connect(() => events.push("confirmed " + (dialog.opened ? "open" : "closing")))
            mouseClick(Tree.byText(dialog.contentItem, "Yes"))
            compare(events, ["closing", "confirmed closing"])
            tryCompare(dialog, "visible", false)
            compare(confirmedSpy.count, 1)
        }

        function test_anyOtherAnswerClosesWithoutConfirming_data() {
            return [
                { tag: "No" },
                { tag: "Escape" },
                { tag: "click outside" },
            ]
        }

        function test_anyOtherAnswerClosesWithoutConfirming(data) {
            const dialog = openDialog()
            if (data.tag === "No")
                mouseClick(Tree.byText(dialog.contentItem, "No"))
            else if (data.tag === "Escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(content, 10, 10)
            tryCompare(dialog, "visible", false)
            compare(confirmedSpy.count, 0)
            compare(behind.clicks, 0)
        }

        function test_theButtonsSitBottomRightYesBeforeNo() {
            const dialog = openDialog()
            const yes = Tree.byText(dialog.contentItem, "Yes")
            const no = Tree.byText(dialog.contentItem, "No")
            const area = dialog.contentItem
            compare(no.x + no.width, area.width)
            compare(no.y + no.height, area.height)
            compare(yes.y, no.y)
            compare(yes.x + yes.width + 20, no.x)
            compare(no.implicitWidth, 110)
            compare(no.implicitHeight, 46)
        }

        function test_longTextsWrapAndAreCutWithAnEllipsis_data() {
            return [
                { tag: "words", text: Array(60).fill("receiver").join(" ") },
                { tag: "one unbroken run", text: Array(300).fill("x").join("") },
            ]
        }

        function test_longTextsWrapAndAreCutWithAnEllipsis(data) {
            const dialog = openDialog({ title: data.text, text: data.text })
            const texts = []
            for (const child of dialog.contentItem.children) {
                if (child.text === data.text)
                    texts.push(child)
            }
            compare(texts.length, 2)
            const heading = texts[0].font.bold ? texts[0] : texts[1]
            const question = texts[0].font.bold ? texts[1] : texts[0]
            verify(question.lineCount > 1, "broken into lines, not elided on one")
            for (const text of texts) {
                verify(text.truncated)
                verify(text.contentHeight <= text.height + 1, text.contentHeight + " in " + text.height)
            }
            compare(heading.height, 40)
            compare(heading.font.pointSize, mainModel.collection.style.size.text.label + 4)
        }

        function test_theAnswersFollowTheLanguage() {
            mainModel.collection.language.selectLanguage(1)
            const dialog = openDialog()
            verify(Tree.byText(dialog.contentItem, "Да"))
            verify(Tree.byText(dialog.contentItem, "Нет"))
            mainModel.collection.language.selectLanguage(0)
            verify(Tree.byText(dialog.contentItem, "Yes"))
        }

        function test_confirmButtonAsksWithItsOwnLabelAndConfirmsOnlyAfterYes() {
            const button = make("ConfirmButton.qml", { text: "Reset", confirmText: "Reset the receiver?", width: 120 })
            buttonSpy.clear()
            buttonSpy.target = button
            button.text = "Factory reset"
            mouseClick(button)
            let overlayDialog = null
            for (const object of button.resources) {
                if (object.confirmed !== undefined)
                    overlayDialog = object
            }
            verify(overlayDialog)
            tryCompare(overlayDialog, "opened", true)
            compare(overlayDialog.title, "Factory reset")
            verify(Tree.byText(overlayDialog.contentItem, "Factory reset"))
            verify(Tree.byText(overlayDialog.contentItem, "Reset the receiver?"))

            mouseClick(Tree.byText(overlayDialog.contentItem, "No"))
            tryCompare(overlayDialog, "visible", false)
            compare(buttonSpy.count, 0)

            mouseClick(button)
            tryCompare(overlayDialog, "opened", true)
            mouseClick(Tree.byText(overlayDialog.contentItem, "Yes"))
            compare(buttonSpy.count, 1)
        }
    }
}
