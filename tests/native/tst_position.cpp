/*
 * Checks coordinates at two levels: the Angle and Direction objects reached through a Coordinate,
 * and the plain Dms value, which takes typed text under a DmsRules. Data rows supply the text and
 * the expected outcome, and signal spies show what is notified and what is reported as an error.
 * Through Coordinate, a refused value leaves the stored one in place, raises an error and is still
 * notified. The rules of a family come from the JSON tree in its resources, so those expectations
 * change with that data. No window is involved.
 */
#include <models/position/Position.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace models::position;

namespace {

// The first "dms" block of a family's data tree: how its coordinate fields take what is typed.
QJsonValue dmsOf(const QJsonValue &json)
{
    // A "dms" key of the object itself wins over one nested deeper; otherwise the search goes
    // depth first. QJsonObject keeps its keys sorted, so among siblings the first means first by
    // key, not by place in the file.
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        if (object.contains(QLatin1String("dms")))
            return object.value(QLatin1String("dms"));
        for (const QJsonValue &v : object)
            if (const QJsonValue found = dmsOf(v); !found.isUndefined())
                return found;
    } else if (json.isArray()) {
        for (const QJsonValue &v : json.toArray())
            if (const QJsonValue found = dmsOf(v); !found.isUndefined())
                return found;
    }
    // Undefined means not found. It differs from a JSON null, which would count as a found block
    // and end the search.
    return QJsonValue(QJsonValue::Undefined);
}

DmsRules rulesOf(const QString &family)
{
    // "shared" has no data tree: it stands for the default rules. A family whose tree holds no
    // "dms" block gets the same defaults.
    if (family == QLatin1String("shared"))
        return {};
    QFile file(QStringLiteral(":/models/data/%1/tree.json").arg(family));
    file.open(QIODevice::ReadOnly);
    const QJsonValue dms = dmsOf(QJsonDocument::fromJson(file.readAll()).object());
    return dms.isUndefined() ? DmsRules{} : DmsRules::fromJson(dms);
}

} // namespace

class PositionTest : public QObject
{
    Q_OBJECT

private slots:
    // The Russian catalogue is linked in but only reached through its initialiser.
    void initTestCase() { Q_INIT_RESOURCE(i18n); }

    // The member column is the name of an Angle property, and stored is what it must read after
    // the write: the new number if accepted, the starting one if refused.
    void typedTextsAreStoredOrRefusedKeepingTheValue_data()
    {
        QTest::addColumn<QString>("axis");
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("stored");

        // Each row starts from 45° 30' 15.5" (latitude and longitude alike).
        QTest::newRow("degree text") << "lat" << QByteArray("degree") << QVariant("55") << true << 55.0;
        QTest::newRow("leading zero") << "lat" << QByteArray("degree") << QVariant("055") << true << 55.0;
        QTest::newRow("degree number") << "lon" << QByteArray("degree") << QVariant(179) << true << 179.0;
        // 90 is a legal latitude degree by itself, but the 30' 15.5" already stored would carry
        // the angle past the pole, so the entry is refused and 45 stays.
        QTest::newRow("latitude 90 with minutes") << "lat" << QByteArray("degree") << QVariant("90") << false << 45.0;
        QTest::newRow("latitude above 90") << "lat" << QByteArray("degree") << QVariant("91") << false << 45.0;
        QTest::newRow("longitude above 180") << "lon" << QByteArray("degree") << QVariant("181") << false << 45.0;
        QTest::newRow("negative degree") << "lat" << QByteArray("degree") << QVariant("-5") << false << 45.0;
        QTest::newRow("lone minus") << "lat" << QByteArray("degree") << QVariant("-") << false << 45.0;
        QTest::newRow("empty") << "lat" << QByteArray("degree") << QVariant("") << false << 45.0;
        QTest::newRow("fractional degree") << "lat" << QByteArray("degree") << QVariant("4.5") << false << 45.0;
        QTest::newRow("minute 59") << "lat" << QByteArray("minute") << QVariant("59") << true << 59.0;
        QTest::newRow("minute 60") << "lat" << QByteArray("minute") << QVariant("60") << false << 30.0;
        QTest::newRow("minute 75") << "lon" << QByteArray("minute") << QVariant("75") << false << 30.0;
        QTest::newRow("negative minute") << "lat" << QByteArray("minute") << QVariant("-1") << false << 30.0;
        QTest::newRow("second text") << "lat" << QByteArray("second") << QVariant("5.5") << true << 5.5;
        QTest::newRow("second exponent") << "lat" << QByteArray("second") << QVariant("1.5e1") << true << 15.0;
        // This row and the one rounding to 60 mark the limit. At six decimals 59.999999 stays as
        // it is, while 59.9999999 becomes 60.000000, which is no valid second.
        QTest::newRow("second below 60") << "lat" << QByteArray("second") << QVariant("59.999999") << true << 59.999999;
        QTest::newRow("second 60") << "lat" << QByteArray("second") << QVariant("60") << false << 15.5;
        QTest::newRow("second rounding to 60") << "lat" << QByteArray("second") << QVariant("59.9999999") << false << 15.5;
        QTest::newRow("negative second") << "lon" << QByteArray("second") << QVariant("-0.1") << false << 15.5;
        QTest::newRow("second letters") << "lon" << QByteArray("second") << QVariant("abc") << false << 15.5;
    }

