import QtQuick
import "." as Text

Text.Param {
    id: control

    widthValue: width / 2
}
