import QtQuick
import "../../Components/Figures.js" as Figures

// A label of a value axis. The chart writes its figures with a decimal point
// and sets the text, font and colour of the label itself; the label shows the
// figure with the decimal mark of the interface language, also after the
// language changes while the axis stands still.
Text {
    id: control

    readonly property string decimalPoint: Figures.locale().decimalPoint

    function localise() {
        const shown = Figures.decimalText(text)
        if (shown !== text)
            text = shown
    }

    onTextChanged: localise()
    onDecimalPointChanged: localise()
}
