import QtCore
import QtQuick
import Enums
import "qrc:/main/Qml" as Main

// The program's window with the simulated Velmar receiver connected, its data
// logged into a temporary file, and the stop-logging dialog of the status bar open.
Main.MainWindow {
    id: root

    function find(item, name) {
        for (const child of item.data) {
            if (child.objectName === name)
                return child
            const found = child.data ? find(child, name) : null
            if (found)
                return found
        }
        return null
    }

    Connections {
        target: mainModel

        function onConnected() {
            const folder = StandardPaths.writableLocation(StandardPaths.TempLocation)
            mainModel.collection.receiver.logging.start(folder + "/velmar-stream.txt")
            open.start()
        }
    }

    Timer {
        id: open
        interval: 2500
        onTriggered: root.find(root.footer, "closeDialog").open()
    }

    Component.onCompleted: {
        const connection = mainModel.collection.connection
        connection.source = Enums.ConnectionSource.SerialPort
        connection.port.serialPort.port.index = connection.port.serialPort.port.values.indexOf("SIM-VELMAR")
        mainModel.openNewPort()
    }
}
