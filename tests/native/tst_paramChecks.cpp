// What a device parameter lets through to the device: a wire text for a sound
// value, nothing for any other, whatever the locale of the machine.
#include <models/core/Param.h>

#include <QJsonDocument>
#include <QLocale>
#include <QTest>

using models::Param;

Q_DECLARE_METATYPE(std::optional<QString>)

class ParamChecksTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first row, and the locale is not put back, so all rows are checked under it.
    void initTestCase()
    {
        // Decimal commas on this machine change nothing on the wire.
        QLocale::setDefault(QLocale(QLocale::Russian));
    }

    // Each row gives a parameter's description as JSON, a value as a user or a document might
    // enter it, and the text expected on the wire.
    void wireForm_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("wire"); // "!" : refused

        // Both limits belong to the range: -5 and 300 pass, -6 and 301 do not.
        const QString integer = R"({"key": "i", "kind": "int", "min": -5, "max": 300})";
        // The wire text always carries the three decimals, so "1.5" goes out as "1.500".
        const QString real = R"({"key": "r", "kind": "real", "min": 0, "max": 6.55, "decimals": 3})";
        const QString text = R"({"key": "t", "kind": "text", "maxLength": 5})";
        const QString flag = R"({"key": "b", "kind": "bool"})";
        const QString choice = R"({"key": "c", "kind": "choice", "values": ["x", "y"], "codes": ["X1", "Y2"]})";
        const QString digits = R"({"key": "d", "kind": "text", "maxLength": 4, "pattern": "[0-9]*"})";

        QTest::newRow("int number") << integer << QVariant(300) << "300";
        QTest::newRow("int text") << integer << QVariant("-5") << "-5";
        QTest::newRow("int below range") << integer << QVariant(-6) << "!";
        QTest::newRow("int above range") << integer << QVariant("301") << "!";
        // A fraction is refused, not rounded. As text even "2.0" is refused, though its value is
        // whole.
        QTest::newRow("int with a fraction") << integer << QVariant(2.5) << "!";
        QTest::newRow("int text with a fraction") << integer << QVariant("2.0") << "!";
        QTest::newRow("int with trailing letters") << integer << QVariant("12abc") << "!";
        QTest::newRow("int with spaces") << integer << QVariant(" 12") << "!";
        QTest::newRow("int empty") << integer << QVariant("") << "!";
        QTest::newRow("int nothing") << integer << QVariant() << "!";
        QTest::newRow("real point") << real << QVariant("1.5") << "1.500";
        QTest::newRow("real number") << real << QVariant(6.55) << "6.550";
        QTest::newRow("real decimal comma") << real << QVariant("1,5") << "!";
        QTest::newRow("real exponent") << real << QVariant("1e0") << "1.000";
        QTest::newRow("real not a number") << real << QVariant(qQNaN()) << "!";
        QTest::newRow("real infinite") << real << QVariant("inf") << "!";
        QTest::newRow("text plain") << text << QVariant("Ab 1") << "Ab 1";
        // The limit counts characters, not bytes: these five take nine bytes in UTF-8 and still
        // pass.
        QTest::newRow("text at the limit, not ASCII") << text << QVariant("Ёжик5") << "Ёжик5";
        QTest::newRow("text over the limit") << text << QVariant("abcdef") << "!";
        QTest::newRow("text with a separator") << text << QVariant("a,b") << "!";
        QTest::newRow("text with a line end") << text << QVariant("a\nb") << "!";
        QTest::newRow("text with a carriage return") << text << QVariant("a\r") << "!";
        QTest::newRow("text with a tab") << text << QVariant("a\tb") << "!";
        // Built from a QChar because a string literal would end at the NUL and arrive empty.
        QTest::newRow("text with a NUL") << text << QVariant(QString(QChar(0))) << "!";
        QTest::newRow("text with a line separator") << text << QVariant(QString(QChar(0x2028))) << "!";
        QTest::newRow("pattern matched") << digits << QVariant("0412") << "0412";
        // An empty wire text is a value that is sent, unlike a refusal; the pattern's star allows
        // it.
        QTest::newRow("pattern, empty") << digits << QVariant("") << "";
        QTest::newRow("pattern matched only in part") << digits << QVariant("12a") << "!";
        // Two characters are within the length of 4, so it is the pattern that refuses these
        // Arabic digits.
        QTest::newRow("pattern, other digits") << digits << QVariant("١٢") << "!";
        QTest::newRow("bool true") << flag << QVariant(true) << "1";
        QTest::newRow("bool text") << flag << QVariant("false") << "0";
        QTest::newRow("bool other") << flag << QVariant("yes") << "!";
        // The input is a position counted from 0, and the wire takes the entry of `codes` there: 1
        // gives "Y2", not "y".
        QTest::newRow("choice by code") << choice << QVariant(1) << "Y2";
        QTest::newRow("choice out of range") << choice << QVariant(2) << "!";
        QTest::newRow("choice negative") << choice << QVariant(-1) << "!";
        QTest::newRow("choice not a number") << choice << QVariant("y") << "!";
    }

    void wireForm()
    {
        QFETCH(QString, param);
        QFETCH(QVariant, input);
        QFETCH(QString, wire);
        Param p(QJsonDocument::fromJson(param.toUtf8()).object(), nullptr, QStringLiteral("test"));
        QString reason;
        const std::optional<QString> out = p.toWire(input, &reason);
        // No parameter in the table yields "!" as a sound value, so the mark cannot be mistaken
        // for a wire text. A refusal has to come with a reason.
        if (wire == QLatin1String("!")) {
            QVERIFY2(!out, qPrintable(out.value_or(QString())));
            QVERIFY(!reason.isEmpty());
        } else {
            // Leaves the function if there is no value, so the lines below may dereference `out`.
            QVERIFY2(out, qPrintable(reason));
            QCOMPARE(*out, wire);
            // What the device sends back reads as the value sent.
            QCOMPARE(p.toWire(p.fromWire(*out)), out);
        }
    }
};

QTEST_GUILESS_MAIN(ParamChecksTest)
#include "tst_paramChecks.moc"
