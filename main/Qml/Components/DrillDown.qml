import QtQml

// A drill-down: declared inside the item an operator clicks, it pushes a page
// onto a stack view. Every push of a page goes through this one type, so the
// render walk and a reader find each drill-down by it alone.
QtObject {
    property var stack
    property var page
    property var props: ({})

    function open() {
        stack.push(page, props)
    }
}
