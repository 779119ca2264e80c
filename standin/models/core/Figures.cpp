/*
 * Turns numbers, dates and sizes into text by the rules of the default locale. One group of
 * functions formats values; the other rewrites text from a device and hands it back untouched when
 * it does not have the expected form. The locale is asked for again at each call, so a change of
 * language shows in the next figure written.
 */
#include <models/core/Figures.h>

#include <QDateTime>
#include <QRegularExpression>

namespace models::figures {

QLocale locale()
{
    QLocale shown;
    // 12345.5 comes out as 12345.5 in English, not as 12,345.5.
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown;
}

QString decimal(double value, int decimals)
{
    return locale().toString(value, 'f', decimals);
}

QString deviceDecimal(const QString &text)
{
    // Only plain numbers: digits with at most one point and a leading minus.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    if (!number.match(text).hasMatch())
        return text;
    // The text is edited, not parsed and printed again, so the device's precision stays: "8.410"
    // keeps its last zero.
    const QLocale shown = locale();
    QString out = text;
    out.replace(u'.', shown.decimalPoint());
    if (out.startsWith(u'-'))
        out.replace(0, 1, shown.negativeSign());
    return out;
}

QString dateFormat()
{
    return QLocale().language() == QLocale::Russian ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("yyyy-MM-dd");
}

QString date(const QDate &date)
{
    return date.toString(dateFormat());
}

QString dateTime(const QDateTime &at, Clock clock)
{
    QString shown = at.toString(dateFormat() + (clock == Clock::Minutes ? QStringLiteral(" HH:mm") : QStringLiteral(" HH:mm:ss")));
    if (clock == Clock::Milliseconds)
        shown += locale().decimalPoint() + at.toString(QStringLiteral("zzz"));
    return shown;
}

QString deviceDate(const QString &text)
{
    // The time stays as the device gave it (UTC in the lists that show one):
    // only the date and the decimal mark change.
    static const QRegularExpression listed(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?Z?)?$"));
    const QRegularExpressionMatch m = listed.match(text.trimmed());
    if (!m.hasMatch())
        return text;
    // The pattern checks only the count of digits, so "2026-13-40" gets this far and is returned
    // as it came.
    const QDate day = QDate::fromString(m.captured(1), Qt::ISODate);
    if (!day.isValid())
        return text;
    QString shown = date(day);
    if (m.hasCaptured(2)) {
        // Without seconds the fourth capture is empty and toInt gives 0, so "08:12" is checked as
        // 08:12:00.
        const QTime time(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        if (!time.isValid())
            return text;
        shown += u' ' + m.captured(2) + u':' + m.captured(3);
        if (m.hasCaptured(4))
            shown += u':' + m.captured(4);
        // The fraction is copied digit by digit, not padded: "2026-03-02T08:12:40.5Z" becomes
        // "02.03.2026 08:12:40,5" in Russian.
        if (m.hasCaptured(5))
            shown += locale().decimalPoint() + m.captured(5);
    }
    return shown;
}

QString dataSize(qint64 bytes)
{
    return locale().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

} // namespace models::figures
