#include <models/position/Position.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace models::receiver::control::position;

class PositionTest : public QObject
{
    Q_OBJECT

private slots:
    // The Russian catalogue is linked in but only reached through its initialiser.
    void initTestCase() { Q_INIT_RESOURCE(i18n); }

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
        QVERIFY(angle->setDegree("45"));
        QVERIFY(angle->setMinute("30"));
        QVERIFY(angle->setSecond("15.5"));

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

    void anUnchangedValueIsNotNotified()
    {
        Coordinate coordinate;
        QVERIFY(coordinate.lat()->setDegree(12));
        QSignalSpy changed(coordinate.lat(), &Angle::degreeChanged);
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
        QVERIFY(!coordinate.setAlt(QVariant()));
        QCOMPARE(coordinate.altitude(), -12.3456);
        QCOMPARE(error.count(), 2);
        QCOMPARE(changed.count(), 3);
    }

    void aDecimalPositionIsSplitIntoItsPartsAndHemispheres_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QList<double>>("latParts"); // degree, minute, second, direction
        QTest::addColumn<QList<double>>("lonParts");

        QTest::newRow("north east") << 55.5 << 37.25 << QList<double>{55, 30, 0, 0} << QList<double>{37, 15, 0, 0};
        QTest::newRow("south west") << -33.8568 << -151.2153 << QList<double>{33, 51, 24.48, 1} << QList<double>{151, 12, 55.08, 1};
        QTest::newRow("seconds carry into minutes") << 10.99999999999 << 0.0 << QList<double>{11, 0, 0, 0} << QList<double>{0, 0, 0, 0};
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
            QVERIFY2(qAbs(angle->second() - parts[2]) < 1e-6, qPrintable(QString::number(angle->second(), 'f', 8)));
            QCOMPARE(angle->direction()->index(), int(parts[3]));
        }
        QCOMPARE(coordinate.altitude(), 150.25);
        QVERIFY(qAbs(coordinate.lat()->decimal() - lat) < 1e-6);
    }

    void aPositionOutOfRangeChangesNothing()
    {
        Coordinate coordinate;
        QVERIFY(coordinate.setPosition(10, 20, 30));
        QSignalSpy error(&coordinate, &Coordinate::error);
        QVERIFY(!coordinate.setPosition(90.5, 20, 30));
        QVERIFY(!coordinate.setPosition(10, -181, 30));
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
        QCOMPARE(north->values(), QStringList({"N", "S"}));
        QCOMPARE(north->aliases(), QStringList({"North", "South"}));
        QCOMPARE(east->values(), QStringList({"E", "W"}));
        QCOMPARE(east->aliases(), QStringList({"East", "West"}));
        QCOMPARE(north->name(), "Direction");

        QSignalSpy changed(north, &Direction::indexChanged);
        QSignalSpy chosen(north, &Direction::chosen);
        QSignalSpy error(&coordinate, &Coordinate::error);
        QVERIFY(north->setProperty("index", 1));
        QMetaObject::invokeMethod(north, "selected", Q_ARG(int, 1));
        QCOMPARE(north->index(), 1);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(coordinate.lat()->decimal() <= 0);
        north->setIndex(2);
        QCOMPARE(north->index(), 1);
        QCOMPARE(error.count(), 1);
        QCOMPARE(changed.count(), 2);
    }

    void hemisphereTextsFollowTheLanguage()
    {
        Coordinate coordinate;
        auto *east = coordinate.lon()->direction();
        QSignalSpy texts(east, &Direction::textsChanged);
        QTranslator russian;
        QVERIFY(russian.load(":/i18n/main_ru.qm"));
        QCoreApplication::installTranslator(&russian);
        QVERIFY(texts.count() >= 1);
        QCOMPARE(east->name(), "Направление");
        QCOMPARE(east->values(), QStringList({"В", "З"}));
        QCOMPARE(east->aliases(), QStringList({"Восток", "Запад"}));
        QCOMPARE(coordinate.lat()->direction()->values(), QStringList({"С", "Ю"}));
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(east->values(), QStringList({"E", "W"}));
    }
};

QTEST_GUILESS_MAIN(PositionTest)
#include "tst_position.moc"
