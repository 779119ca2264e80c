import QtQuick

Window {
    visible: true
    NoSuchType {}
}
