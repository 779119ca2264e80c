pragma ComponentBehavior: Bound
import QtQuick
import "../../Satellites" as Satellites
import "List" as List

// The Javad receiver's satellites: one row per satellite under a header per system.
Satellites.List {
    id: control

    headingsOf: section => [1, 2, 3, 4, 5, 6].map(i => String(control.model.freqAbbr(section, i)))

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
