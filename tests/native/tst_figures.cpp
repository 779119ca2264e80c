// The figures the device model writes for the interface: decimal numbers,
// the device's own decimal readings and dates, the model's dates and data
// sizes, in English and in Russian. Texts that are no such figure pass
// unchanged.
#include <models/gnss/Angle.h>
#include <models/core/Figures.h>

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <functional>

using namespace models;

// Rows hold a call rather than its finished text, so that one row can be run again under each
// default locale. The expected texts are written out by hand, not built with QLocale, so a change
// in the formatting shows as a mismatch.
class FiguresTest : public QObject
{
    Q_OBJECT

    const QLocale english{QLocale::English, QLocale::UnitedStates};
    const QLocale russian{QLocale::Russian, QLocale::Russia};

private slots:
    // The default locale is shared by the whole process, and a failing QCOMPARE leaves the test at
    // once. Resetting it here, after each row, keeps one row's language out of the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void inTheInterfaceLanguage_data()
    {
        using Make = std::function<QString()>;
        // The column's type must be the very type that QFETCH names below,
        // std::function<QString()>, or the fetch fails at run time.
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("inEnglish");
        QTest::addColumn<QString>("inRussian");

        // A fixed UTC time keeps the host's time zone out of the results. The one-digit minute and
        // second show the zero padding, and 250 ms gives a fraction to print.
        const QDateTime at(QDate(2026, 12, 15), QTime(14, 3, 5, 250), QTimeZone::UTC);
        // Taking Make as a parameter turns each lambda into the column's type before it is
        // streamed. The texts go through fromUtf8 because some hold Cyrillic letters or a degree
        // sign.
        const auto row = [](const char *tag, Make make, const char *en, const char *ru) {
            QTest::newRow(tag) << make << QString::fromUtf8(en) << QString::fromUtf8(ru);
        };

        row("distance, four decimals", [] { return figures::decimal(12.345678, 4); }, "12.3457", "12,3457");
        row("a spread of nothing", [] { return figures::decimal(0, 3); }, "0.000", "0,000");
        row("negative", [] { return figures::decimal(-0.5, 3); }, "-0.500", "-0,500");
        // QLocale groups thousands by default, which would give 123,456.75 in English. The value
        // is exact in binary, so rounding plays no part here.
        row("thousands are not grouped", [] { return figures::decimal(123456.75, 2); }, "123456.75", "123456,75");

        row("device reading", [] { return figures::deviceDecimal(QStringLiteral("11.9")); }, "11.9", "11,9");
        row("negative device reading", [] { return figures::deviceDecimal(QStringLiteral("-0.25")); }, "-0.25", "-0,25");
        row("whole device reading", [] { return figures::deviceDecimal(QStringLiteral("42")); }, "42", "42");
        // Swapping the first point without checking the whole text would give 1,9.3 in Russian.
        row("a version is no number", [] { return figures::deviceDecimal(QStringLiteral("1.9.3")); }, "1.9.3", "1.9.3");
        row("an exponent is kept as sent", [] { return figures::deviceDecimal(QStringLiteral("1e3")); }, "1e3", "1e3");
        row("a word", [] { return figures::deviceDecimal(QStringLiteral("n/a")); }, "n/a", "n/a");

        row("date", [] { return figures::date(QDate(2026, 12, 15)); }, "2026-12-15", "15.12.2026");
        // The time is captured by value, since the call runs after this function has returned.
        row("date and minutes", [at] { return figures::dateTime(at, figures::Clock::Minutes); },
            "2026-12-15 14:03", "15.12.2026 14:03");
        row("date and seconds", [at] { return figures::dateTime(at, figures::Clock::Seconds); },
            "2026-12-15 14:03:05", "15.12.2026 14:03:05");
        row("date and milliseconds", [at] { return figures::dateTime(at, figures::Clock::Milliseconds); },
            "2026-12-15 14:03:05.250", "15.12.2026 14:03:05,250");

        row("listed date", [] { return figures::deviceDate(QStringLiteral("2027-06-30")); }, "2027-06-30", "30.06.2027");
        row("listed minutes", [] { return figures::deviceDate(QStringLiteral("2026-03-02 08:12")); },
            "2026-03-02 08:12", "02.03.2026 08:12");
        row("listed seconds", [] { return figures::deviceDate(QStringLiteral("2025-01-14 09:31:00")); },
            "2025-01-14 09:31:00", "14.01.2025 09:31:00");
        // The T and the Z go, but the hour stays 08: the time is not moved to the local zone.
        row("ISO time stamp", [] { return figures::deviceDate(QStringLiteral("2026-03-02T08:12:40Z")); },
            "2026-03-02 08:12:40", "02.03.2026 08:12:40");
        // The fraction keeps the one digit it came with and is not padded to .500, unlike the
        // milliseconds row above.
        row("fraction of a second", [] { return figures::deviceDate(QStringLiteral("2026-03-02T08:12:40.5Z")); },
            "2026-03-02 08:12:40.5", "02.03.2026 08:12:40,5");
        row("a device's own date form", [] { return figures::deviceDate(QStringLiteral("Jan,30,2026")); },
            "Jan,30,2026", "Jan,30,2026");
        // The text has the shape of a date but month 13 does not exist, so it must come back as
        // sent, not rolled over into the next year.
        row("no such month", [] { return figures::deviceDate(QStringLiteral("2026-13-02")); }, "2026-13-02", "2026-13-02");
        row("no such hour", [] { return figures::deviceDate(QStringLiteral("2026-03-02 25:00")); },
            "2026-03-02 25:00", "2026-03-02 25:00");
        row("empty", [] { return figures::deviceDate(QString()); }, "", "");

        // The divisor is a power of 1024: 2480123 / 1048576 = 2.365, shown as 2.37. In the next
        // row 734003 / 1024 = 716.7998, shown as 716.80.
        row("megabytes", [] { return figures::dataSize(2480123); }, "2.37 MB", "2,37 МБ");
        row("kilobytes", [] { return figures::dataSize(734003); }, "716.80 kB", "716,80 кБ");

        // 0.753215 of a degree is 45.1929 minutes, and 0.1929 of a minute is 11.574 seconds,
        // padded to five decimals.
        row("coordinate", [] { return gnss::Angle::text(55.753215, 5, QStringLiteral("N")); },
            "55°45'11.57400\" N", "55°45'11,57400\" N");
        row("seconds below ten keep two digits", [] { return gnss::Angle::text(30.0015, 3, QStringLiteral("E")); },
            "30°00'05.400\" E", "30°00'05,400\" E");
    }

    // The same call in either language, and after going back: the default
    // locale, which choosing the language sets, is what it follows.
    void inTheInterfaceLanguage()
    {
        QFETCH(std::function<QString()>, make);
        QFETCH(QString, inEnglish);
        QFETCH(QString, inRussian);
        QLocale::setDefault(english);
        QCOMPARE(make(), inEnglish);
        QLocale::setDefault(russian);
        QCOMPARE(make(), inRussian);
        // Going back to English would expose a text or locale kept from an earlier call.
        QLocale::setDefault(english);
        QCOMPARE(make(), inEnglish);
    }
};

QTEST_GUILESS_MAIN(FiguresTest)

#include "tst_figures.moc"
