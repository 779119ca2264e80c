import QtQuick

Window {
    visible: true
    function greet() {
        console.log("probe says hello")
        console.info("probe informs")
    }
    Component.onCompleted: greet()
}
