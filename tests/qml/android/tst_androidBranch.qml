import QtQuick
import QtTest
import QtQuick.Controls.Material
import "qrc:/main/Qml/Components/Group" as Group

// The tests of this folder run the module's documents as Android sees them,
// while the shipped documents and everything outside the module stay as they are.
Item {
    id: root

    width: 400
    height: 300

    Group.Block {
        id: imported

        width: 200
        height: 100
        name: "Imported"
        source: ""
        props: ({})
    }

    TestCase {
        name: "AndroidBranch"
        when: windowShown

        function test_moduleDocumentsSeeAndroid_data() {
            return [
                { tag: "created by URL", url: "qrc:/main/Qml/Components/Group/Block.qml",
                  props: { name: "x", source: "", props: {} } },
                { tag: "loaded by another document",
                  url: "qrc:/main/Qml/Components/ConfirmDialog.qml", props: { title: "t", text: "x" } },
            ]
        }

        function test_moduleDocumentsSeeAndroid(data) {
            const component = Qt.createComponent(data.url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root, data.props)
            verify(object)
            compare(object.android, true)
        }

        function test_importedFolderSeesAndroid() {
            compare(imported.android, true)
            // Group.Block lies flat on Android.
            compare(imported.Material.elevation, 0)
        }

        // The shipped documents are compared with their copies by the native tst_androidBranch.
        function test_outsideTheModuleThePlatformIsTheRealOne() {
            verify(Qt.platform.os !== "android")
        }
    }
}
