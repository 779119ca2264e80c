// The package-install test adds every module the interface imports above this
// line, so one that the package does not pull in fails to load here.
import QtQml
import Enums

QtObject {
    // Picks a port of the serial-port source and connects, as an operator does
    // on the connect page.
    function connectTo(port) {
        const connection = mainModel.collection.connection
        const ports = connection.port.serialPort.port
        const row = ports.values.indexOf(port)
        if (row < 0)
            return false
        connection.source = Enums.ConnectionSource.SerialPort
        ports.index = row
        mainModel.openNewPort()
        return true
    }
}
