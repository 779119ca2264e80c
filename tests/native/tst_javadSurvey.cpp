// The Javad survey models over the simulated Javad receiver: the reference
// position kept in both forms through the Earth-centred conversion, the edits
// the model refuses, the free texts it checks, the data-link table as the
// receiver reports it, the satellite systems and the positioning mode that
// change what the receiver streams, the measurements and the reset.
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/Main.h>
#include <models/core/DeviceList.h>
#include <models/gnss/NmeaMeasurements.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/families/javad/BasePosition.h>
#include <models/simulation/javad/SimulatedReceiver.h>
#include <models/simulation/Simulator.h>

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace models;
using models::javad::BasePoint;

// Runs the survey models end to end against a simulated receiver. Qt Test calls init() before and
// cleanup() after every test function and every data row, so each starts with a new Main, a new
// connection and empty spies. A typical test finds a model by its path through at(), sets a
// property as a page would, and checks the model at once, then waits for the receiver's answer in
// the recorded traffic. The two spies and the three seen members are shared state; the spies are
// renewed by init(), while refusedEdits() sets the seen members itself.
class JavadSurveyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Records the raw text passing through Main from before the connection is opened. Tests that
    // need only later text call clear() on it first.
    std::unique_ptr<QSignalSpy> raw;
    // Records Main's errors. Tests of accepted edits expect it to be empty, so an unexpected error
    // while connecting fails them too.
    std::unique_ptr<QSignalSpy> errors;

    // Paths are relative to the receiver's javad node. The typed helpers below give null when the
    // object found there is of another class, which is why some tests verify the pointer before
    // use.
    QObject *at(const QString &path) { return fixture::object(*model, QStringLiteral("receiver.javad.") + path); }
    Node *node(const QString &path) { return qobject_cast<Node *>(at(path)); }
    Param *param(const QString &path) { return qobject_cast<Param *>(at(path)); }
    BasePoint *point(const QString &name)
    {
        return qobject_cast<BasePoint *>(at(QStringLiteral("params.survey.base.position.") + name));
    }
    // Joins the recorded pieces without a separator, so a message that arrived split over two
    // signals is still found. The text is rebuilt on each call, which lets the waiting macros see
    // what has arrived since the last try.
    QString traffic() const
    {
        QString all;
        for (const QList<QVariant> &call : std::as_const(*raw))
            all += call.at(0).toString();
        return all;
    }
    // What noteSeen() reads and where it keeps it. The owner must be set before the watched
    // property can notify, because the slot uses it without a check.
    QObject *seenOwner = nullptr;
    QByteArray seenProperty;
    QVariantList seenValues;

    // The first argument of each recorded error, in the order they came.
    QStringList errorTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &call : std::as_const(*errors))
            texts << call.at(0).toString();
        return texts;
    }

    // The base section open while connected: its positions are read.
    void openBase()
    {
        // The values arrive after the request, so each point is awaited on its own. Without the
        // wait a test could edit or compare a position that has not been read yet.
        node(QStringLiteral("params.survey.base"))->update();
        QTRY_VERIFY(!point(QStringLiteral("apc"))->xyz()->x().toString().isEmpty());
        QTRY_VERIFY(!point(QStringLiteral("arp"))->xyz()->x().toString().isEmpty());
    }

public slots:
    // Reads the property during the notification, which a signal spy cannot do afterwards. It is a
    // public slot because Qt Test runs private slots as tests, and it must stay a slot because
    // refusedEdits() looks it up by name.
    void noteSeen() { seenValues << seenOwner->property(seenProperty); }

