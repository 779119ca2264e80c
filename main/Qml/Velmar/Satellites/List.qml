pragma ComponentBehavior: Bound
import QtQuick
import "../../Satellites" as Satellites
import "List" as List

// The Velmar receiver's satellites by system: icon, identifier, elevation,
// azimuth, status and six signal levels per row.
Satellites.List {
    id: control

    headingsOf: section => [0, 1, 2, 3, 4, 5].map(i => String(control.model.snrAbbr(section, i)))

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

    // The list goes with its page: what it showed is of no further use.
    Component.onDestruction: model.clear()
}
