pragma ComponentBehavior: Bound
import QtQuick
import "../../Satellites" as Satellites
import "List" as List

// The Sino receiver's satellites: per system a header with its five signals,
// per satellite its ID, elevation, azimuth and five signal-to-noise values.
Satellites.List {
    id: control

    headingsOf: section => [1, 2, 3, 4, 5].map(i => String(control.model.freqAbbr(section, i)))
    // Its headings are titles of the label's size, which do not shrink.
    headingsFixed: true

    listDelegate: Component {
        List.Delegate {
            width: control.widthList
            height: control.heightCell
            widthCell: control.widthCell
        }
    }

    listSectionDelegate: Component {
        List.SectionDelegate {
            width: control.widthList
            height: control.heightCell
            widthCell: control.widthCell
            model: control.model
        }
    }
}
