import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "qrc:/main/Qml/Components/Least.js" as Least

// The survey panel's documents on their own: the section list, the
// reference-position block (its two coordinate forms, its field checks and
// what a commit writes), the base, rover, positioning, antenna and power
// sections with their rows, and the fields that are hidden while in use.
Item {
    id: root

    width: 600
    height: 1400

    StackView {
        id: stack

        width: 500
        height: 1400
        initialItem: Item {
            id: holder

            width: 500
            height: 1400
        }
    }

    Component {
        id: positionComponent

        FakePosition {}
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "writeRequested"
        }
    }

    TestCase {
        name: "JavadSurveyBlocks"
        when: windowShown

        readonly property var style: mainModel.collection.style
        readonly property real cell: style.size.height.cell
        readonly property real afterEdit: style.size.margin.bottomAfterEdit
        readonly property var survey: mainModel.collection.receiver.javad.params.survey
        readonly property int page: Enums.LastActivePage.ReceiverParams
        property var models: []

        function init() {
            models.forEach(model => model.destroy())
            models = []
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
            mainModel.collection.mainToolbar.lastActivePage = page
            for (const name of ["base", "rover", "positioning", "antenna", "power"])
                survey[name].expanded = true
        }

        function makePosition() {
            const position = positionComponent.createObject(root)
            models.push(position)
            return position
        }

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Javad/ReceiverParams/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, holder, Object.assign({ width: 500 }, props))
            verify(item, url)
            return item
        }

        function makeBlock(position) {
            return make("Survey/Base/Position.qml", { model: position, stack: stack })
        }

        // Where an item stands in `item`, in pixels from its top.
        function yIn(item, inner) {
            return inner.mapToItem(item, 0, 0).y
        }

        function fieldsOf(row) {
            return Tree.all(row, i => i.acceptableInput !== undefined).sort((a, b) => a.mapToItem(row, 0, 0).x - b.mapToItem(row, 0, 0).x)
        }

        function geoRow(block, point, name) {
            return Tree.find(block, i => i.coord === point.geo[name] && i.degreeValidator !== undefined && i.name !== undefined)
        }

        function labelled(item, name) {
            return Tree.find(item, i => i.param !== undefined && i.param !== null && i.param.name === name && i.visible)
        }

        function type(input, text) {
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (const key of text)
                keyClick(key)
        }

        // Every parameter below `model` by its path, for spying on their writes.
        function paramsOf(model, path, out) {
            out = out || []
            for (const key of Object.keys(model)) {
                const member = model[key]
                if (member === null || typeof member !== "object" || key === "objectName")
                    continue
                if (member.writeRequested !== undefined)
                    out.push({ path: path + key, param: member })
                else if (member.update === undefined || member.expanded === undefined)
                    paramsOf(member, path + key + ".", out)
            }
            return out
        }

        function spyAll(model) {
            return paramsOf(model, "").map(entry => {
                const spy = createTemporaryObject(spyComponent, root, { target: entry.param })
                return { path: entry.path, spy: spy }
            })
        }

        function written(spies) {
            return spies.filter(s => s.spy.count > 0).map(s => s.path + ":" + s.spy.count)
        }

        function test_sectionList() {
            const panel = make("Survey.qml", { page: page, model: survey, height: 1400 })
            verify(panel.clip)
            const list = panel.initialItem
            const entries = list.model
            compare(entries.map(e => e.title), ["Base", "Rover", "Positioning", "Antenna", "Power"])
            const base = "qrc:/main/Qml/Javad/ReceiverParams/Survey/"
            compare(entries.map(e => e.source), ["Base.qml", "Rover.qml", "Positioning.qml", "Antenna.qml", "Power.qml"].map(f => base + f))
            const models = [survey.base, survey.rover, survey.positioning, survey.antenna, survey.power]
            entries.forEach((e, i) => {
                verify(e.props.model === models[i], e.title)
                compare(e.props.page, page)
                compare(e.props.stack === panel, i !== 2, e.title + " stack")
                compare("stack" in e.props, i !== 2)
            })
            // The survey model's activity lives in the list, beside its entries.
            const action = Tree.find(list, i => i.activePage !== undefined && i.model === survey && i.expanded === undefined)
            verify(action)
        }

        // Index 0 shows both geodetic forms, any other index both Cartesian
        // ones; nothing below the block moves.
        function test_coordinateSystemType_data() {
            return [
                { tag: "geodetic", index: 0, geo: true, shown: "Geodetic" },
                { tag: "Cartesian", index: 1, geo: false, shown: "Cartesian" },
                { tag: "no valid choice", index: -1, geo: false, shown: "" },
                { tag: "beyond the list", index: 2, geo: false, shown: "" },
            ]
        }

        function test_coordinateSystemType(data) {
            const position = makePosition()
            position.csType.index = data.index
            const block = makeBlock(position)
            compare(block.csGeo, data.geo)
            for (const point of [position.apc, position.arp]) {
                const geo = Tree.find(block, i => i.geo === point.geo)
                const xyz = Tree.find(block, i => i.xyz === point.xyz)
                compare(geo.visible, data.geo)
                compare(xyz.visible, !data.geo)
                compare(yIn(block, geo), yIn(block, xyz))
                compare(geo.height, 3 * cell)
                compare(xyz.height, 3 * cell)
            }
            const choice = Tree.find(block, i => i.model === position.csType && i.value !== undefined)
            compare(choice.value, data.shown)
            const arpTitle = Tree.text(block, "Antenna Reference Point Position (ARP)")
            compare(yIn(block, arpTitle), 1.2 * cell + cell + cell + 3 * cell + 8)
            compare(block.height, 10.2 * cell + 8)
        }

        // The block follows the model's index as it changes.
        function test_coordinateSystemFollowsTheModel() {
            const position = makePosition()
            const block = makeBlock(position)
            const geo = Tree.find(block, i => i.geo === position.apc.geo)
            verify(geo.visible)
            position.csType.index = 1
            verify(!geo.visible)
            position.csType.index = 0
            verify(geo.visible)
        }

        // What each field lets the operator type, and what Enter then writes.
        function test_fieldChecks_data() {
            return [
                { tag: "latitude 90", row: "lat", field: 0, keys: "90", shown: "90", written: "90" },
                { tag: "latitude -90", row: "lat", field: 0, keys: "-90", shown: "-90", written: "-90" },
                { tag: "latitude -91 cannot be typed", row: "lat", field: 0, keys: "-91", shown: "-9", written: null, enter: false },
                { tag: "latitude 91 stays uncommitted", row: "lat", field: 0, keys: "91", shown: "91", written: null },
                { tag: "latitude 900 cannot be typed", row: "lat", field: 0, keys: "900", shown: "90", written: null, enter: false },
                { tag: "longitude 180", row: "lon", field: 0, keys: "180", shown: "180", written: "180" },
                { tag: "longitude -180", row: "lon", field: 0, keys: "-180", shown: "-180", written: "-180" },
                { tag: "longitude -181 cannot be typed", row: "lon", field: 0, keys: "-181", shown: "-18", written: null, enter: false },
                { tag: "longitude 181 stays uncommitted", row: "lon", field: 0, keys: "181", shown: "181", written: null },
                { tag: "longitude of four digits", row: "lon", field: 0, keys: "1800", shown: "180", written: null, enter: false },
                { tag: "degrees emptied", row: "lat", field: 0, keys: "", shown: "", written: null },
                { tag: "lone minus", row: "lat", field: 0, keys: "-", shown: "-", written: null },
                { tag: "minutes 75", row: "lat", field: 1, keys: "75", shown: "75", written: "75" },
                { tag: "minutes -3", row: "lon", field: 1, keys: "-3", shown: "-3", written: "-3" },
                { tag: "minutes without a separator", row: "lat", field: 1, keys: "1.5", shown: "15", written: "15" },
                { tag: "seconds 12.5", row: "lat", field: 2, keys: "12.5", shown: "12.5", written: "12.5" },
                { tag: "seconds 12,5", row: "lon", field: 2, keys: "12,5", shown: "12,5", written: "12,5" },
                { tag: "seconds abc", row: "lat", field: 2, keys: "abc", shown: "abc", written: "abc" },
                { tag: "seconds emptied", row: "lat", field: 2, keys: "", shown: "", written: "" },
                { tag: "the value shown", row: "lat", field: 0, keys: "55", shown: "55", written: null },
                { tag: "altitude as typed", row: "alt", keys: "1e3", shown: "1e3", written: "1e3" },
                { tag: "X abc", row: "x", keys: "abc", shown: "abc", written: "abc" },
                { tag: "Z as typed", row: "z", keys: "-12.5", shown: "-12.5", written: "-12.5" },
            ]
        }

        function test_fieldChecks(data) {
            const position = makePosition()
            if (data.row === "x" || data.row === "z")
                position.csType.index = 1
            const block = makeBlock(position)
            const point = position.apc
            let input, owner, member
            if (data.row === "lat" || data.row === "lon") {
                input = fieldsOf(geoRow(block, point, data.row))[data.field]
                owner = point.geo[data.row]
                member = ["degree", "minute", "second"][data.field]
            } else if (data.row === "alt") {
                input = Tree.find(labelled(block, "Altitude"), i => i.acceptableInput !== undefined)
                owner = point.geo
                member = "alt"
            } else {
                input = Tree.find(labelled(block, data.row.toUpperCase()), i => i.acceptableInput !== undefined)
                owner = point.xyz
                member = data.row
            }
            verify(input && input.visible)
            owner.writes = 0
            const before = owner[member]
            type(input, data.keys)
            compare(input.text, data.shown)
            if (data.enter === false)
                return
            keyClick(Qt.Key_Return)
            // Leaving the field commits no more than Enter did.
            Tree.find(block, i => i.acceptableInput !== undefined && i !== input && i.visible).forceActiveFocus()
            if (data.written === null) {
                compare(owner.writes, 0)
                compare(owner[member], before)
            } else {
                compare(owner.writes, 1)
                compare(typeof owner[member], "string")
                compare(owner[member], data.written)
            }
        }

        // A commit writes text, also where the model shows a number.
        function test_commitWritesAString() {
            const position = makePosition()
            position.apc.geo.lat.degree = 4
            position.apc.geo.lat.writes = 0
            const block = makeBlock(position)
            const input = fieldsOf(geoRow(block, position.apc, "lat"))[0]
            compare(input.text, "4")
            type(input, "5")
            keyClick(Qt.Key_Return)
            compare(position.apc.geo.lat.degree, "5")
            // The field then shows what the model holds, as the model gives it.
            position.apc.geo.lat.degree = 5
            compare(input.text, "5")
        }

        // The hemisphere cell: a click commits the seconds being typed, then
        // opens the choice over the list, titled with the model's name.
        function test_hemisphereCommitsTheEditFirst() {
            const position = makePosition()
            const block = makeBlock(position)
            const row = geoRow(block, position.apc, "lat")
            const seconds = fieldsOf(row)[2]
            type(seconds, "30.25")
            const cell = Tree.find(row, i => i.model === position.apc.geo.lat.direction && i.value !== undefined)
            compare(cell.width, 30)
            compare(cell.value, "N")
            mouseClick(cell)
            compare(position.apc.geo.lat.second, "30.25")
            compare(stack.depth, 2)
            tryVerify(() => stack.currentItem !== null && Tree.text(stack.currentItem, "Direction") !== null)
            verify(Tree.text(stack.currentItem, "South"))
        }

        // From the right edge: hemisphere 30, gap 2, seconds 102, minutes 42,
        // degrees 48, gap 2; the label takes the rest less 2 px each side.
        // In a narrow section the seconds field gives up the room the wider
        // label needs whole, so both rows keep their fields in one column.
        function test_coordinateRowLayout_data() {
            return [
                { tag: "500 px", width: 500, seconds: 90 },
                { tag: "270 px", width: 270, seconds: 0 },
            ]
        }

        function test_coordinateRowLayout(data) {
            const position = makePosition()
            const block = make("Survey/Base/Position.qml", { model: position, stack: stack, width: data.width })
            const row = geoRow(block, position.apc, "lon")
            compare(row.width, data.width)
            compare(row.height, cell)
            const [degree, minute, second] = fieldsOf(row)
            const at = item => item.mapToItem(row, 0, 0).x
            const label = Tree.text(row, "Longitude")
            const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", row)
            metrics.font = label.font
            const word = metrics.advanceWidth("Longitude")
            metrics.destroy()
            compare([degree.width, minute.width], [36, 30])
            if (data.seconds > 0) {
                compare(second.width, data.seconds)
                compare(label.width, data.width - 228)
            } else {
                verify(second.width < 90, second.width)
                verify(label.width >= word, label.width + " holds " + word)
                verify(second.width >= second.contentWidth, "the seconds stay whole")
            }
            verify(!label.truncated)
            compare(label.lineCount, 1)
            compare(at(second) + second.width + 2 + 10 + 2, data.width - 30)
            compare(at(minute) + minute.width + 12, at(second))
            compare(at(degree) + degree.width + 12, at(minute))
            compare(at(label), 2)
            compare(at(label) + label.width + 2, at(degree))
            // The latitude row's fields stand under the longitude row's.
            const latitude = fieldsOf(geoRow(block, position.apc, "lat"))
            compare(latitude.map(at), [degree, minute, second].map(at))
            for (const field of [degree, minute, second])
                compare(field.mapToItem(row, 0, 0).y, 0)
            const signs = Tree.all(row, i => ["\u00B0", "'", "\""].indexOf(i.text) >= 0)
            compare(signs.length, 3)
            signs.forEach(sign => {
                compare(sign.width, 10)
                compare(sign.mapToItem(row, 0, 0).y, 6)
            })
        }

        // At its least width and a little above, in either coordinate
        // system, the headings, the labels and the seconds show whole, and
        // both coordinate rows keep their fields in columns.
        function test_wholeFromItsLeastWidth_data() {
            return [
                { tag: "geodetic, least", index: 0, more: 0 },
                { tag: "geodetic, least + 40", index: 0, more: 40 },
                { tag: "Cartesian, least", index: 1, more: 0 },
            ]
        }

        function test_wholeFromItsLeastWidth(data) {
            const position = makePosition()
            position.csType.index = data.index
            const block = make("Survey/Base/Position.qml", { model: position, stack: stack })
            const least = Least.of(block)
            block.width = least + data.more
            waitForRendering(block)
            compare(Least.of(block), least, "the least width does not follow the width")
            for (const text of ["Antenna Phase Center Position (APC)", "Antenna Reference Point Position (ARP)"]) {
                const heading = Tree.text(block, text)
                verify(!heading.truncated, text)
                verify(heading.lineCount <= 2, text)
            }
            if (data.index !== 0)
                return
            for (const point of [position.apc, position.arp]) {
                const rows = ["lat", "lon"].map(name => geoRow(block, point, name))
                for (const row of rows) {
                    const label = Tree.text(row, row.name)
                    verify(!label.truncated && label.lineCount === 1, row.name)
                    const [degree, minute, second] = fieldsOf(row)
                    verify(second.width >= Least.of(second), "the seconds keep their text")
                    verify(label.mapToItem(row, 0, 0).x + label.contentWidth <= degree.mapToItem(row, 0, 0).x, row.name)
                }
                compare(fieldsOf(rows[0]).map(f => f.mapToItem(rows[0], 0, 0).x),
                        fieldsOf(rows[1]).map(f => f.mapToItem(rows[1], 0, 0).x))
            }
        }

        // The Base section over the model's blocks: widths of a 500 px section,
        // the blocks' places and heights, and a coordinate switch moving nothing.
        function test_baseSection() {
            const section = make("Survey/Base.qml", { page: page, model: survey.base, stack: stack })
            const base = survey.base
            const rowOf = param => Tree.find(section, i => i.param === param && i.widthValue !== undefined)
            const widths = [[base.antenna.id, 250, 246], [base.antenna.setupId, 100, 396], [base.antenna.sn, 150, 346]]
            for (const [param, field, name] of widths) {
                compare(rowOf(param).widthValue, field, param.name)
                compare(rowOf(param).widthName, name, param.name)
            }
            for (const group of [base.offsets.apc, base.offsets.arp, base.offsets.l2apc])
                for (const member of ["north", "east", "height"])
                    compare(rowOf(group[member]).widthValue, 150)
            compare(rowOf(base.averaging.interval).widthValue, 150)

            const position = Tree.find(section, i => i.csGeo !== undefined)
            const antenna = Tree.find(section, i => i.model === base.antenna && i.width === 500)
            const offsets = Tree.find(section, i => i.model === base.offsets && i.width === 500)
            const averaging = Tree.find(section, i => i.model === base.averaging && i.width === 500)
            compare(position.y, 0)
            compare(antenna.y, position.height + 12)
            compare(offsets.y, antenna.y + antenna.height + 12)
            compare(averaging.y, offsets.y + offsets.height + 12)
            compare(antenna.height, 4.2 * cell)
            compare(offsets.height, 13.2 * cell + 12)
            compare(averaging.height, 3.2 * cell + afterEdit)
            compare(section.height, position.height + antenna.height + offsets.height + averaging.height + 36)

            // Each group's bold name 4 px below what stands above it.
            const names = ["Marker to Antenna Phase Center (APC) Offset", "Marker to the Antenna Reference Point (ARP) Offset",
                           "L1 APC to L2 APC Offset"].map(text => Tree.text(offsets, text))
            compare(yIn(offsets, names[0]), 1.2 * cell + 4)
            compare(yIn(offsets, names[1]), 1.2 * cell + 4 + 4 * cell + 4)
            compare(yIn(offsets, names[2]), 1.2 * cell + 2 * (4 * cell + 4) + 4)
            names.forEach(n => verify(n.font.bold))

            const places = [antenna.y, offsets.y, averaging.y]
            const index = base.position.csType.index
            base.position.csType.index = index === 0 ? 1 : 0
            compare([antenna.y, offsets.y, averaging.y], places)
            base.position.csType.index = index
        }

        // A long group name wraps and stops at two lines, in a one-cell line.
        function test_offsetGroupNameWraps() {
            const component = Qt.createComponent("qrc:/main/Qml/Javad/ReceiverParams/Survey/Base/Offsets/Coords.qml")
            const group = createTemporaryObject(component, holder, {
                width: 160, coords: survey.base.offsets.apc,
                subtitle: "Marker to the Antenna Reference Point (ARP) Offset, measured along the plumb line from the mark"
            })
            const name = Tree.find(group, i => i.text !== undefined && i.text.startsWith("Marker"))
            compare(name.height, cell)
            compare(name.maximumLineCount, 2)
            verify(name.truncated)
            compare(group.height, 4 * cell)
        }

        // Editing the east offset of the third group writes that member only.
        function test_offsetsAreIndependent() {
            const section = make("Survey/Base.qml", { page: page, model: survey.base, stack: stack })
            const spies = spyAll(survey.base.offsets)
            compare(spies.length, 9)
            const row = Tree.find(section, i => i.param === survey.base.offsets.l2apc.east && i.widthValue !== undefined)
            const input = Tree.find(row, i => i.acceptableInput !== undefined)
            type(input, "0.0015")
            keyClick(Qt.Key_Return)
            compare(written(spies), ["l2apc.east:1"])
            compare(survey.base.offsets.l2apc.east.value, 0.0015)
        }

        // Every row of the Rover section: its kind, its place and its columns.
        function test_roverRows() {
            const section = make("Survey/Rover.qml", { page: page, model: survey.rover, stack: stack })
            const rover = survey.rover
            // [member, kind, value share, top in cells (plus pixels)]
            const rows = [
                [rover.positioning.compMode, "enum", 0.5, 1.2],
                [rover.rtk.posCompMode, "enum", 0.5, 3.4],
                [rover.rtk.maxExtrapolationTime, "field", 0.2, 4.4],
                [rover.rtk.delayMode, "enum", 0.4, 5.4],
                [rover.rtk.updateIntervalRefStation, "field", 0.2, 6.4],
                [rover.rtk.roverDynamics, "field", 0.2, 7.4],
                [rover.rtk.confLevelAmbigFix, "enum", 0.4, 8.4],
                [rover.rtk.useCAL1, "switch", 0, 9.4],
                [rover.rtk.usePL1, "switch", 0, 10.4],
                [rover.rtk.usePL2, "switch", 0, 11.4],
                [rover.rtk.useCAL2, "switch", 0, 12.4],
                [rover.rtk.useL5, "switch", 0, 13.4],
                [rover.rtk.useL1Only, "switch", 0, 14.4],
                [rover.rtk.envCondFactor, "enum", 0.4, 15.4],
                [rover.rtk.vrsMode, "switch", 0, 16.4],
                [rover.rtk.multiRtkMode, "switch", 0, 17.4],
                [rover.rtk.doubleCheckMode, "switch", 0, 18.4],
                [rover.dgps.type, "enum", 0.5, 20.6],
                [rover.dgps.source, "enum", 0.5, 21.6],
                [rover.dgps.maxAge, "field", 0.2, 22.6],
                [rover.dgps.ionoFreeMode, "switch", 0, 23.6, 2],
                [rover.dgps.ionoMaxAge, "field", 0.2, 24.6, 2],
                [rover.dgps.fixedRefStationId, "field", 0.2, 25.6, 2],
                [rover.dgps.sourcePort, "field", 0.2, 26.6, 2],
            ]
            for (const [member, kind, share, cells, pixels] of rows) {
                const row = kind === "enum" ? Tree.find(section, i => i.model === member && i.stack === stack && i.widthValue !== undefined)
                                            : Tree.find(section, i => i.param === member && i.height === cell)
                verify(row, member.name)
                fuzzyCompare(yIn(section, row), cells * cell + (pixels ?? 0), 1e-6)
                compare(row.width, 500, member.name)
                compare(row.height, cell, member.name)
                verify(Tree.text(row, member.name), member.name)
                if (kind === "switch") {
                    verify(Tree.find(row, i => i.checked !== undefined && i.toggle !== undefined), member.name)
                } else {
                    fuzzyCompare(row.widthValue, 500 * share, 1e-6)
                    compare(row.widthName, 500 - 500 * share - 4, member.name)
                    if (kind === "field")
                        verify(Tree.find(row, i => i.acceptableInput !== undefined).validator === null, member.name)
                }
            }
            for (const [title, cells] of [["Positioning", 0], ["RTK", 2.2], ["DGPS", 19.4]])
                fuzzyCompare(yIn(section, Tree.text(section, title)), cells * cell, 1e-6)
            fuzzyCompare(section.height, 27.6 * cell + 2 + afterEdit, 1e-6)
        }

        // The ambiguity-fixing confidence keeps its name whole on its two
        // lines, and its choice whole, at its share and at the row's least
        // width, below which the page scrolls rather than squeeze either.
        function test_theConfidenceNameStaysWhole_data() {
            return [
                { tag: "500 px", width: 500, share: true },
                { tag: "at the row's least width", width: 500, share: false },
            ]
        }

        function test_theConfidenceNameStaysWhole(data) {
            const rtk = survey.rover.rtk
            const block = make("Survey/Rover/Rtk.qml", { model: rtk, stack: stack, width: data.width })
            const row = Tree.find(block, i => i.model === rtk.confLevelAmbigFix && i.widthValue !== undefined)
            verify(row)
            const name = Tree.text(row, rtk.confLevelAmbigFix.name)
            verify(name)
            if (!data.share)
                block.width = row.leastWidth
            if (data.share)
                fuzzyCompare(row.widthValue, data.width * 0.4, 1e-6)
            else
                verify(row.widthValue >= Tree.find(row, i => i.widthLeast !== undefined).widthLeast - 1e-6,
                       "the choice keeps its own least width: " + row.widthValue)
            compare(row.widthName, row.width - row.widthValue - 4)
            verify(!name.truncated, name.text + " in " + name.width)
            verify(name.lineCount <= 2)
        }

        // Each switch of the survey writes its own member, once per turn.
        function test_switchesWriteOnlyTheirMember_data() {
            return [
                { tag: "averaging", section: "Base", path: "averaging.mode" },
                { tag: "GPS", section: "Positioning", path: "satSystem.gps" },
                { tag: "GLONASS", section: "Positioning", path: "satSystem.glo" },
                { tag: "Galileo", section: "Positioning", path: "satSystem.gal" },
                { tag: "BeiDou", section: "Positioning", path: "satSystem.bei" },
                { tag: "SBAS", section: "Positioning", path: "satSystem.sba" },
                { tag: "QZSS", section: "Positioning", path: "satSystem.qzs" },
                { tag: "IRNSS", section: "Positioning", path: "satSystem.irn" },
                { tag: "L5", section: "Rover", path: "rtk.useL5" },
                { tag: "iono-free", section: "Rover", path: "dgps.ionoFreeMode" },
                { tag: "antenna power", section: "Antenna", path: "externalPower" },
                { tag: "external power", section: "Power", path: "external.power" },
            ]
        }

        function test_switchesWriteOnlyTheirMember(data) {
            const model = survey[data.section.toLowerCase()]
            const props = { page: page, model: model }
            if (data.section !== "Positioning")
                props.stack = stack
            const section = make("Survey/" + data.section + ".qml", props)
            const param = data.path.split(".").reduce((m, k) => m[k], model)
            const spies = spyAll(model)
            verify(spies.length > 1)
            const row = Tree.find(section, i => i.param === param && i.paramValueChanged !== undefined)
            const toggle = Tree.find(row, i => i.checked !== undefined && i.toggle !== undefined)
            const before = param.value
            mouseClick(toggle)
            compare(param.value, !before)
            compare(written(spies), [data.path + ":1"])
            mouseClick(toggle)
            compare(param.value, before)
            compare(written(spies), [data.path + ":2"])
            // The model's own change moves the switch and writes nothing back.
            param.value = !before
            param.value = before
            compare(toggle.checked, before)
        }

        function test_positioningLayout() {
            const section = make("Survey/Positioning.qml", { page: page, model: survey.positioning })
            const masks = [survey.positioning.elMask.compPos, survey.positioning.elMask.lockSats]
            masks.forEach((param, i) => {
                const row = Tree.find(section, i => i.param === param && i.valueValidator !== undefined)
                compare(yIn(section, row), 1.2 * cell + i * cell)
                compare(row.widthValue, 100)
                compare(row.widthName, 396)
                compare(row.valueValidator.bottom, -1)
                compare(row.valueValidator.top, 90)
            })
            const systems = ["gps", "glo", "gal", "bei", "sba", "qzs", "irn"].map(k => survey.positioning.satSystem[k])
            systems.forEach((param, i) => {
                const row = Tree.find(section, r => r.param === param && r.paramValueChanged !== undefined)
                fuzzyCompare(yIn(section, row), 4.4 * cell + i * cell, 1e-6)
                verify(Tree.text(row, param.name))
            })
            fuzzyCompare(yIn(section, Tree.text(section, "Satellite System")), 3 * cell + 0.2 * cell, 1e-6)
            fuzzyCompare(section.height, 11.4 * cell + afterEdit, 1e-6)
        }

        function test_antennaAndPowerLayout() {
            const antenna = make("Survey/Antenna.qml", { page: page, model: survey.antenna, stack: stack })
            const a = survey.antenna
            const rowsA = [[a.input, 0.5], [a.currentInput, 0.3], [a.externalStatus, 0.3], [a.externalPower, null]]
            rowsA.forEach(([param, share], i) => {
                const row = Tree.find(antenna, r => (r.param === param || r.model === param) && r.height === cell)
                compare(yIn(antenna, row), i * cell, param.name)
                if (share !== null)
                    compare(row.widthValue, 500 * share, param.name)
            })
            compare(antenna.height, 4 * cell + afterEdit)

            const power = make("Survey/Power.qml", { page: page, model: survey.power, stack: stack })
            const p = survey.power
            const rowsP = [[p.battery.chargingMode, 0.5, 1.2], [p.battery.dcA, 0.3, 2.2], [p.battery.dcB, 0.3, 3.2],
                           [p.battery.voltageA, 0.3, 4.2], [p.battery.voltageB, 0.3, 5.2], [p.charger.dc, 0.2, 7.4],
                           [p.charger.voltage, 0.2, 8.4], [p.external.power, null, 10.6], [p.external.voltage, 0.3, 11.6]]
            for (const [param, share, cells] of rowsP) {
                const row = Tree.find(power, r => (r.param === param || r.model === param) && r.height === cell)
                fuzzyCompare(yIn(power, row), cells * cell, 1e-6)
                if (share !== null)
                    fuzzyCompare(row.widthValue, 500 * share, 1e-6)
            }
            for (const [title, cells] of [["Battery", 0], ["Charger", 6.2], ["External", 9.4]])
                fuzzyCompare(yIn(power, Tree.text(power, title)), cells * cell, 1e-6)
            fuzzyCompare(power.height, 12.6 * cell, 1e-6)
        }
    }
}
