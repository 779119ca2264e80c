// One check of what reaches a device, whoever sends it: a key or value that
// would end or split a line never leaves, a value of several parts is joined
// as the family's protocol joins them, and a parameter knows its family's
// separators from when it is made.
#include <models/core/Param.h>
#include <models/core/Root.h>
#include "wiretap_root.h"
#include <models/core/Wire.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>

#include <QJsonObject>
#include <QTest>

using namespace models;

// QTest's data table keeps each column as a metatype, so the value column of compoundValues()
// needs this type declared.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The message templates stay the same for every test; only the two separator strings vary, so a
// row's result hangs on them alone.
QJsonObject protocolData(const QString &separators, const QString &valueSeparators)
{
    return {{"query", "#GET,{key}"},    {"set", "#SET,{key},{value}"}, {"answer", "#VAL,{key},{value}"},
            {"refusal", "#ERR,{key},{reason}"}, {"list", "#LST,{key}"}, {"row", "#ROW,{key},{fields}"},
            {"end", "#END,{key},{count}"}, {"separators", separators}, {"valueSeparators", valueSeparators}};
}

} // namespace

class WireChecksTest : public QObject
{
    Q_OBJECT

private slots:
    // An empty `sent` means the key must be refused. The same bad keys go through read() and
    // ask(), since each is a way of its own to the device.
    void keysThatAreNoWordAreNotAsked_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("viaAsk"); // or read()
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("read") << "a.b_1" << false << QByteArray("#GET,a.b_1\r\n");
        QTest::newRow("ask") << "a.b_1" << true << QByteArray("#GET,a.b_1\r\n");
        QTest::newRow("read, separator") << "a,b" << false << QByteArray();
        QTest::newRow("ask, separator") << "a,b" << true << QByteArray();
        // Put into "#GET,{key}", this key would send "#GET,a" and then a second line, "#SET,x,1":
        // a write nobody asked for.
        QTest::newRow("read, line end") << "a\r\n#SET,x,1" << false << QByteArray();
        QTest::newRow("ask, line end") << "a\r\n#SET,x,1" << true << QByteArray();
        QTest::newRow("ask, space") << "a b" << true << QByteArray();
        QTest::newRow("read, nothing") << "" << false << QByteArray();
    }
    void keysThatAreNoWordAreNotAsked()
    {
        QFETCH(QString, key);
        QFETCH(bool, viaAsk);
        QFETCH(QByteArray, sent);
        // Made before the family that is given its address, so it is destroyed after it.
        Wiretap root;
        Family family(QStringLiteral("test"), QJsonObject(), Protocol(protocolData(",", ";")), &root);
        family.begin();
        // ask() also reports whether the question went out, which must agree with the bytes; for
        // read() the bytes are the only evidence.
        if (viaAsk)
            QCOMPARE(family.device()->ask(key, this, [](Device::Outcome, const QString &) {}), !sent.isEmpty());
        else
            family.device()->read(key);
        // Covers everything written since the root was made, so begin() may add no bytes of its
        // own.
        QCOMPARE(root.sent, sent);
    }

    void parametersKnowTheirSeparatorsWhenMade_data()
    {
        QTest::addColumn<QString>("separators");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        // This row and the next are opposites under "|": a parameter that fell back on the comma
        // would fail both.
        QTest::newRow("its own separator") << "|" << "a|b" << false;
        QTest::newRow("another family's") << "|" << "a,b" << true;
        QTest::newRow("the usual one") << "," << "a,b" << false;
    }
    void parametersKnowTheirSeparatorsWhenMade()
    {
        QFETCH(QString, separators);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        Family family(QStringLiteral("test"), QJsonObject(), Protocol(protocolData(separators, ";")), nullptr);
        // Made in the family's tree after the walk over it.
        const Param param(QJsonObject{{"key", "t.text"}, {"kind", "text"}}, family.tree(), QStringLiteral("models"));
        // A refused text comes back from toWire() without a value, rather than as a changed or
        // shortened one.
        QCOMPARE(param.toWire(text).has_value(), taken);
    }

    // `level` picks one character of `valueSeparators`: with "; ", level 0 joins by the semicolon
    // and level 1 by the space.
    void compoundValues_data()
    {
        QTest::addColumn<QString>("valueSeparators");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("level");
        QTest::addColumn<std::optional<QString>>("value");
        const std::optional<QString> none;
        QTest::newRow("joined") << ";" << QStringList{"1.5", "2", "3"} << 0 << std::optional<QString>("1.5;2;3");
        QTest::newRow("by spaces") << " " << QStringList{"COM1", "GPGGA"} << 0 << std::optional<QString>("COM1 GPGGA");
        QTest::newRow("inner level") << "; " << QStringList{"GGA", "RMC"} << 1 << std::optional<QString>("GGA RMC");
        // Joined, these two parts would read "COM1 GP GGA" and split again into three.
        QTest::newRow("a part holding the joiner") << " " << QStringList{"COM1", "GP GGA"} << 0 << none;
        // The semicolon belongs to level 0, so a reader splitting there first would cut this inner
        // part in two.
        QTest::newRow("an inner part holding an outer joiner") << "; " << QStringList{"GGA;x"} << 1 << none;
        QTest::newRow("a part holding a separator") << ";" << QStringList{"a,b", "c"} << 0 << none;
        QTest::newRow("a part holding a line end") << ";" << QStringList{"a\r\n", "c"} << 0 << none;
        // One separator gives level 0 only.
        QTest::newRow("no such level") << ";" << QStringList{"a"} << 1 << none;
    }
    void compoundValues()
    {
        QFETCH(QString, valueSeparators);
        QFETCH(QStringList, parts);
        QFETCH(int, level);
        QFETCH(std::optional<QString>, value);
        const Wire wire(protocolData(",", valueSeparators));
        QCOMPARE(wire.join(parts, level), value);
        // What was joined must split into the same parts; a refused value has nothing to split.
        if (value)
            QCOMPARE(wire.split(*value, level), parts);
    }
};

QTEST_MAIN(WireChecksTest)
#include "tst_wireChecks.moc"
