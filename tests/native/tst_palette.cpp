// The stand-in's colours read where the documents draw them. Each row of the
// table is a text colour on a fill as the documents pair them, at the size
// they draw it; the row names those documents and the expressions by which
// they take the two colours, and the test finds them there, so the table
// follows the documents and not the other way round. A pair keeps a contrast
// ratio (relative luminance, as the accessibility guidelines define it) of
// 4.5:1, or 3:1 for large text: bold from 14 points, any weight from 18.
#include "standin_fixture.h"
#include "test_paths.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Turns one sRGB channel, from 0 to 1, into linear light: a straight line near black, a power
// curve above 0.04045. For the grey #777777 the channel is 119 / 255 = 0.467, which gives about
// 0.184.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part: a colour
// counts as opaque.
double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every leaf below `node` by its dotted path (`general.primary`, `text.label`).
void leaves(QQmlPropertyMap *node, const QString &prefix, QHash<QString, QString> &out)
{
    for (const QString &key : node->keys()) {
        const QVariant value = node->value(key);
        // A value that holds no object yields a null pointer, which qobject_cast hands on as null,
        // so plain values take the else branch. In the node `general` the prefix is `general.`,
        // and its key `primary` is stored as `general.primary`.
        if (auto *child = qobject_cast<QQmlPropertyMap *>(value.value<QObject *>()))
            leaves(child, prefix + key + u'.', out);
        else
            out.insert(prefix + key, value.toString());
    }
}

// A document under main/Qml and the expressions in it that take the pair's
// colours, its size or its weight, written as the document writes them.
struct Drawn
{
    // Relative to main/Qml and with forward slashes: it is appended to that folder to open the
    // document, and compared with the relative paths of the white text search.
    QString file;
    // Each one is looked for as a plain piece of the document's text, so quotes, colons and letter
    // case have to agree; only the amount of white space is free.
    QStringList expressions;
};

// A text colour on a fill: a leaf of the style's colour tree or a colour the
// documents write out themselves ("white", "black", "red"). The point size is
// the label size plus `shift`.
struct Pair
{
    // Both names are looked up in the colour tree first and taken as a written colour only if the
    // tree has no such path.
    QString text;
    QString fill;
    // May be negative. Together with `bold` it decides whether the pair has to reach 3:1 or 4.5:1.
    int shift;
    bool bold;
    // Goes into the name of the test row only; nothing is checked against it.
    QString what;
    // Must not be empty: a row without documents fails, as nothing would tie it to what is drawn.
    QList<Drawn> documents;
};

// The page itself: the windows hand the style's background to every pane.
const Drawn page{QStringLiteral("MainWindow.qml"),
                 {QStringLiteral("Material.background: modelStyle.color.general.background")}};
// A plain text: black while enabled, the disabled colour while not.
const Drawn plainText{QStringLiteral("Components/Text.qml"),
                      {QStringLiteral("color: enabled ? styleColor : modelStyle.color.disable.primary")}};
const Drawn selectable{QStringLiteral("Components/Text/Selectable.qml"),
                       {QStringLiteral("fontShift: selected ? 2 : 0"), QStringLiteral("font.bold: selected"),
                        QStringLiteral("color: selected ? \"white\" : \"black\"")}};
// In the rows with white text this entry vouches for the bold weight; the white itself is found in
// another document of the row, such as `textColor: "white"`.
const Drawn titleText{QStringLiteral("Components/Text/Title.qml"),
                      {QStringLiteral("font.bold: true"), QStringLiteral("color: modelStyle.color.general.primary")}};

