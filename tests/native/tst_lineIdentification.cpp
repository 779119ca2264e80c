// What a device sends is split into lines in one place, with one limit, for
// the family's model and for the identification of a link just opened: a
// greeting is tried on the families in their order, whatever pieces it comes
// in, and what follows it is the family's first data.
#include <models/engine/Family.h>
#include <models/engine/Identification.h>
#include <models/engine/Lines.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace models;

// The tests feed bytes by hand to Lines, Family and Identification, with no device or link. Only
// the time limits of the identification need the event loop.
class LineIdentificationTest : public QObject
{
    Q_OBJECT

    // The families the stand-in knows, in the order the root model tries them.
    std::vector<std::unique_ptr<Family>> made;
    // Borrowed pointers to the families that `made` owns, in the same order. The two lists are
    // only valid together, so init() clears and fills both.
    QList<Family *> families;

private slots:
    // Qt Test calls this before each test function and each data row, so no family carries half a
    // line or a state over from the one before.
    void init()
    {
        made.clear();
        families.clear();
        // The order is part of the test: velmarModem has to stand before velmar, whose greeting
        // the modem's text resembles, and index 1 has to be javad for the limit test.
        for (const char *name : {"velmarModem", "javad", "sino", "velmar"}) {
            made.push_back(std::make_unique<Family>(QLatin1String(name), QJsonObject(), Protocol(), nullptr));
            families.append(made.back().get());
        }
    }