    void typedTextsAreStoredOrRefusedKeepingTheValue()
    {
        QFETCH(QString, axis);
        QFETCH(QByteArray, member);
        QFETCH(QVariant, written);
        QFETCH(bool, accepted);
        QFETCH(double, stored);

        Coordinate coordinate;
        Angle *angle = axis == "lat" ? coordinate.lat() : coordinate.lon();
        // The starting values go in before the spies exist, so the counts below cover just the one
        // write.
        QVERIFY(angle->setDegree("45"));
        QVERIFY(angle->setMinute("30"));
        QVERIFY(angle->setSecond("15.5"));

        // Written through the property, as QML does it. QMetaProperty::write does not pass on what
        // the setter returned, so a true result says only that the write was made; a refusal shows
        // in the value and the signals.
        const QMetaProperty property = angle->metaObject()->property(angle->metaObject()->indexOfProperty(member));
        QSignalSpy changed(angle, property.notifySignal());
        QSignalSpy error(&coordinate, &Coordinate::error);
        QVERIFY(property.write(angle, written));

        QCOMPARE(property.read(angle).toDouble(), stored);
        QCOMPARE(error.count(), accepted ? 0 : 1);
        // A refusal notifies the unchanged value, so a field that shows the
        // typed text takes the stored one back.
        QCOMPARE(changed.count(), 1);
        if (!accepted)
            QVERIFY(!error.at(0).at(0).toString().isEmpty());
    }

    // One editor takes every family's coordinate fields; what differs between
    // them is their data: a sign in the Javad degrees, a decimal comma there,
    // the Sino masks that leave empty minutes and seconds as 0.
    void eachFamilysFieldsFollowItsData_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result"); // degrees minutes seconds and hemisphere, or the problem