// Builds the whole table anew at each call, always in the same order. textReadsOnItsFill relies on
// that order, as it fetches its documents by the row's index. The same two colours come back with
// other shifts or weights because these can change the ratio asked for: general.primary on
// general.secondary is listed from -1 to 2.
QList<Pair> pairs()
{
    return {
        {"white", "general.tertiary", 4, true, "section title bars",
         {{"Components/ExpandedList/Title.qml", {"color: modelStyle.color.general.tertiary", "color: \"white\""}},
          {"Components/Title.qml", {"fontShift: 4", "font.bold: true"}}}},
        {"white", "general.tertiary", 4, true, "totals on the file-list toolbars",
         {{"Velmar/Files/ListPanel/Toolbar.qml", {"color: modelStyle.color.general.tertiary"}},
          {"Velmar/Files/ListPanel/Toolbar/Total.qml", {"color: \"white\"", "font.bold: true", "fontShift: 4"}},
          {"Javad/Logfiles/ListPanel/Toolbar.qml", {"color: modelStyle.color.general.tertiary"}},
          {"Javad/Logfiles/ListPanel/Toolbar/Total.qml", {"color: \"white\"", "font.bold: true", "fontShift: 4"}}}},
        {"white", "general.tertiary", 2, true, "selected rows of the file and option lists",
         {selectable,
          {"Velmar/Files/ListPanel/List.qml", {"colorSelected: modelStyle.color.general.tertiary", "android ? 1 : 2"}},
          {"Javad/Logfiles/ListPanel/List.qml",
           {"colorSelected: modelStyle.color.general.tertiary", "control.android ? 1 : 2"}},
          {"Javad/Menu/Oaf/List.qml", {"colorSelected: modelStyle.color.general.tertiary"}}}},
        {"white", "general.tertiary", 1, true, "selected file rows on Android; NTRIP source-table head",
         {selectable,
          {"Velmar/Files/ListPanel/List.qml", {"android ? 1 : 2"}},
          {"Javad/Logfiles/ListPanel/List.qml", {"control.android ? 1 : 2"}},
          {"Javad/ReceiverParams/Communication/Client/Ntrip/SourceTable/List.qml",
           {"textColor: \"white\"", "color: control.modelStyle.color.general.tertiary", "fontShift: 1"}},
          titleText}},
        {"white", "general.tertiary", 0, true, "message-set, port and message-logging heads",
         {{"Components/MessageSet/Header.qml",
           {"color: mainModel.collection.style.color.general.tertiary", "color: \"white\""}},
          {"Velmar/ReceiverParams/Ports/Header.qml",
           {"colorText: \"white\"", "color: modelStyle.color.general.tertiary"}},
          {"Sino/Messages/Logging/Header.qml", {"colorTitle: \"white\"", "color: modelStyle.color.general.tertiary"}},
          titleText}},
        {"general.secondary", "general.tertiary", 1, true, "profile name on the Sino profile toolbar",
         {{"Sino/Messages/Components/Profile/Toolbar.qml",
           {"color: modelStyle.color.general.tertiary", "color: control.modelStyle.color.general.secondary",
            "font.bold: true", "fontShift: 1"}}}},
        {"general.tertiary", "general.background", 2, true, "subtitles; recent-connection headings",
         {page,
          {"Components/Text/Subtitle.qml",
           {"fontShift: 2", "font.bold: true", "color: modelStyle.color.general.tertiary"}},
          {"Connection/Recent/List.qml",
           {"colorSection: modelColorGeneral.tertiary", "fontShift: 2", "color: control.colorSection"}}}},
        {"general.tertiary", "general.background", 10, true, "the NTRIP source table's waiting title",
         {page,
          {"Javad/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml",
           {"fontShift: 10", "color: control.modelColor.general.tertiary"}}}},
        {"general.primary", "general.secondary", 0, true,
         "section bands, data-link, port and parameter-list heads",
         {{"Components/SectionDelegate.qml",
           {"color: modelColorGeneral.secondary", "font.bold: true", "color: control.modelColorGeneral.primary"}},
          {"Javad/ReceiverParams/DataLink/Header.qml",
           {"color: mainModel.collection.style.color.general.secondary",
            "color: mainModel.collection.style.color.general.primary"}},
          {"Velmar/ReceiverParams/Ports.qml", {"colorTitle: modelStyle.color.general.secondary"}},
          {"Velmar/ReceiverParams/Parameters/List.qml", {"color: control.modelStyle.color.general.secondary"}},
          titleText}},
        {"general.primary", "general.secondary", -1, true, "column heads of the option table",
         {{"Javad/Menu/Oaf/Header.qml", {"color: modelStyle.color.general.secondary"}},
          {"Javad/Menu/Oaf/Header/Cell.qml", {"Text.ColumnTitle {", "fontShift: -1"}},
          titleText}},
        {"general.primary", "general.secondary", 1, true, "head of the current recordings",
         {{"Velmar/Files/Current/Header.qml",
           {"colorFont: modelStyle.color.general.primary", "color: modelStyle.color.general.secondary",
            "fontShift: 1", "font.bold: true"}}}},
        {"general.primary", "general.secondary", 2, true, "file-list heads; pending modem changes head",
         {{"Velmar/Files/ListPanel/Header.qml", {"color: modelStyle.color.general.secondary"}},
          {"Velmar/Files/ListPanel/Header/Cell.qml",
           {"fontShift: 2", "font.bold: true", "color: modelStyle.color.general.primary"}},
          {"Javad/Logfiles/ListPanel/Header.qml", {"color: modelStyle.color.general.secondary"}},
          {"Javad/Logfiles/ListPanel/Header/Cell.qml",
           {"fontShift: 2", "font.bold: true", "color: control.modelStyle.color.general.primary"}},
          {"VelmarModem/Changes.qml",
           {"color: control.modelColorGeneral.secondary", "color: control.modelColorGeneral.primary"}}}},
        {"black", "general.secondary", -2, false, "texts of the marked row: choices, ports, devices, scripts",
         {plainText,
          {"Components/Enum/List.qml", {"colorRowSelection: modelStyle.color.general.secondary"}},
          {"Connection/SerialPort/Port/List.qml",
           {"colorRowSelection: modelStyle.color.general.secondary", "fontShift: -2"}},
          {"Connection/Bluetooth.qml", {"colorSelectedItem: modelStyle.color.general.secondary"}},
          {"Terminal/Scripts/Files.qml", {"list.modelStyle.color.general.secondary"}},
          {"Connection/Recent/List.qml", {"colorCell: modelColorGeneral.secondary"}},
          {"Javad/ReceiverParams/Communication/Client/Ntrip/SourceTable/List.qml",
           {"control.modelStyle.color.general.secondary"}},
          {"Sino/Messages/Components/Profile/OpenFilePage.qml",
           {"colorSelected: modelStyle.color.general.secondary"}}}},
        {"general.primary", "general.background", 0, true, "titles and heads on the page; tab labels",
         {page, titleText,
          {"Components/Title.qml", {"color: modelStyle.color.general.primary"}},
          {"Components/Text/Header.qml", {"font.bold: true", "color: modelStyle.color.general.primary"}},
          {"Components/TabBar.qml", {"Material.accent: mainModel.collection.style.color.general.primary"}}}},
        {"general.primary", "white", 0, false, "tool tips on their white plate",
         {{"Components/Text/ToolTip.qml", {"color: mainModel.collection.style.color.general.primary"}}}},
        {"general.primary", "white", 2, true, "sky-plot ring labels on the plot's white face",
         {{"Satellites/Map/SkyPlot/Text.qml",
           {"font.pointSize: 14", "font.bold: true", "color: mainModel.collection.style.color.general.primary"}}}},
        {"black", "general.background", 0, false, "texts on the page", {page, plainText}},
        {"disable.primary", "general.background", 0, false, "disabled texts on the page",
         {page, plainText,
          {"Components/Enum/Cell.qml", {"control.modelColor.disable.primary"}}}},
        // The button's own drawing is ours to choose; it carries the labels its
        // users put in as well as its own.
        {"general.primary", "general.secondary", 0, false, "button labels",
         {{"Components/Button.qml",
           {"color: control.enabled ? control.modelColor.general.primary",
            "color: control.enabled ? control.modelColor.general.secondary"}}}},
        {"black", "general.secondary", 4, false, "the connect buttons' labels",
         {{"Components/Button.qml", {"color: control.enabled ? control.modelColor.general.secondary"}},
          {"Connection/New/ConnectButton.qml", {"contentItem: Components.Text", "font.pointSize: 16"}},
          {"Connection/Recent/ConnectButton.qml", {"contentItem: Components.Text", "font.pointSize: 16"}}}},
        {"red", "general.secondary", 4, true, "\"Stop record\" on the recording button",
         {{"Components/Button.qml", {"color: control.enabled ? control.modelColor.general.secondary"}},
          {"Javad/Logfiles/ControlPanel.qml", {"fontShift: 4", "color: button.recording ? \"red\""}}}},
        {"disable.primary", "disable.secondary", 0, false, "labels of disabled buttons",
         {{"Components/Button.qml",
           {": control.modelColor.disable.primary", ": control.modelColor.disable.secondary"}}}},
    };
}

