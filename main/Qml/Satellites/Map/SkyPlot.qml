import QtQuick
import "SkyPlot" as SkyPlot

// The sky as seen from the antenna: north up, east right, the zenith in the
// centre and the horizon on the edge of the disc.
Item {
    id: control

    required property var model
    readonly property real xCenter: rectSkyPlot.x + rectSkyPlot.width / 2
    readonly property real yCenter: rectSkyPlot.y + rectSkyPlot.height / 2
    readonly property real radius: rectSkyPlot.width / 2
    // Where the satellites stand, in the disc's coordinates: a ring's label
    // gives way to a satellite on it. Plain boxes: read by the rings' labels
    // alone, they need not be made rects, one each at every epoch.
    readonly property var satelliteSpots: satellites.spots.map(
        spot => ({ x: spot.x - rectSkyPlot.x, y: spot.y - rectSkyPlot.y, width: spot.width, height: spot.height }))

    // Drawn at any size, it asks its panel for no room: what it draws,
    // which comes and goes at every epoch, is never read for a least width.
    readonly property bool widensPanel: false

    clip: true

    Rectangle {
        id: rectSkyPlot

        width: Math.min(parent.width, parent.height)
        height: width
        anchors.centerIn: parent
        border.width: 1
        radius: width

        // Every ring's stroke, under every ring's labels: the mask ring, drawn
        // anywhere, crosses the labels of the fixed rings, and they its own.
        Item {
            id: strokes

            anchors.fill: parent
        }

        SkyPlot.PredefinedCircle {
            degrees: 60
            strokeLayer: strokes
            obstacles: control.satelliteSpots
        }

        SkyPlot.PredefinedCircle {
            degrees: 30
            strokeLayer: strokes
            obstacles: control.satelliteSpots
        }

        // The horizon is the disc's own border: its labels only.
        SkyPlot.PredefinedCircle {
            degrees: 0
            visibleCircle: false
            strokeLayer: strokes
            obstacles: control.satelliteSpots
        }

        SkyPlot.PredefinedCircle {
            id: elMask
            objectName: "elMask"

            degrees: -1
            staticCircle: false
            visibleCircle: false
            strokeLayer: strokes
            obstacles: control.satelliteSpots
        }
    }

    SkyPlot.Satellites {
        id: satellites

        model: control.model
        xCenter: control.xCenter
        yCenter: control.yCenter
        radius: control.radius
    }

    Connections {
        target: control.model ?? null
        ignoreUnknownSignals: true

        function onElevationMaskUpdated(value) {
            elMask.degrees = value
            elMask.visibleCircle = value > 0
        }
    }
}
