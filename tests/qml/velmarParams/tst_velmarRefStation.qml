import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Reference Station section: the identifier and its range, the position
// editor with "AutoPos" and "Set", the corrections button, and the status
// texts of every answer.
Item {
    id: root

    width: 440
    height: 700

    readonly property var programModel: mainModel

    Journal {
        id: recorder
    }

    FakeMain {
        id: device

        realModel: root.programModel
        journal: recorder
    }

    Component {
        id: paramsModel

        FakeParams {
            journal: recorder
        }
    }

    Rectangle {
        id: elsewhere

        y: 690
        width: 10
        height: 10
        activeFocusOnTab: true
    }

    TestCase {
        name: "VelmarRefStation"
        when: windowShown

        readonly property var style: mainModel.collection.style
        readonly property real cell: style.size.height.cell
        property var models: []
        property var model
        property var section

        function init() {
            models.forEach(m => m.destroy())
            model = paramsModel.createObject(root)
            models = [model]
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            device.deviceConnected = false
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverParams/Parameters/RefStation.qml")
            compare(component.status, Component.Ready, component.errorString())
            section = createTemporaryObject(component, root, { width: 400, page: Enums.LastActivePage.ReceiverParams,
                                                               model: model.refStation, stack: null })
            verify(section)
            waitForRendering(section)
            recorder.clear()
        }

        function cleanup() {
            mainModel.collection.language.selectLanguage(0)
        }

        function idRow() {
            return Tree.find(section, i => i.param === model.refStationId)
        }

        function idField() {
            return Tree.find(idRow(), i => i.selectAll !== undefined && i.validator !== undefined)
        }

        function button(text) {
            return Tree.find(section, i => i.text === text && i.clicked !== undefined)
        }

        function typeId(text) {
            const f = idField()
            f.forceActiveFocus()
            f.selectAll()
            for (const ch of text)
                keyClick(ch)
            return f
        }

        function test_layout() {
            const row = idRow()
            compare(row.y, 12)
            compare(row.x, 2)
            compare(row.width, section.width - 4)
            compare(row.widthValue, row.width * 0.2)
            compare(idField().text, "1021")
            const positionTitle = Tree.text(section, "Position")
            compare(positionTitle.y, row.y + row.height + 12)
            const editor = Tree.find(section, i => i.model === model.refStationPosition.coord && i.stack !== undefined)
            compare(editor.y, positionTitle.y + positionTitle.height + 12)
            compare(editor.width, section.width)
            const autoPos = button("AutoPos"), set = button("Set"), rtcm = button("RTCM3 => BT2")
            compare(autoPos.y, editor.y + editor.height + 12)
            compare(autoPos.width, section.width / 3)
            compare(set.width, autoPos.width)
            compare(rtcm.width, autoPos.width)
            // Centred by anchors, which keep to whole pixels.
            fuzzyCompare(autoPos.x + autoPos.width / 2, section.width / 4, 1)
            fuzzyCompare(set.x + set.width / 2, section.width * 3 / 4, 1)
            compare(set.y + set.height / 2, autoPos.y + autoPos.height / 2)
            const correctionsTitle = Tree.text(section, "Message Set")
            compare(correctionsTitle.y, set.y + set.height + 12)
            compare(rtcm.y, correctionsTitle.y + correctionsTitle.height + 12)
            fuzzyCompare(rtcm.x + rtcm.width / 2, section.width / 2, 1)
            compare(section.height, rtcm.y + rtcm.height - 12 + 2 * style.size.margin.bottomAfterEdit)
        }

        // The corrections button keeps a third of a narrow section and shows
        // its label whole, in both languages.
        function test_correctionsLabelWhole_data() {
            const cases = []
            for (const width of [220, 300, 360])
                for (const language of [0, 1])
                    cases.push({ tag: width + " px, language " + language, width: width, language: language })
            return cases
        }

        function test_correctionsLabelWhole(data) {
            mainModel.collection.language.selectLanguage(data.language)
            section.width = data.width
            const rtcm = button("RTCM3 => BT2")
            waitForRendering(section)
            compare(rtcm.width, data.width / 3)
            compare(rtcm.height, style.size.height.button)
            verify(!rtcm.contentItem.truncated, "cut short at " + rtcm.width + " px")
        }

        function test_identifierOutOfRange_data() {
            return [
                { tag: "4096", typed: "4096" },
                { tag: "9999", typed: "9999" },
            ]
        }

        function test_identifierOutOfRange(data) {
            const f = typeId(data.typed)
            compare(recorder.entries, ["error:Ref Id must be no greater than 4095"])
            compare(f.text, "1021")
            keyClick(Qt.Key_Return)
            compare(recorder.entries, ["error:Ref Id must be no greater than 4095"], "nothing written")
        }

        function test_identifierValidatorRefuses_data() {
            return [
                { tag: "five digits", typed: "40950", shown: "4095" },
                { tag: "minus", typed: "-5", shown: "5" },
            ]
        }

        function test_identifierValidatorRefuses(data) {
            compare(typeId(data.typed).text, data.shown)
            compare(recorder.entries, [])
        }

        function test_identifierCommit_data() {
            return [
                { tag: "lowest", typed: "0" },
                { tag: "highest", typed: "4095" },
            ]
        }

        function test_identifierCommit(data) {
            typeId(data.typed)
            keyClick(Qt.Key_Return)
            compare(recorder.entries, ["refStation.id=" + data.typed, "error:"])
            keyClick(Qt.Key_Return)
            compare(recorder.entries.length, 2, "the value shown again writes nothing")
        }

        function test_deletedIdentifierCommitsNothing() {
            const f = idField()
            f.forceActiveFocus()
            f.selectAll()
            keyClick(Qt.Key_Delete)
            compare(recorder.entries, [], "an empty text counts as 0")
            keyClick(Qt.Key_Return)
            elsewhere.forceActiveFocus()
            compare(recorder.entries, [])
            compare(f.text, "")
            model.refStationId.report(77)
            compare(f.text, "77")
        }

        // Each request clears the status line first, and each click is a request.
        function test_buttonsClearTheLineThenCall_data() {
            return [
                { tag: "AutoPos", button: "AutoPos", call: "refStation.autoPos" },
                { tag: "Set", button: "Set", call: "refStation.send" },
                { tag: "RTCM3 => BT2", button: "RTCM3 => BT2", call: "refStation.sendRtcm3ToBt2" },
            ]
        }

        function test_buttonsClearTheLineThenCall(data) {
            mouseClick(button(data.button))
            mouseClick(button(data.button))
            compare(recorder.entries, ["message:", data.call, "message:", data.call])
        }

        function test_answers_data() {
            return [
                { tag: "position set", target: "position", signal: "validSendFinished",
                  text: "message:Reference Station position has been successfully set" },
                { tag: "position refused", target: "position", signal: "errorSendFinished",
                  text: "error:Unsuccessful attempt to set Reference Station position" },
                { tag: "position unanswered", target: "position", signal: "interruptedByTimeout",
                  text: "error:Interrupted by timeout" },
                { tag: "AutoPos unanswered", target: "coord", signal: "interruptedByTimeout",
                  text: "error:Interrupted by timeout" },
                { tag: "corrections ordered", target: "corrections", signal: "valid",
                  text: "message:Messages has been successfully set" },
                { tag: "corrections refused", target: "corrections", signal: "error",
                  text: "error:Unsuccessful attempt to send some messages" },
                { tag: "corrections unanswered", target: "corrections", signal: "timeout",
                  text: "error:Interrupted by timeout" },
            ]
        }

        // Answers reach the status line also while the section is collapsed.
        function test_answers(data) {
            const targets = { position: model.refStationPosition, coord: model.refStationPosition.coord,
                              corrections: model.refStationCorrections }
            section.expanded = false
            targets[data.target][data.signal]()
            compare(recorder.entries.filter(e => !e.startsWith("refStation.")), [data.text])
        }

        function test_altitudeOutOfRange() {
            const altitude = Tree.find(section, i => i.param !== undefined && i.param.name === "Altitude, m")
            verify(altitude)
            const f = Tree.find(altitude, i => i.selectAll !== undefined && i.validator !== undefined)
            compare(f.text, "0.0000")
            f.forceActiveFocus()
            f.selectAll()
            for (const ch of "10000.5")
                keyClick(ch)
            compare(recorder.only("error:"), ["error:Altitude must be in the range [-1000..10000]"])
            compare(f.text, "0.0000")
        }
    }
}