        // One line holds a typed text and its three expected outcomes, for the shared, Javad and
        // Sino rules. An outcome is either the full angle after the entry or the word for the
        // problem.
        const struct { const char *tag; int field; const char *typed; const char *shared, *javad, *sino; } cases[] = {
            {"signed degrees", Dms::Degree, "-33", "degrees", "33 30 15.5 S", "degrees"},
            {"degrees beyond the pole", Dms::Degree, "95", "degrees", "degrees", "beyond"},
            {"degrees and minutes beyond the pole", Dms::Degree, "90", "beyond", "beyond", "beyond"},
            {"degrees with a point", Dms::Degree, "4.0", "4 30 15.5 N", "4 30 15.5 N", "degrees"},
            {"empty minutes", Dms::Minute, "", "minutes", "minutes", "45 0 15.5 N"},
            {"minutes 60", Dms::Minute, "60", "minutes", "minutes", "minutes"},
            {"seconds with a decimal comma", Dms::Second, "12,5", "seconds", "45 30 12.5 N", "seconds"},
            {"seconds of an untouched mask", Dms::Second, ".", "seconds", "seconds", "45 30 0 N"},
            {"seconds in exponent form", Dms::Second, "1.5e1", "45 30 15 N", "45 30 15 N", "seconds"},
            {"seconds rounding to 60", Dms::Second, "59.9999999", "seconds", "45 30 59.9999999 N", "seconds"},
        };
        // Ten cases by three rule sets give 30 rows, with tags such as "javad, signed degrees".
        for (const auto &c : cases)
            for (const auto &[family, result] : {std::pair{"shared", c.shared}, std::pair{"javad", c.javad}, std::pair{"sino", c.sino}})
                QTest::addRow("%s, %s", family, c.tag) << QString::fromLatin1(family) << c.field << QString::fromLatin1(c.typed)
                                                       << QString::fromLatin1(result);
    }

    void eachFamilysFieldsFollowItsData()
    {
        QFETCH(QString, family);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const DmsRules rules = rulesOf(family);
        // Starts at 45° 30' 15.5" north. A Javad entry of "-33" must end as "33 30 15.5 S": the
        // sign moves into negative and the degrees stay positive.
        Dms dms{45, 30, 15.5, false};
        // 90 is the limit in degrees, so every case is a latitude and the result ends in N or S.
        Dms::Problem problem = dms.set(Dms::Field(field), typed, 90, rules);
        // The whole angle is checked only once set has taken the text, so a problem found by set
        // is the one reported. Both steps are needed for a full verdict, since the other two
        // fields also count towards the limit.
        if (problem == Dms::None)
            problem = dms.check(90);
        // Indexed by the Problem value, so the order must follow the enumerators. The empty first
        // entry stands for None, which takes the other branch below.
        static const char *const names[] = {"", "degrees", "minutes", "seconds", "beyond"};
        // The 'g' format with 12 digits drops trailing zeros, so 15.5 prints as "15.5" and 0 as
        // "0", yet it keeps every digit of 59.9999999.
        const QString got = problem != Dms::None ? QString::fromLatin1(names[problem])
                                                 : QStringLiteral("%1 %2 %3 %4").arg(dms.degrees).arg(dms.minutes)
                                                       .arg(dms.seconds, 0, 'g', 12).arg(dms.negative ? QStringLiteral("S") : QStringLiteral("N"));
        QCOMPARE(got, result);
    }

    // A masked seconds field holds as many decimals as the data gives it.
    void maskedSecondsTakeTheDataDecimals_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("three of three") << 3 << "12.345" << true;
        QTest::newRow("four of three") << 3 << "12.3456" << false;
        QTest::newRow("four of four") << 4 << "12.3456" << true;
        QTest::newRow("one of none") << 0 << "12.5" << false;
        QTest::newRow("none of none") << 0 << "12" << true;
    }
    void maskedSecondsTakeTheDataDecimals()
    {
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        // Only the masked rules are switched on here. With roundTyped off, a surplus decimal must
        // be refused, not rounded away: "12.3456" under three decimals fails and does not become
        // 12.346.
        DmsRules rules;
        rules.masked = true;
        rules.roundTyped = false;
        rules.decimals = decimals;
        Dms dms;
        // Only the outcome of set is compared; the angle as a whole is not checked.
        QCOMPARE(dms.set(Dms::Second, typed, 90, rules) == Dms::None, taken);
    }

    void anUnchangedValueIsNotNotified()
    {
        Coordinate coordinate;
        QVERIFY(coordinate.lat()->setDegree(12));
        QSignalSpy changed(coordinate.lat(), &Angle::degreeChanged);
        // The text "12" equals the number 12 stored before, so the call succeeds without a signal.
        // This differs from a refusal, which notifies although the value stays the same.
        QVERIFY(coordinate.lat()->setDegree("12"));
        QCOMPARE(changed.count(), 0);
    }

    void altitudeTakesAnyNumberAndRefusesOtherTexts()
    {
        Coordinate coordinate;
        QSignalSpy changed(&coordinate, &Coordinate::altChanged);
        QSignalSpy error(&coordinate, &Coordinate::error);
        QVERIFY(coordinate.setAlt("-12.3456"));
        QCOMPARE(coordinate.altitude(), -12.3456);
        QVERIFY(!coordinate.setAlt("-"));
        // An empty QVariant, as an undefined value from QML would arrive, is refused like the lone
        // minus.
        QVERIFY(!coordinate.setAlt(QVariant()));
        QCOMPARE(coordinate.altitude(), -12.3456);
        QCOMPARE(error.count(), 2);
        // One notification for the stored -12.3456 and one for each of the two refusals, which let
        // a field put the old number back.
        QCOMPARE(changed.count(), 3);
    }

    void aDecimalPositionIsSplitIntoItsPartsAndHemispheres_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QList<double>>("latParts"); // degree, minute, second, direction
        QTest::addColumn<QList<double>>("lonParts");

        QTest::newRow("north east") << 55.5 << 37.25 << QList<double>{55, 30, 0, 0} << QList<double>{37, 15, 0, 0};
        // Worked through: 0.8568 × 60 = 51.408 gives 51 minutes, and 0.408 × 60 = 24.48 seconds.
        // The sign is held by the direction, index 1, so the parts are never negative.
        QTest::newRow("south west") << -33.8568 << -151.2153 << QList<double>{33, 51, 24.48, 1} << QList<double>{151, 12, 55.08, 1};
        // This lies 0.000000036 seconds short of 11 degrees. Rounding the seconds alone would show
        // 10° 59' 60", so the carry has to run through the minutes into the degrees.
        QTest::newRow("seconds carry into minutes") << 10.99999999999 << 0.0 << QList<double>{11, 0, 0, 0} << QList<double>{0, 0, 0, 0};
        // The limits themselves are valid as long as minutes and seconds are zero.
        QTest::newRow("the poles and the date line") << -90.0 << 180.0 << QList<double>{90, 0, 0, 1} << QList<double>{180, 0, 0, 0};
    }

    void aDecimalPositionIsSplitIntoItsPartsAndHemispheres()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QList<double>, latParts);
        QFETCH(QList<double>, lonParts);
        Coordinate coordinate;
        QVERIFY(coordinate.setPosition(lat, lon, 150.25));
        for (auto [angle, parts] : {std::pair{coordinate.lat(), latParts}, std::pair{coordinate.lon(), lonParts}}) {
            QCOMPARE(angle->degree(), int(parts[0]));
            QCOMPARE(angle->minute(), int(parts[1]));
            // Splitting a binary fraction leaves small errors, hence the tolerance. A failure
            // prints eight decimals so that a difference of this size can be seen.
            QVERIFY2(qAbs(angle->second() - parts[2]) < 1e-6, qPrintable(QString::number(angle->second(), 'f', 8)));
            QCOMPARE(angle->direction()->index(), int(parts[3]));
        }
        QCOMPARE(coordinate.altitude(), 150.25);
        // Joining the parts again must bring the sign back from the direction: the south west row
        // has to give -33.8568, not 33.8568.
        QVERIFY(qAbs(coordinate.lat()->decimal() - lat) < 1e-6);
    }

    void aPositionOutOfRangeChangesNothing()
    {
        Coordinate coordinate;
        QVERIFY(coordinate.setPosition(10, 20, 30));
        QSignalSpy error(&coordinate, &Coordinate::error);
        QVERIFY(!coordinate.setPosition(90.5, 20, 30));
        // The latitude is valid here and only the longitude is out of range. The call must still
        // be refused as a whole, so both parts have to be checked before either is stored.
        QVERIFY(!coordinate.setPosition(10, -181, 30));
        // NaN compares false with everything, so a test of the form "value > limit" would let it
        // through. This call guards against such a condition.
        QVERIFY(!coordinate.setPosition(qQNaN(), 20, 30));
        QCOMPARE(error.count(), 3);
        QCOMPARE(coordinate.lat()->degree(), 10);
        QCOMPARE(coordinate.lon()->degree(), 20);
    }

    void hemispheresOfferTheirOwnChoicesAndRefuseOthers()
    {
        Coordinate coordinate;
        auto *north = coordinate.lat()->direction();
        auto *east = coordinate.lon()->direction();
        // The values are the short texts and the aliases the long ones, in matching order: index 0
        // is north or east, index 1 south or west.
        QCOMPARE(north->values(), QStringList({"N", "S"}));
        QCOMPARE(north->aliases(), QStringList({"North", "South"}));
        QCOMPARE(east->values(), QStringList({"E", "W"}));
        QCOMPARE(east->aliases(), QStringList({"East", "West"}));
        QCOMPARE(north->name(), "Direction");

        QSignalSpy changed(north, &Direction::indexChanged);
        QSignalSpy chosen(north, &Direction::chosen);
        QSignalSpy error(&coordinate, &Coordinate::error);
        QVERIFY(north->setProperty("index", 1));
        // Called by name through the meta-object, so selected must remain a slot or an invokable
        // method with one int parameter.
        QMetaObject::invokeMethod(north, "selected", Q_ARG(int, 1));
        QCOMPARE(north->index(), 1);
        QCOMPARE(chosen.count(), 1);
        // No degrees were entered in this test, so the southern latitude is a zero, possibly a
        // negative one. The comparison lets both pass.
        QVERIFY(coordinate.lat()->decimal() <= 0);
        // Only 0 and 1 are choices. Index 2 must leave 1 in place and report one error.
        north->setIndex(2);
        QCOMPARE(north->index(), 1);
        QCOMPARE(error.count(), 1);
        // Two notifications are expected over all three calls above, so a change in when any of
        // them notifies shows up here.
        QCOMPARE(changed.count(), 2);
    }

    void hemisphereTextsFollowTheLanguage()
    {
        Coordinate coordinate;
        auto *east = coordinate.lon()->direction();
        QSignalSpy texts(east, &Direction::textsChanged);
        QTranslator russian;
        // Found only because initTestCase has registered the resource before any test runs.
        QVERIFY(russian.load(":/i18n/main_ru.qm"));
        QCoreApplication::installTranslator(&russian);
        // Checked without running the event loop, so textsChanged has to arrive while
        // installTranslator is still at work. More than one signal is allowed.
        QVERIFY(texts.count() >= 1);
        QCOMPARE(east->name(), "Направление");
        QCOMPARE(east->values(), QStringList({"В", "З"}));
        QCOMPARE(east->aliases(), QStringList({"Восток", "Запад"}));
        QCOMPARE(coordinate.lat()->direction()->values(), QStringList({"С", "Ю"}));
        // The texts must return to English in the same object, not just in one created later.
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(east->values(), QStringList({"E", "W"}));
    }
};

// A QCoreApplication is enough: it delivers the language change, and nothing here needs a display.
QTEST_GUILESS_MAIN(PositionTest)
#include "tst_position.moc"
