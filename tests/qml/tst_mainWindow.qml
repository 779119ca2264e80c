import QtQuick
import QtTest

// The main window as start-up loads it, with the stand-in model.
Item {
    id: harness

    TestCase {
        name: "MainWindow"
        when: windowShown

        function createWindow() {
            const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            const window = createTemporaryObject(component, harness)
            verify(window)
            return window
        }

        function test_windowIsTheProgramsFrame() {
            const window = createWindow()
            compare(window.title, "VelmarGNSS")
            compare(window.width, 1380)
            compare(window.height, 820)
            compare(window.minimumWidth, 640)
            compare(window.minimumHeight, 480)
            verify(window.visible)
        }

        function test_statusLineShowsModelTexts_data() {
            return [
                { tag: "error is red", signal: "error", text: "Port busy", error: true, colour: "#ff0000" },
                { tag: "message is blue", signal: "message", text: "Connected", error: false, colour: "#0000ff" },
            ]
        }

        function test_statusLineShowsModelTexts(data) {
            const window = createWindow()
            mainModel[data.signal](data.text)
            const bar = window.footer
            compare(bar.message, data.text)
            compare(bar.error, data.error)
            const label = findChild(bar, "statusText")
            compare(String(label.color), data.colour)
            mouseClick(label)
            compare(bar.message, "")
            mainModel[data.signal]("again")
            mainModel.message("")
            compare(bar.message, "")
        }
    }
}
