// How the terminal's output area draws what a device sends: text its font
// covers as it is, a character it lacks as one missing-glyph mark of that same
// font (never a glyph of another font), and in every case the area's text,
// and what is copied from it, exactly as received.
#include "qml_window_fixture.h"
#include "standin_fixture.h"

#include <models/core/Enums.h>

#include <QClipboard>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlPropertyMap>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

namespace {

bool printable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

// A character of a left-to-right script that `own` lacks and another
// installed font has: before the area kept to its own font, it was drawn
// with that other one.
char32_t elsewhereOnly(const QRawFont &own)
{
    QList<QRawFont> others;
    for (const QString &family : QFontDatabase::families()) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid() && raw.familyName() != own.familyName())
            others.append(raw);
    }
    for (char32_t c = 0x100; c < 0xFFF0; ++c) {
        if (!printable(c) || own.supportsCharacter(c) || QChar::direction(c) != QChar::DirL
            || QChar::script(c) == QChar::Script_Common)
            continue;
        for (const QRawFont &other : std::as_const(others))
            if (other.supportsCharacter(c))
                return c;
    }
    return 0;
}

} // namespace

class TerminalGlyphsTest : public QObject, QmlWindowFixture
{
    Q_OBJECT

    QQuickItem *area = nullptr;
    QQuickItem *text = nullptr;

    // The glyphs drawn for the characters [from, from + length) of the first line.
    QList<QGlyphRun> drawn(int from, int length) const
    {
        QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QTextLayout *layout = document->firstBlock().layout();
        return layout->glyphRuns(from, length);
    }

    QRawFont ownFont() const { return QRawFont::fromFont(text->property("font").value<QFont>()); }

    void show(const QString &received)
    {
        QMetaObject::invokeMethod(area, "clear");
        emit mainModel->responsedRawData(received);
        QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), received, 20000);
    }

private slots:
    void initTestCase()
    {
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", QStringLiteral("only enums"));
        QVERIFY(startWindow(this, QSize(900, 400)));
        QQmlPropertyMap *terminal = fixture::node(*mainModel, QStringLiteral("terminal"));
        QVERIFY(terminal);
        terminal->insert(QStringLiteral("active"), true);
        area = showTerminalArea(this, terminal);
        QVERIFY(area);
        text = fixture::findItem(area, QStringLiteral("textTerminal"));
        QVERIFY(text);
        QVERIFY(ownFont().isValid());
    }

    // Text the area's font covers is drawn in it, glyph for character.
    void coveredTextIsDrawnAsItIs_data()
    {
        QTest::addColumn<QString>("received");
        QTest::newRow("NMEA") << QStringLiteral("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
        QTest::newRow("Russian") << QStringLiteral("Приёмник готов: 12 спутников");
        QTest::newRow("Latin with marks") << QStringLiteral("Zürich – Ørsted ±0.5 °C");
    }

    void coveredTextIsDrawnAsItIs()
    {
        QFETCH(QString, received);
        const QRawFont own = ownFont();
        for (const QChar c : received)
            if (!own.supportsCharacter(c))
                QSKIP(qPrintable(QStringLiteral("the area's font %1 lacks U+%2").arg(own.familyName()).arg(c.unicode(), 4, 16, QLatin1Char('0'))));
        show(received);
        const QList<QGlyphRun> runs = drawn(0, int(received.size()));
        int glyphs = 0;
        for (const QGlyphRun &run : runs) {
            QCOMPARE(run.rawFont().familyName(), own.familyName());
            QVERIFY(!run.glyphIndexes().contains(0));
            glyphs += int(run.glyphIndexes().size());
        }
        QCOMPARE(glyphs, int(received.size()));
    }

    // A character the area's font lacks is one missing-glyph mark of that
    // font, whether another font has it or none does; the text around it is
    // drawn as before, and the area keeps the character itself.
    void uncoveredCharacterIsOneMarkOfTheOwnFont_data()
    {
        QTest::addColumn<QString>("character");
        const char32_t elsewhere = elsewhereOnly(ownFont());
        if (elsewhere)
            QTest::newRow("in another installed font") << QString::fromUcs4(&elsewhere, 1);
        const char32_t nowhere = 0x10FFFD; // a private-use character no font here has
        QTest::newRow("in no font") << QString::fromUcs4(&nowhere, 1);
        const char32_t chinese = 0x4E2D;
        if (!ownFont().supportsCharacter(chinese))
            QTest::newRow("Chinese") << QString::fromUcs4(&chinese, 1);
    }

    void uncoveredCharacterIsOneMarkOfTheOwnFont()
    {
        QFETCH(QString, character);
        const QRawFont own = ownFont();
        const QString received = QStringLiteral("$GPTXT,") + character + QStringLiteral(",OK");
        show(received);
        const QList<QGlyphRun> runs = drawn(7, int(character.size()));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().rawFont().familyName(), own.familyName());
        QCOMPARE(runs.first().glyphIndexes(), QList<quint32>{0});
        for (const QGlyphRun &run : drawn(0, 7) + drawn(7 + int(character.size()), 3)) {
            QCOMPARE(run.rawFont().familyName(), own.familyName());
            QVERIFY(!run.glyphIndexes().contains(0));
        }
    }

    // The area only ever shows what came: it keeps no history of its inserts
    // and removals, which on a fast link would grow without end.
    void keepsNoUndoHistory()
    {
        show(QStringLiteral("$GPGGA,first\n"));
        emit mainModel->responsedRawData(QStringLiteral("$GPGGA,second\n"));
        QTRY_VERIFY_WITH_TIMEOUT(text->property("text").toString().contains(QStringLiteral("second")), 20000);
        QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QCOMPARE(document->availableUndoSteps(), 0);
        QVERIFY(!text->property("canUndo").toBool());
    }

    // Copying gives the characters as received, the undrawn ones included.
    void copyGivesTheTextAsReceived()
    {
        const char32_t nowhere[] = {0x10FFFD, 0x4E2D, 0x0627};
        const QString received = QStringLiteral("$GNRMC,A,") + QString::fromUcs4(nowhere, 3) + QStringLiteral(" \uFFFD end");
        show(received);
        QMetaObject::invokeMethod(text, "selectAll");
        QMetaObject::invokeMethod(text, "copy");
        QCOMPARE(QGuiApplication::clipboard()->text(), received);
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    TerminalGlyphsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminalGlyphs.moc"
