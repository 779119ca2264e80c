import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The Sino receiver's information rows on the Connect page.
Item {
    id: root

    width: 400
    height: 400

    component Row: QtObject {
        property string name
        property string value
    }

    QtObject {
        id: info

        // Names that would sort otherwise: the rows keep the model's members' order.
        readonly property var type: Row { name: "Z type"; value: "GNSS RTK receiver" }
        readonly property var model: Row { name: "Y model"; value: "T300" }
        readonly property var serial: Row { name: "X serial"; value: "" }
        readonly property var hardware: Row { name: "W hardware"; value: "3.1" }
        readonly property var software: Row { name: "V software"; value: "2.7.5" }
        readonly property var boot: Row { name: "U boot"; value: "1.0.4" }
    }

    TestCase {
        name: "SinoReceiverInfo"
        when: windowShown

        function test_sixRowsInTheirOrder() {
            const component = Qt.createComponent("qrc:/main/Qml/Sino/ReceiverInfo.qml")
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, root, { model: info, width: 360 })
            const rows = view.children
            compare(rows.length, 6)
            const cell = mainModel.collection.style.size.height.cell
            const members = [info.type, info.model, info.serial, info.hardware, info.software, info.boot]
            rows.forEach((row, i) => {
                verify(row.param === members[i])
                compare(row.y, i * cell)
                compare(row.width, 360)
                compare(row.widthValue, 180)
            })
            compare(view.height, 6 * cell)
            compare(Tree.texts(rows[2]), ["X serial"], "an empty value leaves its half empty")
            info.serial.value = "SIM-S-20731"
            compare(Tree.texts(rows[2]), ["X serial", "SIM-S-20731"])
        }
    }
}
