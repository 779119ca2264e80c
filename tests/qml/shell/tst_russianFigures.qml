import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The pages that mixed decimal marks and date forms, in Russian, with the
// simulated devices connected as an operator connects them: the figures the
// program writes read with a decimal comma and every date in the one Russian
// form, while what the device writes as text (a version) stays as sent.
Item {
    id: harness

    SignalSpy {
        id: connectedSpy
        target: mainModel
        signalName: "connected"
    }

    SignalSpy {
        id: disconnectedSpy
        target: mainModel
        signalName: "disconnected"
    }

    TestCase {
        name: "RussianFigures"
        when: windowShown

        readonly property var collection: mainModel.collection
        property var window: null

        function initTestCase() {
            collection.language.selectLanguage(1)
            const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(harness)
            verify(window)
        }

        function cleanupTestCase() {
            window.destroy()
            collection.language.selectLanguage(0)
        }

        function cleanup() {
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
        }

        function connectTo(port) {
            collection.connection.source = Enums.ConnectionSource.SerialPort
            const ports = collection.connection.port.serialPort.port
            const row = ports.values.indexOf(port)
            verify(row >= 0, port + " is listed")
            ports.index = row
            connectedSpy.clear()
            mainModel.openNewPort()
            connectedSpy.wait(10000)
        }

        function shown() {
            return Tree.texts(window.contentItem)
        }

        function test_modemReadingsOnTheConnectPage() {
            connectTo("SIM-MODEM")
            tryVerify(() => shown().includes("11,9"), 10000, "the antenna voltage: " + shown().join(" | "))
            verify(shown().includes("8,41"))
            verify(!shown().includes("11.9") && !shown().includes("8.41"), shown().join(" | "))
            // The boot loader's version is the device's text.
            verify(shown().includes("1.4"), shown().join(" | "))
        }

        function test_velmarSummaryReadsRussian() {
            // The longer Russian names widen the summary's rows as the
            // readings arrive: the page's columns settle on them without
            // measuring the rows again while they are laid out.
            failOnWarning(/Binding loop/)
            connectTo("SIM-VELMAR")
            tryVerify(() => shown().includes("1.9.3"), 10000, "the summary is read: " + shown().join(" | "))
            verify(shown().includes("Прошивка платы GNSS"), shown().join(" | "))
            // Every option the receiver tells has its row.
            tryVerify(() => shown().includes("GPS") && shown().includes("GLONASS"), 5000, shown().join(" | "))
            verify(!shown().some(t => t.includes("Firmware")), shown().join(" | "))
        }

        function test_velmarFileListSizesAndDates() {
            connectTo("SIM-VELMAR")
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            const russianDate = /^\d{2}\.\d{2}\.\d{4} \d{2}:\d{2}(:\d{2})?$/
            const russianSize = /^\d+(,\d+)? (байты|кБ|МБ|ГБ)$/
            tryVerify(() => shown().some(t => russianDate.test(t)), 10000, "the files are listed: " + shown().join(" | "))
            verify(shown().some(t => russianSize.test(t) && t.includes(",")), shown().join(" | "))
            const english = shown().filter(t => /^\d{4}-\d{2}-\d{2}/.test(t) || /\d\.\d+ ?(bytes|kB|MB|GB)$/.test(t))
            compare(english, [])
        }

        function test_buildDateInTheRussianForm() {
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
            const date = collection.about.date
            verify(/^\d{2}\.\d{2}\.\d{4}$/.test(date), date)
            tryVerify(() => shown().includes(date), 5000, shown().join(" | "))
        }
    }
}
