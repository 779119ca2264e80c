import QtQuick
import "../../../../../Components/TextField" as TextField

// One key of an access point, entered masked.
TextField.Param {
    id: control

    shareValue: 0.4
    valueMaxLength: 32
    passwordMode: true
}