// The text with every run of white space as one space, so that line breaks
// and indentation do not matter to the search.
QString flattened(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Works on a copy, since replace() changes the string it is called on. White space at either
    // end shrinks to one space but is not removed, so an expression should not begin or end with
    // any.
    return QString(text).replace(space, QStringLiteral(" "));
}

QString documentText(const QString &file)
{
    // The slash after Qml belongs to the argument because the file name is appended as it is.
    QFile f(paths::sourceDir(QStringLiteral("/main/Qml/")) + file);
    // A document that cannot be opened gives an empty text, which the caller reports as missing.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return flattened(QString::fromUtf8(f.readAll()));
}

} // namespace

// Checks the style's colours against the table of pairs. initTestCase reads the colour tree and
// the label size from the model once, and the tests then work from those two members. One test
// asks that no colour of the tree is left out of the table, one that no document with white text
// is, and textReadsOnItsFill checks each row against both its documents and its ratio.
class PaletteTest : public QObject
{
    Q_OBJECT

    QHash<QString, QString> colours;
    // The label's point size, to which a row's shift is added. It stays 0 until initTestCase has
    // read it.
    int label = 0;

    // A path of the tree gives the colour stored there; any other name is passed on as it stands,
    // which is how "white" or "red" resolve. A misspelt path ends up there too and gives an
    // invalid colour, so callers check isValid().
    QColor resolve(const QString &name) const
    {
        return QColor::fromString(colours.value(name, name));
    }

private slots:
    void initTestCase()
    {
        // The model lives only for this function. That is enough, as leaves() stores the colours
        // as strings and the label size is a plain number.
        models::Main model;
        QQmlPropertyMap *colourTree = fixture::node(model, QStringLiteral("style.color"));
        // A check that fails here leaves the function at once, and Qt Test then runs none of the
        // tests, so they never see an empty tree or a label of 0.
        QVERIFY(colourTree);
        leaves(colourTree, QString(), colours);
        QVERIFY(!colours.isEmpty());
        QQmlPropertyMap *text = fixture::node(model, QStringLiteral("style.size.text"));
        QVERIFY(text);
        label = text->value(QStringLiteral("label")).toInt();
        QVERIFY(label > 0);
    }

