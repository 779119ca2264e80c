// What a device sends reaches the terminal's output area whole and in order,
// however much more of it comes than the area takes in one frame: the rest
// waits for the next frames, nothing is lost or doubled, and once more has
// come than the area keeps, it holds the newest text as received.
#include "qml_window_fixture.h"
#include "standin_fixture.h"

#include <models/core/Enums.h>

#include <QQmlComponent>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>

namespace {

// Every line end shows as one: CR LF, CR and LF alike.
QString shownLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QByteArray nmeaLines(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00,line " + QByteArray::number(i)
            + "*4A\r\n";
    return out;
}

} // namespace

class TerminalFeedTest : public QObject, QmlWindowFixture
{
    Q_OBJECT

    QQmlPropertyMap *terminal = nullptr;
    QQuickItem *area = nullptr;
    QQuickItem *text = nullptr;
    QObject *feed = nullptr;

    // The characters the area holds, paragraph ends as line ends: the text
    // property would give a no-break space as a space.
    QString shown() const
    {
        QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        return document->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }

private slots:
    void initTestCase()
    {
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", QStringLiteral("only enums"));
        QVERIFY(startWindow(this, QSize(900, 400)));
        // The streams below are no family's device: in terminal mode the
        // link stays the terminal's however long its data takes to come,
        // where a link that has not made itself known in a few seconds is
        // dropped.
        fixture::setTerminalMode(*mainModel, true);
        terminal = fixture::node(*mainModel, QStringLiteral("terminal"));
        QVERIFY(terminal);
        terminal->insert(QStringLiteral("active"), true);
        area = showTerminalArea(this, terminal);
        QVERIFY(area);
        text = fixture::findItem(area, QStringLiteral("textTerminal"));
        QVERIFY(text);
        for (QObject *child : area->findChildren<QObject *>())
            if (qstrcmp(child->metaObject()->className(), "TerminalFeed") == 0)
                feed = child;
        QVERIFY(feed);
    }

    // The bytes come from the device in pieces of `piece` bytes, decoded by
    // the model; the area keeps at most `bufferSize` characters.
    void everythingReceivedAppearsInOrder_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("bufferSize");

        const QByteArray lines = nmeaLines(1500); // about 120,000 characters
        QTest::newRow("plain lines, many frames' worth") << lines << 4096 << 1000000;
        QTest::newRow("plain lines in one piece") << lines << int(lines.size()) << 1000000;
        QTest::newRow("line ends split from their CR") << nmeaLines(300) << 7 << 1000000;

        // "Приём 😀" and a CJK character, their bytes cut apart by the pieces.
        QByteArray multibyte;
        for (int i = 0; i < 4000; ++i)
            multibyte += "$GPTXT,01,01,02,\xD0\x9F\xD1\x80\xD0\xB8\xD1\x91\xD0\xBC \xF0\x9F\x98\x80 \xE4\xB8\xAD," + QByteArray::number(i) + "\r\n";
        QTest::newRow("multibyte characters split across pieces") << multibyte << 4093 << 1000000;

        QByteArray garbage = fixture::pattern(200000);
        QTest::newRow("binary garbage") << garbage << 4096 << 1000000;

