import QtQuick

// Texts in boxes that clip them, each named by its text: the clip check tells
// which ones lose part of a letter to the box's edge. A panel's heading over a
// line set at its foot in too short a box is the case that once went unseen.
Window {
    width: 320
    height: 640
    visible: true

    // A box that clips what it holds, as a list's view does.
    component Panel: Item {
        width: 300
        height: 40
        clip: true
    }

    // A text set at the foot of its box above a padding, as a panel's first
    // line is: its letters rise above the box when the box is too short.
    component FootText: Text {
        width: 300
        verticalAlignment: Text.AlignBottom
        horizontalAlignment: Text.AlignHCenter
        bottomPadding: 10
        font.pixelSize: 20
    }

    Column {
        spacing: 10

        Panel {
            FootText {
                height: 20
                text: "Foot of a short box"
            }
        }

        Panel {
            FootText {
                height: 36
                text: "Foot of a tall box"
            }
        }

        // The box clips the text itself.
        FootText {
            height: 20
            clip: true
            text: "Clipped by itself"
        }

        // Not clipped: the letters stand whole above the box.
        Item {
            width: 300
            height: 40

            FootText {
                y: 20
                height: 20
                text: "Over an unclipped box"
            }
        }

        // A row that a list scrolled half out of view: its letters lie within
        // its own box, and the list's edge cuts that box.
        Panel {
            Text {
                y: 28
                width: 300
                height: 30
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 20
                text: "Row half out of view"
            }
        }

        // The lines' box is taller than the item, but small letters without
        // ascenders or descenders sit well inside it.
        Panel {
            height: 15

            Text {
                width: 300
                height: 15
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 20
                text: "ace came ever nearer"
            }
        }

        // A line too wide for its clipping box, not wrapped: its end is cut.
        Panel {
            Text {
                width: 300
                height: 40
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 20
                text: "A line much wider than the box that holds it"
            }
        }

        // A text that fits its size to its box, at the foot of too short a
        // box: its lines are laid out at the size it took, not its largest.
        Panel {
            FootText {
                height: 20
                font.pixelSize: 40
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                text: "Fitted foot of a short box"
            }
        }
    }
}
