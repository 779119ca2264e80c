// The NMEA 0183 reader and writer against real receivers' recordings (GPSD's
// regression captures, see data/captures/COPYING): every sentence of the kinds
// the program reads decodes, the values of a known epoch come out as written,
// a damaged checksum is refused; and the shared formats (fix-quality names,
// degrees, minutes and seconds) say the same wherever they are used.
#include "test_paths.h"

#include <models/gnss/Angle.h>
#include <models/gnss/FixQuality.h>
#include <models/gnss/Nmea.h>
#include <models/simulation/device/NmeaWriter.h>

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace models::gnss;

namespace {

// Returns an empty list for a missing recording, which the caller checks. An existing but empty
// file still yields one empty line, so the caller's count of GGA sentences is what catches that
// case.
QStringList capture(const QString &name)
{
    QFile file(paths::testData(QStringLiteral("/captures/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(u'\n');
}

// The kinds that are counted. The list must match the branches of decodes(): a kind without a
// branch there would fail on its first sentence, and a kind missing here would go unchecked.
const QStringList decodedTypes = {QStringLiteral("GGA"), QStringLiteral("RMC"), QStringLiteral("GSA"),
                                  QStringLiteral("GSV"), QStringLiteral("GST"), QStringLiteral("GNS")};

// Picks the decoder by sentence type and reports only whether it gave a result; the values
// themselves are checked in knownEpoch(). A type without a decoder counts as not decoded.
bool decodes(const Nmea::Sentence &s)
{
    if (s.type == QLatin1String("GGA"))
        return Nmea::gga(s).has_value();
    if (s.type == QLatin1String("RMC"))
        return Nmea::rmc(s).has_value();
    if (s.type == QLatin1String("GSA"))
        return Nmea::gsa(s).has_value();
    if (s.type == QLatin1String("GSV"))
        return Nmea::gsv(s).has_value();
    if (s.type == QLatin1String("GST"))
        return Nmea::gst(s).has_value();
    if (s.type == QLatin1String("GNS"))
        return Nmea::gns(s).has_value();
    return false;
}

// Insists on exactly one sentence in the line. Otherwise it returns a default sentence, with no
// fields, and so avoids calling first() on an empty list.
Nmea::Sentence only(const QString &line)
{
    const QList<Nmea::Sentence> all = Nmea::sentences(line);
    return all.size() == 1 ? all.first() : Nmea::Sentence{};
}

// An unset value is never near anything, and testing it first keeps the dereference valid. The
// tolerance of 1e-9 absorbs the rounding of minutes / 60; in degrees of latitude it is about a
// tenth of a millimetre.
bool near(const std::optional<double> &v, double expected) { return v && std::abs(*v - expected) < 1e-9; }

} // namespace

// Checks the reader in two ways: by number, against a separate count over whole recordings, and by
// value, against sentences written out in the tests. The writer is then checked by reading its
// output back.
class NmeaSentencesTest : public QObject
{
    Q_OBJECT

private slots:
    void everySentenceOfARecordingDecodes_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"bu353-glonass.log", "skytraq-PX1172RH_DS.log", "ublox-neo-m9n-nmea.log",
                                 "quectel-eg25-g.log", "ublox-zed-f9r.log"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Counted apart from the reader: each "$" sentence of a decoded kind whose
    // checksum holds, wherever it stands on a line.
    void everySentenceOfARecordingDecodes()
    {
        QFETCH(QString, name);
        const QStringList lines = capture(name);
        QVERIFY(!lines.isEmpty());
        // Group 1 is the body the checksum covers, group 2 the three-letter type and group 3 the
        // checksum. The character class is printable ASCII without 0x2a, the asterisk, so a body
        // ends at the first asterisk and binary bytes break the match.
        static const QRegularExpression whole(QStringLiteral("\\$([A-Z]{2}([A-Z]{3}),[\\x20-\\x29\\x2b-\\x7e]*)\\*([0-9A-F]{2})"));
        QHash<QString, int> expected, read;
        for (const QString &line : lines) {
            // Lines starting with # are skipped before both counts, so text in them cannot tip the
            // comparison either way.
            if (line.startsWith(u'#'))
                continue;
            for (const QRegularExpressionMatch &m : whole.globalMatch(line)) {
                // The checksum is the exclusive or of the characters between "$" and "*", worked
                // out here without the reader's help so that a mistake there cannot hide itself.
                quint8 sum = 0;
                for (QChar c : m.capturedView(1))
                    sum ^= quint8(c.unicode());
                // An address starting with P is proprietary even when it ends like a standard one:
                // PQGSV would pass for a GSV by its last three letters, but the reader does not
                // report it.
                if (decodedTypes.contains(m.captured(2)) && !m.captured(1).startsWith(u'P')
                    && sum == m.captured(3).toUInt(nullptr, 16))
                    ++expected[m.captured(2)];
            }
            for (const Nmea::Sentence &s : Nmea::sentences(line))
                if (decodedTypes.contains(s.type)) {
                    // Decoding is demanded of each sentence the reader returns, and the failing
                    // line is printed. The count after it then shows whether the reader returned
                    // too few or too many.
                    QVERIFY2(decodes(s), qPrintable(line));
                    ++read[s.type];
                }
        }
        // Two empty tables would compare equal, so at least one GGA must have been found before
        // the comparison means anything.
        QVERIFY(expected.value(QStringLiteral("GGA")) > 0);
        QCOMPARE(read, expected);
    }

    // The date field is ddmmyy of this century; what is not a calendar date stays unset.
    void rmcDate_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDate>("date");
        QTest::newRow("ordinary") << QStringLiteral("110720") << QDate(2020, 7, 11);
        QTest::newRow("last of the century") << QStringLiteral("311299") << QDate(2099, 12, 31);
        QTest::newRow("leap day") << QStringLiteral("290224") << QDate(2024, 2, 29);
        // 2024 has a 29 February and 2023 has not, so the day must be checked against the actual
        // month and year, not just against 31.
        QTest::newRow("no leap day") << QStringLiteral("290223") << QDate();
        QTest::newRow("day 32") << QStringLiteral("320120") << QDate();
        QTest::newRow("month 13") << QStringLiteral("011320") << QDate();
        // The third character is the letter O, not a zero.
        QTest::newRow("not digits") << QStringLiteral("11O720") << QDate();
        // Six characters long, but "+1" converts to the number 1: a reader that only converted the
        // pairs would take this for 1 July 2020.
        QTest::newRow("sign") << QStringLiteral("+10720") << QDate();
        QTest::newRow("short") << QStringLiteral("11072") << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }

    void rmcDate()
    {
        QFETCH(QString, field);
        QFETCH(QDate, date);
        // Only the date field changes between the rows, so a difference in the result can come
        // from nothing else.
        const QString body = QStringLiteral("GNRMC,223745.00,A,3806.62964,N,12237.61382,W,0.040,,%1,,,D,V").arg(field);
        quint8 sum = 0;
        for (QChar c : body)
            sum ^= quint8(c.unicode());
        // The checksum needs two upper-case digits. The first row shows why the padding matters:
        // its sum is 14, which prints as "e" and becomes "0E"; a single digit would be refused as
        // cut short.
        const QString checksum = QString::number(sum, 16).rightJustified(2, u'0').toUpper();
        const auto rmc = Nmea::rmc(only(QLatin1Char('$') + body + QLatin1Char('*') + checksum));
        // A bad date does not spoil the sentence: the rest must still decode, and only the date is
        // left unset.
        QVERIFY(rmc);
        QCOMPARE(rmc->date, date);
    }

    // The first epoch of the u-blox M9 recording, field by field.
    void knownEpoch()
    {
        const auto rmc = Nmea::rmc(only(QStringLiteral("$GNRMC,223745.00,A,3806.62964,N,12237.61382,W,0.040,,110720,,,D,V*0E")));
        QVERIFY(rmc);
        QVERIFY(rmc->valid);
        // The time counts milliseconds from midnight: 22:37:45 is 81465 seconds, so 81465000.
        QCOMPARE(rmc->time->ms, (22 * 3600 + 37 * 60 + 45) * 1000);
        // The last two digits before the point are whole minutes: 3806.62964 is 38° and 6.62964
        // minutes. West, like south, makes the angle negative.
        QVERIFY(near(rmc->lat, 38 + 6.62964 / 60));
        QVERIFY(near(rmc->lon, -(122 + 37.61382 / 60)));
        QVERIFY(near(rmc->knots, 0.040));
        // The course field is empty while the receiver stands still. It must be unset, as 0 would
        // mean due north.
        QVERIFY(!rmc->course);
        QCOMPARE(rmc->date, QDate(2020, 7, 11));

        const auto gga = Nmea::gga(only(QStringLiteral("$GNGGA,223745.00,3806.62964,N,12237.61382,W,2,12,0.54,83.1,M,-29.5,M,,0000*44")));
        QVERIFY(gga);
        QCOMPARE(gga->quality, 2);
        QCOMPARE(gga->satellites, 12);
        QVERIFY(near(gga->hdop, 0.54));
        QVERIFY(near(gga->height, 83.1));
        QVERIFY(near(gga->separation, -29.5));
        QVERIFY(!gga->age);
        // The station and the fraction of the second are kept as text, so leading zeros and the
        // number of decimals are not lost.
        QCOMPARE(gga->station, QStringLiteral("0000"));
        QCOMPARE(gga->time->fraction, QStringLiteral(".00"));

        const auto gsa = Nmea::gsa(only(QStringLiteral("$GNGSA,A,3,82,73,74,67,81,83,68,,,,,,0.99,0.54,0.83,2*08")));
        QVERIFY(gsa);
        QCOMPARE(gsa->fixType, 3);
        // The sentence has twelve places for satellites; seven are filled, and the five empty ones
        // are left out rather than read as number 0.
        QCOMPARE(gsa->numbers, (QList<int>{82, 73, 74, 67, 81, 83, 68}));
        QVERIFY(near(gsa->pdop, 0.99) && near(gsa->hdop, 0.54) && near(gsa->vdop, 0.83));
        QCOMPARE(gsa->systemId, 2);

        const auto gsv = Nmea::gsv(only(QStringLiteral("$GPGSV,4,1,16,05,01,047,,10,29,224,,13,22,062,23,15,40,094,,1*65")));
        QVERIFY(gsv);
        QCOMPARE(gsv->total, 4);
        QCOMPARE(gsv->index, 1);
        QCOMPARE(gsv->inView, 16);
        // What follows the last block of four is the signal id. It is text because ids can be
        // letters as well as digits.
        QCOMPARE(gsv->signal, QStringLiteral("1"));
        QCOMPARE(gsv->satellites.size(), 4);
        // The third block is "13,22,062,23": number, elevation, azimuth and signal strength.
        QCOMPARE(gsv->satellites.at(2).number, 13);
        QCOMPARE(gsv->satellites.at(2).elevation, 22);
        QCOMPARE(gsv->satellites.at(2).azimuth, 62);
        QCOMPARE(gsv->satellites.at(2).snr, 23);
        // The first block has no strength. Unset means in view but not tracked, which a 0 would
        // blur.
        QVERIFY(!gsv->satellites.at(0).snr);

        const auto gst = Nmea::gst(only(QStringLiteral("$GNGST,223745.00,228650,2.5,2.4,126,0.98,1.0,3.1*41")));
        QVERIFY(gst);
        // The three fields between the RMS and the latitude's deviation describe the error
        // ellipse. They are passed over: 0.98 is the sixth field.
        QVERIFY(near(gst->rms, 228650) && near(gst->sigmaLat, 0.98) && near(gst->sigmaLon, 1.0) && near(gst->sigmaHeight, 3.1));
    }

    // The Quectel modem's GNS, with and without a fix.
    void gnsOfARealReceiver()
    {
        const auto fix = Nmea::gns(only(QStringLiteral("$GNGNS,191503.01,3645.876324,N,03124.670280,E,AAN,08,1.3,-6.7,32.0,,,V*42")));
        QVERIFY(fix);
        QVERIFY(fix->fix);
        // One letter per satellite system, where N stands for no fix. "AAN" counts as a fix
        // because two systems have one; in "NNN" none has.
        QCOMPARE(fix->modes, QStringLiteral("AAN"));
        QVERIFY(near(fix->lat, 36 + 45.876324 / 60));
        QVERIFY(near(fix->lon, 31 + 24.670280 / 60));
        QCOMPARE(fix->satellites, 8);
        QVERIFY(near(fix->height, -6.7) && near(fix->separation, 32.0));
        const auto none = Nmea::gns(only(QStringLiteral("$GNGNS,191434.96,,,,,NNN,,,,,,*36")));
        QVERIFY(none);
        QVERIFY(!none->fix);
        // Empty coordinates stay unset instead of becoming 0, 0, which is a real place.
        QVERIFY(!none->lat && !none->lon);
    }

    // A real sentence with one character or its checksum changed is refused,
    // also where a sentence without a checksum would be taken.
    void damagedChecksumIsRefused_data()
    {
        // This sentence is accepted as it stands in knownEpoch(), so each refusal below comes from
        // the damage alone.
        const QString good = QStringLiteral("$GNGGA,223745.00,3806.62964,N,12237.61382,W,2,12,0.54,83.1,M,-29.5,M,,0000*44");
        QTest::addColumn<QString>("line");
        QString sum = good;
        sum.back() = u'5';
        QTest::newRow("checksum") << sum;
        QString body = good;
        // Index 20 is the 6 in 3806: the latitude becomes 3807, a whole minute off yet perfectly
        // plausible, which only the checksum can reveal.
        body[20] = u'7';
        QTest::newRow("a digit of the latitude") << body;
        QTest::newRow("checksum cut short") << good.chopped(1);
        QTest::newRow("not hexadecimal") << good.chopped(2) + QStringLiteral("G4");
    }

    void damagedChecksumIsRefused()
    {
        QFETCH(QString, line);
        QVERIFY(Nmea::sentences(line).isEmpty());
        // The optional mode forgives a checksum that is absent, not one that is wrong: once the
        // asterisk is there, two correct digits must follow.
        QVERIFY(Nmea::sentences(line, Nmea::Checksum::Optional).isEmpty());
    }

    void writtenSentencesReadBack()
    {
        // coordinate() takes the number of degree digits and the letters for the positive and
        // negative sides, and returns both fields at once: -33.8688 becomes 33° and 52.128
        // minutes, written "3352.128000,S".
        const QByteArray body = "GNGGA,120000.00," + Nmea::coordinate(-33.8688, 2, 'N', 'S') + ','
                                + Nmea::coordinate(151.2093, 3, 'E', 'W') + ",4,20,0.6,12.0,M,22.0,M,1.0,0001";
        const QByteArray written = Nmea::sentence(body);
        QVERIFY(written.endsWith("\r\n"));
        const auto gga = Nmea::gga(only(QString::fromLatin1(written)));
        QVERIFY(gga);
        // Six decimals of a minute round by at most 0.0000005 / 60, about 8.3e-9 of a degree, so
        // 1e-8 is as tight as the format allows.
        QVERIFY(gga->lat && std::abs(*gga->lat + 33.8688) < 1e-8);
        QVERIFY(gga->lon && std::abs(*gga->lon - 151.2093) < 1e-8);
        QCOMPARE(gga->quality, 4);
        // A minute that would round to 60 carries into the degree.
        QCOMPARE(Nmea::coordinate(59.99999999999, 2, 'N', 'S'), QByteArray("6000.000000,N"));
    }

    void fixQualityNames()
    {
        // The position in this list is the quality number a GGA carries, so the order matters: 4
        // is "RTK fixed", 5 is "RTK float".
        const QStringList names{QStringLiteral("No fix"), QStringLiteral("Single"), QStringLiteral("DGNSS"),
                                QStringLiteral("PPS"), QStringLiteral("RTK fixed"), QStringLiteral("RTK float"),
                                QStringLiteral("Dead reckoning"), QStringLiteral("Manual"), QStringLiteral("Simulation")};
        for (int q = 0; q < names.size(); ++q)
            QCOMPARE(FixQuality::name(q), names.at(q));
        // Numbers on either side of the list give an empty name rather than an out-of-range
        // access.
        QCOMPARE(FixQuality::name(9), QString());
        QCOMPARE(FixQuality::name(-1), QString());
    }

    void degreesMinutesSeconds_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("north") << 55.5 << 5 << QStringLiteral("55°30'00.00000\" N");
        // 0.128 of a minute is 7.68 seconds. The text carries no sign, as the hemisphere letter is
        // handed in by the caller.
        QTest::newRow("the magnitude of a negative angle") << -(33 + 52.128 / 60) << 5 << QStringLiteral("33°52'07.68000\" N");
        // The angle is 0.000000036 seconds short of 11°, which at three decimals would print as
        // 60.000 seconds. Rounding has to come before the split, so that it carries through
        // minutes into degrees.
        QTest::newRow("rounds up into the next degree") << 10.99999999999 << 3 << QStringLiteral("11°00'00.000\" N");
        // 0.000001 × 3600 = 0.0036 seconds, rounded to 0.004.
        QTest::newRow("milliseconds") << 0.000001 << 3 << QStringLiteral("0°00'00.004\" N");
    }

    void degreesMinutesSeconds()
    {
        QFETCH(double, degrees);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(Angle::text(degrees, decimals, QStringLiteral("N")), text);
        const Angle::Dms d = Angle::split(degrees, decimals);
        // The split keeps the sign that the text leaves out, so a caller can choose the hemisphere
        // letter from it.
        QCOMPARE(d.negative, degrees < 0);
        QVERIFY(d.seconds < 60 && d.minutes < 60);
    }
};

QTEST_GUILESS_MAIN(NmeaSentencesTest)
#include "tst_nmeaSentences.moc"