private slots:
    void init()
    {
        // The spies are made before the port is opened so that they also catch the first traffic
        // and any error of the connection. Each assignment drops the spy of the previous test.
        model = std::make_unique<Main>();
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        QVERIFY(fixture::connectPort(*model, QStringLiteral("SIM-JAVAD"), 8000));
        QVERIFY(model->isJavad());
    }

    void cleanup()
    {
        // The port is closed while the model is still whole. The spies outlive the model here and
        // are replaced by the next init().
        model->closeCurrentPort();
        model.reset();
    }

    // Points on both sides of the equator and the meridian, at the poles and
    // high up: geodetic to Cartesian and back gives the same point.
    void conversionGoesBothWays_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("alt");
        QTest::newRow("Moscow") << 55.751244 << 37.618423 << 156.42;
        QTest::newRow("south-west") << -33.8568 << -70.2153 << 2810.5;
        QTest::newRow("equator, meridian") << 0.0 << 0.0 << 0.0;
        QTest::newRow("date line") << 12.5 << 180.0 << -25.0;
        QTest::newRow("north pole") << 90.0 << 0.0 << 100.0;
        QTest::newRow("south pole") << -90.0 << 45.0 << 2835.0;
        QTest::newRow("Dead Sea") << 31.5 << 35.5 << -430.0;
    }

    void conversionGoesBothWays()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, alt);
        const BasePoint::Ecef e = models::gnss::earth::toEcef({lat, lon, alt});
        const BasePoint::Geodetic g = models::gnss::earth::toGeodetic(e);
        // 1e-10 of a degree is about 0.01 mm on the ground, the same size as the 1e-5 m allowed
        // for the altitude below.
        QVERIFY2(std::abs(g.lat - lat) < 1e-10, qPrintable(QString::number(g.lat, 'g', 17)));
        // At a pole every longitude is the same point, so it is not compared there. The remainder
        // makes both names of the date line equal: for 180 returned as -180 the difference is
        // -360, and its remainder by 360 is 0.
        if (std::abs(lat) < 90)
            QVERIFY2(std::abs(std::remainder(g.lon - lon, 360.0)) < 1e-10, qPrintable(QString::number(g.lon, 'g', 17)));
        QVERIFY2(std::abs(g.alt - alt) < 1e-5, qPrintable(QString::number(g.alt, 'g', 17)));
        // A known point: the equator on the meridian lies one semi-major axis out.
        if (lat == 0 && lon == 0 && alt == 0) {
            // Comparing doubles with QCOMPARE uses a relative tolerance, which is of no use around
            // zero, so Y and Z are held to an absolute limit instead.
            QCOMPARE(e.x, 6378137.0);
            QVERIFY(std::abs(e.y) < 1e-9 && std::abs(e.z) < 1e-9);
        }
    }

    // The stored position shows in both forms; an edit of one form is stored
    // and then shows in the other.
    void bothFormsShowTheStoredPoint()
    {
        openBase();
        BasePoint *apc = point(QStringLiteral("apc"));
        auto *lat = apc->geo()->lat();
        auto *lon = apc->geo()->lon();
        QCOMPARE(apc->xyz()->x().toDouble(), 2849840.5571);
        QCOMPARE(apc->xyz()->z().toDouble(), 5249035.5979);
        // 45' 4.4784" is 2704.4784 seconds, or 0.751244 of a degree, so the latitude is 55.751244.
        // The longitude likewise gives 37.618423.
        QCOMPARE(lat->degree().toInt(), 55);
        QCOMPARE(lat->minute().toInt(), 45);
        QCOMPARE(lat->second().toDouble(), 4.4784);
        QCOMPARE(lat->direction()->index(), 0);
        QCOMPARE(lon->degree().toInt(), 37);
        QCOMPARE(lon->minute().toInt(), 37);
        QCOMPARE(lon->second().toDouble(), 6.3228);
        QCOMPARE(apc->geo()->alt().toDouble(), 158.213);

        // Made after the base section was read, so the counts below are of edits alone. The second
        // spy shows that editing one point does not write the other.
        QSignalSpy apcSent(apc->stored(), &Param::writeRequested);
        QSignalSpy arpSent(point(QStringLiteral("arp"))->stored(), &Param::writeRequested);
        // Seconds typed in the geodetic form: stored as X;Y;Z, shown back as typed.
        const QString before = apc->xyz()->y().toString();
        // A decimal comma is taken as well as a point. Changing the latitude also changes Y,
        // though no Cartesian field was touched.
        lat->setSecond(QStringLiteral("12,5"));
        QCOMPARE(lat->second().toDouble(), 12.5);
        QCOMPARE(apcSent.count(), 1);
        QVERIFY(apc->xyz()->y().toString() != before);
        // The stored text is parsed back and checked for success before it is dereferenced.
        const auto stored = BasePoint::fromWire(apc->stored()->value(QStringLiteral("value")).toString());
        QVERIFY(stored);
        const BasePoint::Geodetic g = models::gnss::earth::toGeodetic(*stored);
        // Expects 55 + 0.75 + 0.0034722 = 55.7534722 degrees. The limit of 1e-8, about 1 mm, is
        // wider than in the conversion test because this point has passed through text.
        QVERIFY(std::abs(g.lat - (55 + 45 / 60.0 + 12.5 / 3600)) < 1e-8);
        // The write request was counted at once, but the receiver's answer comes through the event
        // loop and has to be awaited.
        QTRY_VERIFY(traffic().contains(QStringLiteral("%VAL,base.apc,") + BasePoint::toWire(*stored)));

        // X typed in the Cartesian form moves the geodetic one.
        apc->xyz()->setX(QStringLiteral("2849850.5"));
        QCOMPARE(apc->xyz()->x().toDouble(), 2849850.5);
        QVERIFY(lon->second().toDouble() != 6.3228);
        QCOMPARE(apcSent.count(), 2);

        // The other point is its own.
        QCOMPARE(point(QStringLiteral("arp"))->xyz()->x().toDouble(), 2849840.5295);
        QCOMPARE(arpSent.count(), 0);

        // A negative degree is the other hemisphere; the hemisphere itself flips the sign.
        lon->setDegree(QStringLiteral("-37"));
        // The typed sign moves into the direction: index 1 is west, and the degree field shows 37
        // without a minus. Y has the sign of the longitude here, so it tells the hemisphere in the
        // Cartesian form.
        QCOMPARE(lon->direction()->index(), 1);
        QCOMPARE(lon->degree().toInt(), 37);
        QVERIFY(apc->xyz()->y().toDouble() < 0);
        lon->direction()->setIndex(0);
        QVERIFY(apc->xyz()->y().toDouble() > 0);
        QVERIFY(errorTexts().isEmpty());
    }

    // Each refused edit names its reason, sends nothing, and tells the views
    // the kept value again.
    void refusedEdits_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("minutes 60") << "lat.minute" << "60" << "Minutes must be a whole number from 0 to 59";
        QTest::newRow("minutes negative") << "lon.minute" << "-3" << "Minutes must be a whole number from 0 to 59";
        QTest::newRow("latitude degrees 91") << "lat.degree" << "91" << "Degrees of latitude must be a whole number from -90 to 90";
        QTest::newRow("longitude degrees -181") << "lon.degree" << "-181" << "Degrees of longitude must be a whole number from -180 to 180";
        // 90 is within the range for degrees, but the minutes and seconds are kept, and 90° 45'
        // lies past the pole. The next row does the same with 180° 37', so the whole angle is
        // checked as well as its parts.
        QTest::newRow("beyond the pole") << "lat.degree" << "90" << "Latitude cannot exceed 90°";
        QTest::newRow("beyond the date line") << "lon.degree" << "-180" << "Longitude cannot exceed 180°";
        QTest::newRow("seconds 60") << "lat.second" << "60" << "Seconds must be a number from 0 to less than 60";
        QTest::newRow("seconds not a number") << "lon.second" << "abc" << "Seconds must be a number from 0 to less than 60";
        // An emptied field is refused and not read as zero.
        QTest::newRow("seconds emptied") << "lat.second" << "" << "Seconds must be a number from 0 to less than 60";
        QTest::newRow("degrees not a number") << "lat.degree" << "4x" << "Degrees of latitude must be a whole number from -90 to 90";
        QTest::newRow("X not a number") << "x" << "abc" << "X must be a number";
        // The whole text must be a number; a valid start such as 5249035 is not enough.
        QTest::newRow("Z a formula") << "z" << "5249035+1" << "Z must be a number";
        QTest::newRow("altitude not a number") << "alt" << "high" << "Altitude must be a number";
        // The altitude is a proper number, but at this latitude it puts the point about 21 km from
        // the centre of the Earth. The check is therefore on the resulting position.
        QTest::newRow("the centre of the Earth") << "alt" << "-6370000" << "The position lies too close to the centre of the Earth";
    }

    void refusedEdits()
    {
        QFETCH(QString, member);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        openBase();
        BasePoint *apc = point(QStringLiteral("apc"));
        // Chooses the object that holds the member: the angle for "lat." and "lon.", the geodetic
        // form for "alt", and the Cartesian form for "x" and "z".
        QObject *owner = member.startsWith(QLatin1String("lat.")) ? static_cast<QObject *>(apc->geo()->lat())
                         : member.startsWith(QLatin1String("lon.")) ? static_cast<QObject *>(apc->geo()->lon())
                         : member == QLatin1String("alt")          ? static_cast<QObject *>(apc->geo())
                                                                   : static_cast<QObject *>(apc->xyz());
        // Takes the part after the last dot, so "lat.minute" gives "minute" and "x" stays "x".
        const QByteArray property = member.section(u'.', -1).toLatin1();
        const QString wire = apc->stored()->value(QStringLiteral("value")).toString();
        const QVariant kept = owner->property(property);
        // Fails early when the row names a property the object does not have.
        QVERIFY(kept.isValid());
        // A view bound to the member hears of it twice: through an empty value, then the kept one.
        const QMetaProperty meta = owner->metaObject()->property(owner->metaObject()->indexOfProperty(property));
        // The signal is taken from the property's own description, so one test body serves all the
        // rows whatever their signals are called.
        QSignalSpy notified(owner, meta.notifySignal());
        QSignalSpy sent(apc->stored(), &Param::writeRequested);
        // This form of connect() needs a method object on both sides, so the slot is found by its
        // exact signature. The connection ends when cleanup() destroys the model.
        connect(owner, meta.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("noteSeen()")));
        seenOwner = owner;
        seenProperty = property;
        // One test object serves all the rows, so values seen in the previous row must be dropped.
        seenValues.clear();
        owner->setProperty(property, typed);
        QCOMPARE(errorTexts().size(), 1);
        QCOMPARE(errorTexts().first(), error);
        QCOMPARE(notified.count(), 2);
        // The slot runs inside each emission, so the list shows the order: an invalid value first,
        // then the kept one. The count alone would not show what a view reads at each step.
        QCOMPARE(seenValues, QVariantList({QVariant(), kept}));
        QCOMPARE(owner->property(property), kept);
        // The stored text must be the same character for character, not merely an equal position
        // after a conversion.
        QCOMPARE(apc->stored()->value(QStringLiteral("value")).toString(), wire);
        QCOMPARE(sent.count(), 0);
    }

    // The receiver refuses a position: both forms show its stored one again.
    void positionRefusedByTheReceiver()
    {
        const QJsonObject identity = SimulatedDevices::device(QStringLiteral("SIM-JAVAD"));
        const auto read = [](const QString &path) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return QJsonDocument::fromJson(file.readAll()).object();
        };
        // The stock description of the receiver is loaded and extended, so its other refusals
        // remain and one is added for base.arp.
        QJsonObject device = read(QStringLiteral(":/models/data/javad/device.json"));
        QJsonObject refuse = device.value(QStringLiteral("refuse")).toObject();
        // The position is X;Y;Z. The pattern skips X up to the first semicolon and then needs a
        // minus, so "2849840.5;-2196000;5249035" is refused and the same text with a positive Y is
        // accepted.
        refuse.insert(QStringLiteral("base.arp"), QStringLiteral("^[^;]*;-")); // west of Greenwich
        device.insert(QStringLiteral("refuse"), refuse);
        const QJsonObject tree = read(QStringLiteral(":/models/data/javad/tree.json"));
        const Protocol protocol = Protocol::fromResource(QStringLiteral("javad"));
        // init() has already connected the stock receiver, so it is closed before the changed one
        // takes its place. The models are looked up after the new connection.
        model->closeCurrentPort();
        QVERIFY(fixture::connectSimulated(*model, identity, protocol, tree, device));
        openBase();
        BasePoint *arp = point(QStringLiteral("arp"));
        const QVariant y = arp->xyz()->y();
        const QVariant degrees = arp->geo()->lon()->degree();
        // Listens to the stored parameter itself, which reports the refusal of its own write.
        QSignalSpy refused(arp->stored(), &Param::error);
        arp->geo()->lon()->setDegree(QStringLiteral("-37")); // west: a negative Y
        // The edit shows at once, before the receiver has answered. These two checks must come
        // before the wait, which runs the event loop and lets the refusal undo the edit.
        QVERIFY(arp->xyz()->y().toDouble() < 0);
        QCOMPARE(arp->geo()->lon()->direction()->index(), 1);
        QVERIFY(refused.wait(3000));
        // Both forms are back at the values saved before the edit, though only the longitude was
        // typed.
        QCOMPARE(arp->xyz()->y(), y);
        QCOMPARE(arp->geo()->lon()->direction()->index(), 0);
        QCOMPARE(arp->geo()->lon()->degree(), degrees);
    }

    // Free texts reach the receiver only in a form it takes.
    void freeTextsAreChecked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");
        QTest::newRow("antenna id") << "params.survey.base.antenna.id" << "GRANT-G3T NONE" << true;
        QTest::newRow("antenna id with the separator") << "params.survey.base.antenna.id" << "A,B" << false;
        // A line end would close the command and make the rest of the text a second one.
        QTest::newRow("antenna id with a line end") << "params.survey.base.antenna.id" << "A\r\n%SET,rcv.reset,1" << false;
        QTest::newRow("antenna id in Cyrillic") << "params.survey.base.antenna.id" << "Антенна" << false;
        // 32 characters are already too many.
        QTest::newRow("antenna id too long") << "params.survey.base.antenna.id" << QString(32, u'A') << false;
        QTest::newRow("antenna serial") << "params.survey.base.antenna.sn" << "00412-7" << true;
        QTest::newRow("antenna serial with a tab") << "params.survey.base.antenna.sn" << "004\t12" << false;
        QTest::newRow("station id") << "params.survey.rover.dgps.fixedRefStationId" << "1021" << true;
        QTest::newRow("station id with letters") << "params.survey.rover.dgps.fixedRefStationId" << "10a" << false;
        // Four digits pass in the row above the letters, and a fifth is refused.
        QTest::newRow("station id too long") << "params.survey.rover.dgps.fixedRefStationId" << "10211" << false;
        QTest::newRow("source port") << "params.survey.rover.dgps.sourcePort" << "/dev/ser/c" << true;
        QTest::newRow("another source port") << "params.survey.rover.dgps.sourcePort" << "/dev/ser/b" << true;
        QTest::newRow("source port with a command") << "params.survey.rover.dgps.sourcePort" << "/dev/ser/c;reset" << false;
        // A path is not enough: the two accepted ports are names under /dev/ser/.
        QTest::newRow("source port elsewhere") << "params.survey.rover.dgps.sourcePort" << "../../etc" << false;
    }

    void freeTextsAreChecked()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(bool, sent);
        Param *p = param(path);
        QVERIFY(p);
        QSignalSpy requested(p, &Param::writeRequested);
        p->setProperty("value", text);
        // Checked right after the edit without waiting, since the write is requested, or the text
        // refused, inside setProperty() itself.
        QCOMPARE(requested.count(), sent ? 1 : 0);
        if (sent) {
            // The receiver repeats the accepted value under the parameter's own key, which shows
            // that the text arrived unchanged.
            QTRY_VERIFY(traffic().contains(QStringLiteral("%VAL,%1,%2").arg(p->key(), text)));
            QVERIFY(errorTexts().isEmpty());
        } else {
            QCOMPARE(errorTexts().size(), 1);
            // The message must name the field, so that the user can tell which text was refused.
            QVERIFY2(errorTexts().first().contains(p->fieldName()), qPrintable(errorTexts().first()));
            QVERIFY(p->value(QStringLiteral("value")).toString() != text);
        }
    }

    // The data link comes up a few seconds after the table is first asked for,
    // while the fix is RTK; its counters grow in the same row; a standalone
    // fix has no link.
    void dataLinkFollowsTheCorrections()
    {
        auto *links = qobject_cast<DeviceList *>(at(QStringLiteral("dataLink")));
        QVERIFY(links);
        // The names are compared together with their order.
        QCOMPARE(links->roles(), QStringList({"port", "decoder", "refStation", "time", "good", "bad", "quality",
                                              "latency", "period"}));
        QSignalSpy inserted(links, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(links, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(links, &QAbstractItemModel::dataChanged);
        // Started before the table is first asked for, so the time measured includes the whole
        // delay of the link.
        QElapsedTimer clock;
        clock.start();
        links->update();
        QTRY_COMPARE_WITH_TIMEOUT(links->count(), 1, 8000);
        // The row must not come early either. 200 ms are allowed for the difference between the
        // two clocks' starting points.
        QVERIFY2(clock.elapsed() >= javad::SimulatedReceiver::linkDelayMs - 200, qPrintable(QString::number(clock.elapsed())));
        // A copy of the row as it was, to compare the growing counter with.
        const QVariantMap first = links->get(0);
        QCOMPARE(first.value("port").toString(), QStringLiteral("/dev/ser/c"));
        QCOMPARE(first.value("decoder").toString(), QStringLiteral("RTCM 3.x"));
        QTRY_VERIFY_WITH_TIMEOUT(links->get(0).value("good").toInt() > first.value("good").toInt(), 4000);
        // One insertion, no removals and some data changes show that the row is updated in place
        // and not replaced at each report.
        QCOMPARE(inserted.count(), 1);
        QVERIFY(changed.count() > 0);
        QCOMPARE(removed.count(), 0);

        param(QStringLiteral("params.survey.rover.positioning.compMode"))->setProperty("index", 0);
        QTRY_COMPARE_WITH_TIMEOUT(links->count(), 0, 5000);
        QTRY_VERIFY(traffic().contains(QStringLiteral("GNGGA,")));
        // The standalone fix shows in the stream too.
        QTRY_VERIFY(QRegularExpression(QStringLiteral("GNGGA,[^,]*,[^,]*,[NS],[^,]*,[EW],1,")).match(traffic().right(4000)).hasMatch());
        // Returning to index 3 brings the link back, so its loss was not final.
        param(QStringLiteral("params.survey.rover.positioning.compMode"))->setProperty("index", 3);
        QTRY_COMPARE_WITH_TIMEOUT(links->count(), 1, 8000);
        links->idle();
    }

    // A system switched off leaves the sky the receiver reports; on again, it comes back.
    void switchedOffSystemsLeaveTheSky()
    {
        auto *glonass = param(QStringLiteral("params.survey.positioning.satSystem.glo"));
        // The three numbers are the count of messages, the number of this one and the satellites
        // in view, so 1,1,00 is an empty GLONASS sky.
        const QRegularExpression none(QStringLiteral("\\$GLGSV,1,1,00[,*]"));
        // Matches 01 to 09 satellites in view. A simulated sky with ten or more would not match.
        const QRegularExpression some(QStringLiteral("\\$GLGSV,\\d,\\d,0[1-9]"));
        QTRY_VERIFY(some.match(traffic()).hasMatch());
        glonass->setProperty("value", false);
        QTRY_VERIFY(traffic().contains(QStringLiteral("%VAL,pos.sys.glo,0")));
        // Sentences sent before the change was confirmed still list GLONASS, so they are forgotten
        // first. GPS and Galileo sentences are then awaited to show that the stream goes on and
        // that GLONASS alone is gone.
        raw->clear();
        QTRY_VERIFY_WITH_TIMEOUT(traffic().contains(QStringLiteral("$GPGSV")) && traffic().contains(QStringLiteral("$GAGSV")), 3000);
        QTRY_VERIFY(none.match(traffic()).hasMatch());
        QVERIFY(!some.match(traffic()).hasMatch());
        glonass->setProperty("value", true);
        QTRY_VERIFY(traffic().contains(QStringLiteral("%VAL,pos.sys.glo,1")));
        // Cleared again so that the match comes from sentences sent after the system was switched
        // on.
        raw->clear();
        QTRY_VERIFY_WITH_TIMEOUT(some.match(traffic()).hasMatch(), 3000);
    }

    // The tracking mask is the satellites page's: one receiver setting.
    void trackingMaskIsTheSatellitesMask()
    {
        auto *positioning = node(QStringLiteral("params.survey.positioning"));
        positioning->update();
        auto *lockSats = param(QStringLiteral("params.survey.positioning.elMask.lockSats"));
        auto *compPos = param(QStringLiteral("params.survey.positioning.elMask.compPos"));
        // The first value must have been read before the change below, or a late answer of 5 could
        // be taken for the result.
        QTRY_VERIFY(traffic().contains(QStringLiteral("%VAL,sat.elMask,5")));
        // The mask is set through the satellites model, and the survey parameter has to follow
        // without being edited.
        QMetaObject::invokeMethod(at(QStringLiteral("satellites")), "setElevationMask", Q_ARG(int, 15));
        QTRY_COMPARE(lockSats->value(QStringLiteral("value")).toInt(), 15);
        // The mask for computing the position is a separate setting and stays at 5.
        QCOMPARE(compPos->value(QStringLiteral("value")).toInt(), 5);
        // An elevation cannot exceed 90 degrees, so 95 is refused with one error and the old value
        // stays.
        compPos->setProperty("value", QStringLiteral("95"));
        QCOMPARE(compPos->value(QStringLiteral("value")).toInt(), 5);
        QCOMPARE(errorTexts().size(), 1);
        positioning->idle();
    }

    void measurementsFromTheStream()
    {
        auto *meas = qobject_cast<NmeaMeasurements *>(at(QStringLiteral("meas")));
        QVERIFY(meas);
        meas->update();
        // Looks the node up and reads it anew on each call, so it can be used inside a waiting
        // check.
        const auto shown = [this](const QString &path) {
            return qobject_cast<Node *>(at(QStringLiteral("meas.") + path))->value(QStringLiteral("value")).toString();
        };
        // Only the horizontal error is awaited; the values after it are read at once and rely on
        // having arrived by then.
        QTRY_VERIFY(!shown(QStringLiteral("rms.hrms")).isEmpty());
        QVERIFY(!shown(QStringLiteral("rms.vrms")).isEmpty());
        QVERIFY(shown(QStringLiteral("position.latitude")).startsWith(QStringLiteral("55°45'")));
        QCOMPARE(shown(QStringLiteral("position.solution")), QStringLiteral("RTK fixed"));
        QVERIFY(!shown(QStringLiteral("dop.vdop")).isEmpty());
        QVERIFY(!shown(QStringLiteral("velocity.value")).isEmpty());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(shown(QStringLiteral("time.value"))).hasMatch());

        // A real receiver's error statistics.
        QFile capture(paths::testData(QStringLiteral("/captures/ublox-zed-f9r.log")));
        QVERIFY(capture.open(QIODevice::ReadOnly));
        // With the port closed, the simulator's sentences cannot overwrite the values taken from
        // the capture. The lines are then handed to take() directly, so the results need no
        // waiting.
        model->closeCurrentPort();
        meas->update();
        QByteArray last;
        for (const QByteArray &line : capture.readAll().split('\n')) {
            meas->take(QString::fromLatin1(line));
            // Each later sentence replaces the one before, as in the model, so the last one gives
            // the expected values.
            if (line.contains("GST,"))
                last = line;
        }
        // $GNGST,...,sLat,sLon,sAlt: the horizontal error is their hypotenuse.
        const QList<QByteArray> f = last.left(last.indexOf('*')).split(',');
        // For errors of 0.3 and 0.4 this gives 0.5, shown as "0.500".
        const double h = std::hypot(f.value(6).toDouble(), f.value(7).toDouble());
        QCOMPARE(shown(QStringLiteral("rms.hrms")), QString::number(h, 'f', 3));
        QCOMPARE(shown(QStringLiteral("rms.vrms")), QString::number(f.value(8).toDouble(), 'f', 3));
    }

    // The receiver confirms the reset, then restarts; the model tells the page.
    void resetIsConfirmed()
    {
        QObject *javad = fixture::object(*model, QStringLiteral("receiver.javad"));
        QVERIFY(javad);
        // The object is known here only as a QObject, so the signal is named by text. The spy must
        // exist before the reset is called.
        QSignalSpy occured(javad, SIGNAL(resetOccured()));
        QVERIFY(QMetaObject::invokeMethod(javad, "reset"));
        QVERIFY(occured.wait(3000));
        QCOMPARE(occured.count(), 1);
        // Not awaited: the receiver's confirmation must already be in the traffic when the signal
        // has come.
        QVERIFY(traffic().contains(QStringLiteral("%VAL,rcv.reset,1")));
    }
};

// Gives the tests an event loop without a graphical application. The generated file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(JavadSurveyTest)
#include "tst_javadSurvey.moc"
