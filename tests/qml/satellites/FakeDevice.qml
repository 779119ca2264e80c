import QtQuick
import Enums

// Stands in for `mainModel` towards the documents created through component():
// a receiver of the family `family` ("" for none), the real style with the
// gap between groups a test sets, the satellite and systems models above, and
// every family question and status text written into `calls`.
Item {
    id: scope

    required property var realModel
    property string family: ""
    property int betweenGroups: 10
    // Never replaced (clear it with clear()), so bindings that ask the family
    // questions are not evaluated again by a new journal.
    readonly property var calls: []

    readonly property alias velmar: velmarSatellites
    readonly property alias javad: javadSatellites
    readonly property alias sino: sinoSatellites
    readonly property alias systems: fakeSystems
    readonly property alias toolbar: fakeToolbar

    function clear() {
        calls.splice(0, calls.length)
    }

    function component(url) {
        return Qt.createComponent(url)
    }

    readonly property QtObject mainModel: QtObject {
        signal connected()
        signal disconnected()
        signal error(string text)
        signal message(string text)

        readonly property QtObject collection: QtObject {
            readonly property QtObject style: QtObject {
                readonly property var color: scope.realModel.collection.style.color
                readonly property QtObject size: QtObject {
                    readonly property var height: scope.realModel.collection.style.size.height
                    readonly property var text: scope.realModel.collection.style.size.text
                    readonly property QtObject margin: QtObject {
                        readonly property int def: 10
                        readonly property int betweenGroups: scope.betweenGroups
                    }
                }
            }
            readonly property var mainToolbar: fakeToolbar
            readonly property QtObject receiver: QtObject {
                readonly property QtObject velmar: QtObject { readonly property var satellites: velmarSatellites }
                readonly property QtObject javad: QtObject { readonly property var satellites: javadSatellites }
                readonly property QtObject sino: QtObject { readonly property var satellites: sinoSatellites }
                readonly property QtObject satellites: QtObject { readonly property var systems: fakeSystems }
            }
        }

        function isConnected() { return scope.family !== "" }
        function win32() { return false }
        function isVelmar() { scope.calls.push("isVelmar"); return scope.family === "velmar" }
        function isJavad() { scope.calls.push("isJavad"); return scope.family === "javad" }
        function isSino() { scope.calls.push("isSino"); return scope.family === "sino" }

        onError: text => scope.calls.push("error:" + text)
        onMessage: text => scope.calls.push("message:" + text)
    }

    QtObject {
        id: fakeToolbar

        property int lastActivePage: Enums.LastActivePage.Satellites
        property int previousPage: -1

        function isPreviousPage(page) { return page === previousPage }
    }

    FakeSatellites { id: velmarSatellites; journal: scope.calls }
    FakeSatellites { id: javadSatellites; journal: scope.calls }
    FakeSatellites { id: sinoSatellites; columns: 9; journal: scope.calls }
    FakeSystems { id: fakeSystems }
}
