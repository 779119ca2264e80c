// The colours of the style tree read as the pages pair them: every text
// colour drawn on a fill of the pages keeps a contrast ratio (relative
// luminance, as the accessibility guidelines define it) of at least 4.5:1,
// or 3:1 for bold text of 14 points and more.
#include "standin_fixture.h"

#include <QColor>
#include <QTest>

#include <cmath>

namespace {

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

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

// Every leaf below `node` by its dotted path: the tree's colours as the pages
// name them (`general.primary`, `disable.secondary`, ...).
void leaves(QQmlPropertyMap *node, const QString &prefix, QHash<QString, QString> &out)
{
    for (const QString &key : node->keys()) {
        const QVariant value = node->value(key);
        if (auto *child = qobject_cast<QQmlPropertyMap *>(value.value<QObject *>()))
            leaves(child, prefix + key + u'.', out);
        else
            out.insert(prefix + key, value.toString());
    }
}

// A text colour and the fill it is drawn on in the documents; a name of the
// tree, or a colour the documents write out themselves ("white", "black").
struct Pair
{
    const char *text;
    const char *fill;
    bool large; // bold and 14 points or more
    const char *where;
};

const Pair pairs[] = {
    {"general.primary", "general.secondary", false,
     "column titles on table headers, port bars, satellite section bands and title bands"},
    {"general.primary", "general.tertiary", false,
     "titles on section bars, message-set and port heads, toolbar totals, selected rows"},
    {"general.primary", "general.background", false, "titles, headers and subtitles on the page"},
    {"general.primary", "white", false, "titles in group boxes, tool tips, sky-plot ring labels"},
    {"general.primary", "disable.secondary", false, "titles on a disabled toolbar"},
    {"general.tertiary", "general.primary", true, "recent-connection headings on their band"},
    {"black", "general.secondary", false, "row texts of a selected row: choices, ports, devices, scripts"},
    {"black", "general.tertiary", false, "texts on toolbars"},
    {"black", "general.background", false, "texts on the page"},
    {"black", "disable.secondary", false, "texts on a disabled toolbar"},
    {"disable.primary", "general.background", false, "disabled texts on the page"},
    {"disable.primary", "white", false, "disabled texts in group boxes"},
    {"disable.primary", "general.tertiary", false, "disabled texts on toolbars"},
    {"disable.primary", "disable.secondary", false, "disabled texts on a disabled toolbar"},
};

} // namespace

class PaletteTest : public QObject
{
    Q_OBJECT

    QHash<QString, QString> tree;

    QColor resolve(const QString &name) const
    {
        return QColor::fromString(tree.value(name, name));
    }

private slots:
    void initTestCase()
    {
        models::Main model;
        QQmlPropertyMap *colours = fixture::node(model, QStringLiteral("style.color"));
        QVERIFY(colours);
        leaves(colours, QString(), tree);
        QVERIFY(!tree.isEmpty());
    }

    // The ratio itself, against values the guidelines' formula gives.
    void theRatioFollowsTheFormula_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << "#000000" << "#ffffff" << 21.0;
        QTest::newRow("one colour") << "#3d8bd1" << "#3d8bd1" << 1.0;
        QTest::newRow("mid grey on white") << "#777777" << "#ffffff" << 4.48;
        QTest::newRow("white on mid grey, either way round") << "#ffffff" << "#777777" << 4.48;
        QTest::newRow("light grey on white") << "#d3d3d3" << "#ffffff" << 1.5;
    }

    void theRatioFollowsTheFormula()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(contrast(QColor::fromString(a), QColor::fromString(b)) * 100) / 100, ratio);
    }

    // Every colour of the tree is a colour and takes part in a pair the
    // documents draw; a new colour of the tree needs its pairs here.
    void everyColourOfTheTreeIsPaired()
    {
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            QVERIFY2(QColor::fromString(it.value()).isValid(), qPrintable(it.key() + u' ' + it.value()));
            bool used = false;
            for (const Pair &pair : pairs)
                used = used || it.key() == QLatin1String(pair.text) || it.key() == QLatin1String(pair.fill);
            QVERIFY2(used, qPrintable(it.key()));
        }
    }

    void textReadsOnItsFill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<bool>("large");
        for (const Pair &pair : pairs)
            QTest::newRow(pair.where) << QString::fromLatin1(pair.text) << QString::fromLatin1(pair.fill) << pair.large;
    }

    void textReadsOnItsFill()
    {
        QFETCH(QString, text);
        QFETCH(QString, fill);
        QFETCH(bool, large);
        const QColor textColour = resolve(text);
        const QColor fillColour = resolve(fill);
        QVERIFY2(textColour.isValid(), qPrintable(text));
        QVERIFY2(fillColour.isValid(), qPrintable(fill));
        const double ratio = contrast(textColour, fillColour);
        const double least = large ? 3.0 : 4.5;
        QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 %2 on %3 %4: %5:1, at least %6:1")
                                                 .arg(text, textColour.name(), fill, fillColour.name())
                                                 .arg(ratio, 0, 'f', 2)
                                                 .arg(least)));
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QCoreApplication app(argc, argv);
    PaletteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palette.moc"
