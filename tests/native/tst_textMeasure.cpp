// A text is measured where Qt breaks its lines: the runs the measure finds
// are the lines a text item would make of it in a box too narrow for any two
// of them, and the rooms it tells are the least boxes that show it so.
#include <TextMeasure.h>

#include <QFont>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

namespace {

// The lines Qt lays `text` out in, wrapping between words, at `width`.
// A line end stands for a line separator, as a text item takes it.
QString asDrawn(QString text)
{
    return text.replace(u'\n', QChar::LineSeparator);
}

QList<QTextLine> linesAt(QTextLayout &layout, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << line;
    }
    layout.endLayout();
    return lines;
}

QStringList lineTexts(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(asDrawn(text), font);
    QStringList texts;
    for (const QTextLine &line : linesAt(layout, width))
        texts << asDrawn(text).mid(line.textStart(), line.textLength()).trimmed();
    return texts;
}

// Whether every line of `text` laid out at `width` fits it.
bool fits(const QString &text, const QFont &font, qreal width, int lines)
{
    QTextLayout layout(asDrawn(text), font);
    const QList<QTextLine> laid = linesAt(layout, width);
    return laid.size() <= lines
           && std::all_of(laid.cbegin(), laid.cend(), [&](const QTextLine &line) { return line.naturalTextWidth() <= width; });
}

} // namespace

class TextMeasureTest : public QObject
{
    Q_OBJECT

    const QFont font = [] {
        QFont font;
        font.setPointSize(11);
        return font;
    }();

private slots:
    void runsAreWhereQtBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("plain spaces") << "Single selection  for modes " << QStringList{"Single", "selection", "for", "modes"};
        QTest::newRow("after hyphens") << "vr-sim-fw-2.1.0.bin" << QStringList{"vr-", "sim-", "fw-2.1.0.bin"};
        QTest::newRow("a figure grouped by no-break spaces")
            << "2\u00a0147\u00a0483\u00a0648 bytes" << QStringList{"2\u00a0147\u00a0483\u00a0648", "bytes"};
        QTest::newRow("a narrow no-break space") << "10\u202f000 m" << QStringList{"10\u202f000", "m"};
        QTest::newRow("a path") << "/dev/ttyUSB0" << QStringList{"/", "dev/", "ttyUSB0"};
        QTest::newRow("a date and a time") << "2026-12-15 08:02" << QStringList{"2026-12-15", "08:02"};
        QTest::newRow("a line end") << "Free\nMemory" << QStringList{"Free", "Memory"};
        QTest::newRow("one word") << "Latitude" << QStringList{"Latitude"};
        QTest::newRow("one Cyrillic word with figures") << "Порт2" << QStringList{"Порт2"};
        QTest::newRow("ideographs, each a run") << "日本語" << QStringList{"日", "本", "語"};
        QTest::newRow("nothing") << "" << QStringList{};
    }

    void runsAreWhereQtBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QCOMPARE(TextMeasure::runs(font, text), runs);
        // Set in a box narrower than any of them, a text item makes a line of each.
        QCOMPARE(lineTexts(text, font, 1), runs.isEmpty() ? QStringList{QString()} : runs);
    }

    void roomsAreTheLeastThatShowIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "Antenna Reference Point Position (ARP)";
        QTest::newRow("hyphens") << "vr-sim-fw-2.1.0.bin";
        QTest::newRow("grouped figure") << "2\u00a0147\u00a0483\u00a0648 bytes";
        QTest::newRow("one word") << "Latitude";
        QTest::newRow("a line end") << "Free Memory\nof the receiver";
    }

    // A box as wide as a room shows the text so, and one two pixels narrower
    // (the allowance for rounding is one) does not.
    void roomsAreTheLeastThatShowIt()
    {
        QFETCH(QString, text);
        TextMeasure measure;
        const qreal run = measure.widestRun(font, text);
        QVERIFY(fits(text, font, run, 1000));
        QVERIFY(!fits(text, font, run - 2, 1000));
        const qreal two = measure.twoLines(font, text);
        QVERIFY(fits(text, font, two, 2));
        QVERIFY(!fits(text, font, two - 2, 2));
        if (!text.contains(u'\n')) {
            const qreal whole = measure.whole(font, text);
            QVERIFY(fits(text, font, whole, 1));
            QVERIFY(!fits(text, font, whole - 2, 1));
            QVERIFY(two <= whole);
        }
        QVERIFY(run <= two);
        // Laid out in lines as wide as a room, its widest line is no wider,
        // and in lines as wide as its widest run, it is that run.
        QVERIFY(measure.widestLine(font, text, two) <= two);
        QVERIFY(measure.widestLine(font, text, run) > run - 2);
        QVERIFY(measure.widestLine(font, text, run) <= run);
    }

    void nothingTakesNoRoom()
    {
        TextMeasure measure;
        QCOMPARE(measure.advance(font, QString()), 0.0);
        QCOMPARE(measure.whole(font, QString()), 0.0);
        QCOMPARE(measure.widestRun(font, QString()), 0.0);
        QCOMPARE(measure.twoLines(font, QString()), 0.0);
        QCOMPARE(measure.widestLine(font, QString(), 100), 0.0);
        QCOMPARE(measure.widestRun(font, QStringLiteral("   ")), 0.0);
    }

    // Each font is measured in itself, also when the same text was measured
    // in another first and both are kept.
    void keptPerFont()
    {
        TextMeasure measure;
        QFont larger = font;
        larger.setPointSize(20);
        QFont bold = font;
        bold.setBold(true);
        const QString text = QStringLiteral("Wide words");
        for (const QFont &f : {font, larger, bold, font}) {
            QCOMPARE(measure.advance(f, text), QFontMetricsF(f).horizontalAdvance(text));
            QCOMPARE(measure.lineHeight(f), QFontMetricsF(f).lineSpacing());
        }
        QVERIFY(measure.advance(larger, text) > measure.advance(font, text));
        QVERIFY(measure.advance(bold, text) > measure.advance(font, text));
    }

    // Past the texts it keeps per font, it forgets them and measures anew.
    void forgetsWhatItKeeps()
    {
        TextMeasure measure;
        const qreal first = measure.widestRun(font, QStringLiteral("first words"));
        for (int i = 0; i <= TextMeasure::kept; ++i)
            measure.advance(font, QString::number(i));
        QCOMPARE(measure.widestRun(font, QStringLiteral("first words")), first);
    }

    void resizedKeepsTheRest()
    {
        TextMeasure measure;
        QFont italic = font;
        italic.setItalic(true);
        italic.setBold(true);
        italic.setCapitalization(QFont::AllUppercase);
        const QFont small = measure.resized(italic, 8);
        QCOMPARE(small.pointSizeF(), 8.0);
        QVERIFY(small.italic());
        QVERIFY(small.bold());
        QCOMPARE(small.capitalization(), QFont::AllUppercase);
        QCOMPARE(small.family(), italic.family());
    }
};

QTEST_MAIN(TextMeasureTest)
#include "tst_textMeasure.moc"
