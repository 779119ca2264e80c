import QtQuick

// One right-aligned value per row, each with something drawn near its end,
// as scroll indicators, bands and labels are: the cover check tells which of
// them hide a letter. Each value's text names its row.
Window {
    width: 300
    height: 420
    visible: true

    component Row: Item {
        default property alias drawn: row.data
        property alias value: value.text

        width: 200
        height: 30

        Item {
            id: row

            anchors.fill: parent

            Text {
                id: value

                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    // A scroll indicator's bar over the value's last letters.
    component Bar: Rectangle {
        x: parent.width - 4
        width: 4
        height: parent.height
        color: "steelblue"
    }

    Column {
        Row {
            value: "bar over the end"
            Bar {}
        }

        // The bar in a gutter beside the row: the value ends before it.
        Item {
            width: 200
            height: 30

            Row {
                width: 192
                value: "bar in a gutter"
            }

            Bar {}
        }

        // Drawn before the value, the bar lies under it.
        Row {
            value: "bar drawn first"
            Bar {
                z: -1
            }
        }

        Row {
            value: "faint overlay"
            Bar {
                opacity: 0.2
            }
        }

        Row {
            value: "hidden bar"
            Bar {
                visible: false
            }
        }

        // A frame around the row: its line runs beside the value, not over it.
        Row {
            value: "framed row"
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 1
                border.color: "black"
            }
        }

        Row {
            value: "text over text"
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "over"
            }
        }

        // An image whose box reaches over the value but draws only at its far end.
        Row {
            value: "image drawn beside"
            Image {
                x: parent.width - 40
                width: 80
                height: parent.height
                fillMode: Image.Pad
                horizontalAlignment: Image.AlignRight
                source: "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><rect width='20' height='20' fill='black'/></svg>"
            }
        }

        Row {
            value: "image over the end"
            Image {
                x: parent.width - 10
                width: 20
                height: parent.height
                source: "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><rect width='20' height='20' fill='black'/></svg>"
            }
        }

        // The bar lies outside the box that clips it.
        Item {
            width: 200
            height: 30
            clip: true

            Row {
                value: "bar clipped away"
                Bar {
                    x: 210
                }
            }
        }
    }
}
