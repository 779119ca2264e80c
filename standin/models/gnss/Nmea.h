#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// NMEA 0183 as the program reads it: the sentences of a line and typed
// readings of the sentences it uses. (The simulated receivers write theirs
// with models/simulation/device/NmeaWriter.h.)
namespace models::gnss::Nmea {

// One NMEA 0183 sentence whose checksum held: "$GPGSV,..." gives the talker
// "GP", the type "GSV" and its fields after the address.
struct Sentence
{
    QString talker;
    QString type;
    QStringList fields;
    // False for a sentence that came without a checksum (Checksum::Optional).
    bool checked = true;
};

enum class Checksum {
    Required,
    // A sentence without one ("$GPGGA,...,M,," to the line's end) is taken as
    // it stands; one that has one must still be right.
    Optional,
};

// Every well-formed sentence in a line as a link delivers it. Whatever lies
// around them (binary frames of other protocols, a sentence cut short by the
// link, a line that is no NMEA at all) is skipped, and a sentence that follows
// such bytes on the same line is still found. Proprietary ($P...) and
// encapsulated (!...) sentences are not returned.
QList<Sentence> sentences(QStringView line, Checksum checksum = Checksum::Required);

// A line of a receiver's stream with its sentences, decoded once for every
// reader of the stream. Sentences without a checksum are kept, marked
// unchecked, for the readers that take them; one whose checksum is wrong is
// dropped for all.
struct Line
{
    Line() = default;
    // Decodes the text; implicit, so that a line of text can be handed to a
    // reader as it stands.
    Line(const QString &text); // NOLINT(google-explicit-constructor)

    QList<Sentence> sentences;
};

// Fields, as numbers: nothing for an empty field, text that is no number, or
// an infinite one.
std::optional<double> number(QStringView field);
std::optional<int> whole(QStringView field);
// "ddmm.mmmm" (or "dddmm.mmmm") and its hemisphere letter as signed degrees;
// nothing for minutes of 60 or more, a hemisphere of the other axis, or an
// angle beyond the pole or the date line.
std::optional<double> latitude(QStringView field, QStringView hemisphere);
std::optional<double> longitude(QStringView field, QStringView hemisphere);

// A time of day, "hhmmss" with or without fractions: milliseconds since
// midnight, and the fraction as written (".00" or empty).
struct TimeOfDay
{
    qint64 ms = 0;
    QString fraction;
};
std::optional<TimeOfDay> timeOfDay(QStringView field);

// What GGA and GNS both tell of a position.
struct Position
{
    std::optional<TimeOfDay> time;
    std::optional<double> lat, lon;
    std::optional<int> satellites;
    std::optional<double> hdop;
    std::optional<double> height; // above mean sea level, metres
    std::optional<double> separation;
    std::optional<double> age;    // of the corrections, seconds
    QString station;              // the reference station's id as written
};

// The position of a GGA sentence.
struct Gga : Position
{
    std::optional<int> quality;   // 0 no fix, 1 to 8 the kinds FixQuality names
    QString qualityText;          // the field as written
};
std::optional<Gga> gga(const Sentence &s);

// The position and motion of an RMC sentence.
struct Rmc
{
    std::optional<TimeOfDay> time;
    bool valid = false; // status A
    bool statusKnown = false; // A or V
    std::optional<double> lat, lon;
    std::optional<double> knots;
    std::optional<double> course;
    QDate date; // two-digit years are this century's
};
std::optional<Rmc> rmc(const Sentence &s);

// The fix type, the satellites used and the dilutions of a GSA sentence.
struct Gsa
{
    int fixType = 0; // 1 none, 2 2D, 3 3D; 0 unreadable
    QList<int> numbers; // satellites used, as NMEA numbers them
    std::optional<double> pdop, hdop, vdop;
    int systemId = 0; // NMEA 4.10; 0 when the sentence names none
};
std::optional<Gsa> gsa(const Sentence &s);

// One part of a GSV cycle: the satellites in view of one system, and since
// NMEA 4.10 of one signal. Refused whole when any block is malformed.
struct Gsv
{
    struct Satellite
    {
        QString id;
        int number = 0;
        std::optional<int> elevation; // degrees, -90 to 90
        std::optional<int> azimuth;   // degrees, 0 to 359
        std::optional<int> snr;       // dB-Hz
    };
    int total = 0;
    int index = 0;
    int inView = 0;
    QString signal; // empty before NMEA 4.10
    QList<Satellite> satellites;
};
std::optional<Gsv> gsv(const Sentence &s);

// The error estimates of a GST sentence, metres.
struct Gst
{
    std::optional<TimeOfDay> time;
    std::optional<double> rms, sigmaLat, sigmaLon, sigmaHeight;
};
std::optional<Gst> gst(const Sentence &s);

// The position of a GNS sentence: a mode letter per system ("N" none, "A"
// autonomous, "D" differential, "R" RTK fixed, "F" RTK float ...).
struct Gns : Position
{
    QString modes;
    bool fix = false; // some system's mode is other than "N"
};
std::optional<Gns> gns(const Sentence &s);

} // namespace models::gnss::Nmea
