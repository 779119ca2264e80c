#pragma once

#include <QLocale>
#include <QString>

class QDate;
class QDateTime;

// Every figure the model writes for the interface: in the locale of the
// interface language (the default locale, which choosing the language sets),
// so Russian pages read a decimal comma and English ones a point, and with one
// form of date per language. Digits are never grouped: the model's figures
// stand beside the device's own, which have no grouping.
//
// Texts a device writes stay as they are (a version "4.1.02 Dec,14,2026"),
// and so do the values of parameter fields, which the operator types and the
// device reads with a decimal point.
namespace models::figures {

// The locale of the interface language, without digit grouping.
QLocale locale();

// 12.3457 in English, 12,3457 in Russian.
QString decimal(double value, int decimals);

// A number as a device writes it ("8.41", "-0.5"), with the decimal mark of
// the interface language; any other text (a version "2.31.4", "1e3", a word)
// unchanged.
QString deviceDecimal(const QString &text);

// The date form of the interface language: 2026-12-15 in English, 15.12.2026
// in Russian.
QString dateFormat();
QString date(const QDate &date);

enum class Clock { Minutes, Seconds, Milliseconds };
// The date form and a 24-hour time: 2026-12-15 14:03:05 / 15.12.2026 14:03:05;
// milliseconds after the language's decimal mark.
QString dateTime(const QDateTime &at, Clock clock);

// A date, or a date and time, as devices list them ("2026-03-02 08:12",
// "2026-03-02T08:12:40Z", "2027-06-30") in the language's form, to the
// precision the device gave; any other text unchanged.
QString deviceDate(const QString &text);

// 2.37 MB / 2,37 МБ: powers of 1024 with the units' usual names, two decimals.
QString dataSize(qint64 bytes);

} // namespace models::figures