        QByteArray mixed;
        for (int i = 0; i < 40; ++i)
            mixed += nmeaLines(20) + fixture::pattern(600 + i);
        QTest::newRow("NMEA and garbage, more than the buffer") << mixed << 4096 << 50000;
        QTest::newRow("a burst far larger than the buffer") << nmeaLines(6000) << 65536 << 100000;
        QTest::newRow("a burst larger than a small buffer") << nmeaLines(200) << 512 << 1000;
    }

    void everythingReceivedAppearsInOrder()
    {
        QFETCH(QByteArray, received);
        QFETCH(int, piece);
        QFETCH(int, bufferSize);

        QQmlPropertyMap *config = terminal->value(QStringLiteral("config")).value<QQmlPropertyMap *>();
        QVERIFY(config);
        config->insert(QStringLiteral("bufferSize"), bufferSize);
        QTRY_COMPARE(text->property("bufferSize").toInt(), bufferSize);
        QMetaObject::invokeMethod(area, "clear");
        QCOMPARE(shown(), QString());

        QSignalSpy appended(feed, SIGNAL(appended(bool)));
        qsizetype bytes = 0;
        // Counting ends with this row however it ends, and so does the link.
        QObject row;
        connect(mainModel, &models::Main::bytesReceived, &row, [&bytes](const QByteArray &b) { bytes += b.size(); });
        const auto closing = qScopeGuard([this] { mainModel->closeCurrentPort(); });
        mainModel->openLink([received, piece] { return new fixture::StreamLink(received, piece); },
                            QStringLiteral("stream"));
        // Decoded as the model decodes a stream: a sequence cut at the end waits for its rest.
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString decoded;
        for (qsizetype at = 0; at < received.size(); at += piece)
            decoded += decoder.decode(QByteArrayView(received).sliced(at, std::min<qsizetype>(piece, received.size() - at)));
        const QString expected = shownLines(decoded);
        QTRY_COMPARE_WITH_TIMEOUT(bytes, received.size(), fixture::patienceMs);
        if (expected.size() <= bufferSize)
            QTRY_COMPARE_WITH_TIMEOUT(shown().size(), expected.size(), fixture::patienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!feed->property("waiting").toBool(), fixture::patienceMs);

        const QString kept = shown();
        if (expected.size() <= bufferSize) {
            QCOMPARE(kept.size(), expected.size());
            QCOMPARE(kept, expected);
        } else {
            // The oldest text went, at most up to the end of the line it cut into.
            QVERIFY2(expected.endsWith(kept), qPrintable(kept.left(200)));
            QVERIFY(kept.size() <= bufferSize);
            QVERIFY(kept.size() >= bufferSize - 2049);
        }
        // Far more than a frame takes in goes in over several frames; a short
        // row may arrive and go in between two frames on a slow machine.
        if (expected.size() > 100000)
            QVERIFY2(appended.size() > 1, "everything went in at once");
    }

    // A run without a line end is broken for the layout's sake, never inside
    // a character: a character of two UTF-16 units stays whole, and nothing
    // but the breaks is added.
    void longRunsKeepTheirCharacters_data()
    {
        QTest::addColumn<int>("before");
        for (int before : {2046, 2047, 2048, 4095})
            QTest::addRow("%d characters before it", before) << before;
    }

    void longRunsKeepTheirCharacters()
    {
        QFETCH(int, before);
        QQmlPropertyMap *config = terminal->value(QStringLiteral("config")).value<QQmlPropertyMap *>();
        config->insert(QStringLiteral("bufferSize"), 100000);
        QTRY_COMPARE(text->property("bufferSize").toInt(), 100000);
        QMetaObject::invokeMethod(area, "clear");

        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QString run = QString(before, u'x') + smile;
        while (run.size() < 9000)
            run += QStringLiteral("yz") + smile;
        emit mainModel->responsedRawData(run.left(3000));
        emit mainModel->responsedRawData(run.sliced(3000));
        QTRY_VERIFY_WITH_TIMEOUT(!feed->property("waiting").toBool(), fixture::patienceMs);

        const QString kept = shown();
        QCOMPARE(QString(kept).remove(u'\n'), run);
        QCOMPARE(kept.count(smile), run.count(smile));
    }

    // Lines start at the left edge whatever script opens the text: binary
    // noise often decodes to Hebrew or Arabic letters first.
    void linesStartAtTheLeftEdge()
    {
        QQmlPropertyMap *config = terminal->value(QStringLiteral("config")).value<QQmlPropertyMap *>();
        config->insert(QStringLiteral("bufferSize"), 100000);
        QTRY_COMPARE(text->property("bufferSize").toInt(), 100000);
        QMetaObject::invokeMethod(area, "clear");

        const QString line = QStringLiteral("$GPTXT,01,01,02,ok*00");
        emit mainModel->responsedRawData(QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\r\n")
                                         + line + QStringLiteral("\r\n") + line);
        QTRY_VERIFY_WITH_TIMEOUT(!feed->property("waiting").toBool(), fixture::patienceMs);
        const QString kept = shown();
        const qreal left = text->property("leftPadding").toReal();
        for (qsizetype at = kept.indexOf(line); at >= 0; at = kept.indexOf(line, at + 1)) {
            for (qsizetype end : {at, at + line.size() - 1}) {
                QRectF box;
                QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, box), Q_ARG(int, int(end)));
                // The line's first character at the edge, its last to the right of it.
                if (end == at)
                    QVERIFY2(box.x() <= left + 1, qPrintable(QStringLiteral("line at %1 starts at x %2").arg(at).arg(box.x())));
                else
                    QVERIFY2(box.x() < text->width() / 2, qPrintable(QStringLiteral("line at %1 ends at x %2").arg(at).arg(box.x())));
            }
        }
        QCOMPARE(kept.count(line), 2);
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    TerminalFeedTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminalFeed.moc"