    // Each row gives the pieces as they arrive, the lines expected from them, and the bytes that
    // have no line end yet. In the second row even CR and LF come in separate pieces.
    void linesAreSplitOnTheBytes_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("LF and CR LF") << QByteArrayList{"a\nb\r\nc"} << QStringList{"a", "b"} << QByteArray("c");
        QTest::newRow("a line in pieces") << QByteArrayList{"$GP", "TXT,1\r", "\n"} << QStringList{"$GPTXT,1"} << QByteArray();
        // The two bytes of one character arrive apart. Decoding piece by piece would spoil it, so
        // the text may be decoded only when the line is whole.
        QTest::newRow("UTF-8 across pieces") << QByteArrayList{"\xc3", "\xa4\n"} << QStringList{QStringLiteral("ä")} << QByteArray();
        // An empty line still counts as a line: next() returns an empty string for it, which
        // differs from the empty optional that means no line is ready.
        QTest::newRow("an empty line") << QByteArrayList{"\r\n"} << QStringList{""} << QByteArray();
    }

    void linesAreSplitOnTheBytes()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, rest);
        Lines buffer;
        QStringList seen;
        for (const QByteArray &piece : pieces) {
            buffer.append(piece);
            // All whole lines are taken before compact() runs, and the unfinished rest has to
            // survive it: "$GP" from the first piece is still needed when the second comes.
            while (const std::optional<QString> line = buffer.next())
                seen.append(*line);
            buffer.compact();
        }
        QCOMPARE(seen, lines);
        QCOMPARE(buffer.rest(), rest);
    }

    void anUnfinishedLineKeepsItsLastBytesOnly()
    {
        Lines buffer;
        // 5003 bytes without a line end. Of these the last Lines::maxLine stay, and "end" at the
        // close shows that the cut was made at the front.
        buffer.append(QByteArray(5000, 'x') + "end");
        buffer.compact();
        QCOMPARE(buffer.rest().size(), Lines::maxLine);
        QVERIFY(buffer.rest().endsWith("end"));
        // Data announced between lines is not cut.
        Lines data;
        // take() hands out bytes by count, without looking for line ends: 4999 of the 5000 come
        // out whole, and the one left over stays through compact(false).
        data.append(QByteArray(5000, 'x'));
        QCOMPARE(data.take(4999).size(), 4999);
        data.compact(false);
        QCOMPARE(data.rest(), QByteArray("x"));
    }

    void theFamilysLinesKeepTheSameLimit()
    {
        // Index 1 is javad in the order set by init().
        Family &family = *families.at(1);
        QSignalSpy lines(&family, &Family::lineReceived);
        family.begin();
        family.take(QByteArray(5000, 'x'));
        family.take("end\r\n");
        QCOMPARE(lines.count(), 1);
        // The first piece is cut to maxLine bytes before "end" arrives, so the finished line is
        // three characters longer than the limit: it bounds what is held between pieces, not the
        // line given out.
        QCOMPARE(lines.at(0).at(0).toString(), QString(QByteArray(Lines::maxLine, 'x')) + "end");
    }

    void aGreetingNamesTheFirstFamilyItBelongsTo_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("rest");
        // The modem's greeting also names its maker: the modem is tried first.
        QTest::newRow("modem") << QByteArrayList{"$GPTXT,01,01,02,VELMAR MODEM VM-UHF-SIM*00\r\n"} << "velmarModem"
                               << QByteArray();
        QTest::newRow("receiver") << QByteArrayList{"$GPTXT,01,01,02,VELMAR SN 1*00\r\n"} << "velmar" << QByteArray();
        // The first line is no greeting and is passed over. The rest has to hold everything behind
        // the greeting, the whole line as well as the unfinished "%VAL", because the family reads
        // it next.
        QTest::newRow("in pieces, data behind it")
            << QByteArrayList{"$GPGGA,1\r\n$GPTXT,01,01", ",02,JAVAD SN 9*00\r\n$GPGSV,2\r\n%VAL"} << "javad"
            << QByteArray("$GPGSV,2\r\n%VAL");
        // 8000 bytes pass without a line end. The LF then closes that run, and the greeting after
        // it must still be recognised as a line of its own.
        QTest::newRow("after a run that never ends a line")
            << QByteArrayList{QByteArray(5000, '#'), QByteArray(3000, '#'), "\n$GPTXT,01,01,02,SINO X*00\nnext"} << "sino"
            << QByteArray("next");
        // Javad stands before sino among the families, yet sino is found: lines are taken in the
        // order they arrive, and only within one line does the order of the families decide.
        QTest::newRow("one line, the first family's greeting wins")
            << QByteArrayList{"$GPTXT,01,01,02,SINO X*00\n$GPTXT,01,01,02,JAVAD Y*00\n"} << "sino"
            << QByteArray("$GPTXT,01,01,02,JAVAD Y*00\n");
    }

    void aGreetingNamesTheFirstFamilyItBelongsTo()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QString, family);
        QFETCH(QByteArray, rest);
        Identification identification;
        QStringList found;
        QByteArray after;
        // Each answer is added to a list, so a second call would show up as a second entry. A null
        // family stands for none found.
        identification.start(families, 5000, [&](Family *f, const QByteArray &r) {
            found.append(f ? f->name() : QStringLiteral("none"));
            after = r;
        });
        for (const QByteArray &piece : pieces)
            identification.take(piece);
        // Compared without returning to the event loop: the answer has to be given inside take(),
        // not later.
        QCOMPARE(found, QStringList{family});
        QCOMPARE(after, rest);
        QVERIFY(!identification.isRunning());
        // Nothing more is tried once the link is the family's.
        identification.take("$GPTXT,01,01,02,JAVAD Z*00\n");
        QCOMPARE(found.size(), 1);
    }

    void aDeviceThatSaysNothingInTimeIsNoFamilys()
    {
        Identification identification;
        QStringList found;
        identification.start(families, 100, [&](Family *f, const QByteArray &) {
            found.append(f ? f->name() : QStringLiteral("none"));
        });
        // Two whole lines that greet for no family: they neither end the search nor keep the time
        // limit from running out.
        identification.take("$GPGGA,1\r\nhello\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(found, QStringList{"none"}, 2000);
        // Waits longer than the 100 ms limit once more, to see that the answer "none" is given a
        // single time.
        QTest::qWait(150);
        QCOMPARE(found, QStringList{"none"});
    }

    void aStoppedIdentificationTellsNothing()
    {
        Identification identification;
        int told = 0;
        identification.start(families, 50, [&](Family *, const QByteArray &) { ++told; });
        // After stop() both ways to an answer must stay silent: the greeting passed in next, and
        // the 50 ms limit, which the wait of 120 ms outlasts.
        identification.stop();
        identification.take("$GPTXT,01,01,02,JAVAD SN 9*00\r\n");
        QTest::qWait(120);
        QCOMPARE(told, 0);
    }
};

QTEST_GUILESS_MAIN(LineIdentificationTest)
#include "tst_lineIdentification.moc"