    // The ratio itself, against values the guidelines' formula gives.
    void theRatioFollowsTheFormula_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << "#000000" << "#ffffff" << 21.0;
        QTest::newRow("one colour") << "#3d8bd1" << "#3d8bd1" << 1.0;
        // Worked through: 1.05 / (0.184 + 0.05) is about 4.48, just short of the 4.5 that small
        // text needs.
        QTest::newRow("mid grey on white") << "#777777" << "#ffffff" << 4.48;
        QTest::newRow("white on mid grey, either way round") << "#ffffff" << "#777777" << 4.48;
        QTest::newRow("light grey on white") << "#d3d3d3" << "#ffffff" << 1.5;
    }

    void theRatioFollowsTheFormula()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, ratio);
        // The expected values have two decimals, so the result is rounded to two as well: 4.478
        // becomes 448 / 100 = 4.48.
        QCOMPARE(std::round(contrast(QColor::fromString(a), QColor::fromString(b)) * 100) / 100, ratio);
    }

    // Every colour of the tree is a colour and takes part in a pair of the
    // table; a new colour of the tree needs the pairs the documents draw it in.
    void everyColourOfTheTreeIsPaired()
    {
        const QList<Pair> table = pairs();
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            QVERIFY2(QColor::fromString(it.value()).isValid(), qPrintable(it.key() + u' ' + it.value()));
            // Either side of a pair will do, since some colours serve only as fills:
            // disable.secondary is never a text colour in the table.
            const bool used = std::any_of(table.cbegin(), table.cend(), [&](const Pair &pair) {
                return pair.text == it.key() || pair.fill == it.key();
            });
            QVERIFY2(used, qPrintable(it.key()));
        }
    }

    // Every document that draws a text in white is in the table: white reads
    // only on the fills that the table checks it against.
    void everyWhiteTextIsInTheTable()
    {
        // A set, because one document can stand in several rows, as Components/Text/Selectable.qml
        // does.
        QSet<QString> listed;
        for (const Pair &pair : pairs())
            if (pair.text == QLatin1String("white"))
                for (const Drawn &drawn : pair.documents)
                    listed.insert(drawn.file);
        const QDir root(paths::sourceDir(QStringLiteral("/main/Qml")));
        QVERIFY(root.exists());
        // Matches any property whose name contains color or colour and whose line goes on to
        // "white", so `colorText: "white"` and `color: selected ? "white" : "black"` both count.
        // The dot stops at a line end, which is why the raw text is searched here: in a flattened
        // document one colour would reach as far as any later "white".
        static const QRegularExpression white(QStringLiteral("[cC]olou?r\\w*: .*\"white\""));
        int found = 0;
        QDirIterator it(root.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = root.relativeFilePath(it.next());
            QFile f(it.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            if (!white.match(QString::fromUtf8(f.readAll())).hasMatch())
                continue;
            ++found;
            // This works in one direction only: a listed document without white of its own, such
            // as Components/Text/Title.qml, is no failure.
            QVERIFY2(listed.contains(file), qPrintable(file + QStringLiteral(" draws white text on a fill the table does not name")));
        }
        // Without this, a folder with no documents or a pattern that matches nothing would pass
        // with nothing checked.
        QVERIFY(found > 0);
    }

    void textReadsOnItsFill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("bold");
        // The index of the row in pairs(), by which the test gets the documents that are not among
        // the columns.
        QTest::addColumn<int>("row");
        const QList<Pair> table = pairs();
        for (int row = 0; row < table.size(); ++row) {
            const Pair &pair = table.at(row);
            // The plus sign is added by hand, as a negative number brings its own sign: a name
            // reads `white on general.tertiary, +4: section title bars`.
            QTest::newRow(qPrintable(QStringLiteral("%1 on %2, %3%4: %5")
                                         .arg(pair.text, pair.fill)
                                         .arg(pair.shift >= 0 ? QStringLiteral("+") : QString())
                                         .arg(pair.shift)
                                         .arg(pair.what)))
                << pair.text << pair.fill << pair.shift << pair.bold << row;
        }
    }

    void textReadsOnItsFill()
    {
        QFETCH(QString, text);
        QFETCH(QString, fill);
        QFETCH(int, shift);
        QFETCH(bool, bold);
        QFETCH(int, row);
        const QList<Drawn> documents = pairs().at(row).documents;

        // The documents still draw the pair as the row says.
        QVERIFY(!documents.isEmpty());
        // Done before the colours are compared, so that a row the documents no longer follow fails
        // instead of passing on a pair nobody draws.
        for (const Drawn &drawn : documents) {
            const QString source = documentText(drawn.file);
            QVERIFY2(!source.isEmpty(), qPrintable(drawn.file + QStringLiteral(" is missing")));
            // Both sides are flattened, so an expression broken over two lines in the document is
            // still found.
            for (const QString &expression : drawn.expressions)
                QVERIFY2(source.contains(flattened(expression)),
                         qPrintable(drawn.file + QStringLiteral(" no longer has: ") + expression));
        }

        const QColor textColour = resolve(text);
        const QColor fillColour = resolve(fill);
        QVERIFY2(textColour.isValid(), qPrintable(text));
        QVERIFY2(fillColour.isValid(), qPrintable(fill));
        const int points = label + shift;
        // With a label of 12 points, say, a bold text with shift 2 has 14 and counts as large, a
        // bold one with shift 1 has 13 and does not, and a regular one with shift 4 has 16 and
        // does not either.
        const bool large = points >= 18 || (bold && points >= 14);
        const double least = large ? 3.0 : 4.5;
        const double ratio = contrast(textColour, fillColour);
        // The comparison uses the full ratio while the message shows two decimals, so a ratio of
        // 4.498 fails although it is printed as 4.50.
        QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 %2 on %3 %4 at %5 pt: %6:1, at least %7:1")
                                                 .arg(text, textColour.name(), fill, fillColour.name())
                                                 .arg(points)
                                                 .arg(ratio, 0, 'f', 2)
                                                 .arg(least)));
    }
};

// Written out instead of using a Qt Test macro so that isolate() runs before the application
// object and before the model that initTestCase creates. QColor is a plain value type, so a core
// application is enough. The number of failed tests becomes the exit code.
int main(int argc, char **argv)
{
    fixture::isolate();
    QCoreApplication app(argc, argv);
    PaletteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palette.moc"
