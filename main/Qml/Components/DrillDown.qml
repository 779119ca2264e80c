import QtQml

// A drill-down: declared inside the item an operator clicks, it pushes a page
// onto a stack view. Every push of a page goes through this one type, so the
// render walk and a reader find each drill-down by it alone. By default the
// page is the platform's titled page around a document of its own: `name`
// over `source`, made with `sourceProps`.
QtObject {
    property var stack
    property string name
    property string source
    property var sourceProps: ({})
    property var page: Qt.platform.os === "android" ? "qrc:/main/Qml/Components/Page.qml"
                                                    : "qrc:/main/Qml/Components/Group/Page.qml"
    property var props: ({ "name": name, "stack": stack, "source": source, "props": sourceProps })

    function open() {
        stack.push(page, props)
    }
}
