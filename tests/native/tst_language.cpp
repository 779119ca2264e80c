// The language model of the menu: a list with the role `name`, which row is
// current, and the choice that installs the catalogue and is kept.
#include "standin_fixture.h"

#include <models/core/DeviceList.h>
#include <models/shell/Language.h>

#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using models::Language;

// Every test builds a models::Main of its own, but installed translators, the default locale and
// the kept choice outlive that model. The tests therefore put row 0 back before they end. The
// first one takes no such care at its start: it expects row 0 to be current before anything was
// chosen, so it has to run before any test that leaves another choice behind.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void theRowsNameTheLanguagesAndTheCurrentOneIsKept()
    {
        {
            // This model is destroyed at the end of the inner block, before the second is built.
            // The second can then know of row 1 only from what was stored outside the model.
            models::Main model;
            // The cast gives null when the path leads to an object of another type, so the check
            // below has to come before the first use of the pointer.
            auto *language = qobject_cast<Language *>(fixture::object(model, QStringLiteral("language")));
            QVERIFY(language);
            QCOMPARE(language->rowCount(), 2);
            // The role number is looked up by its name. A name that is not there would give 0, the
            // number of Qt::DisplayRole, and the text comparisons below would then have to catch
            // it.
            const int role = language->roleNames().key("name");
            QCOMPARE(language->data(language->index(0, 0), role).toString(), QStringLiteral("English"));
            QCOMPARE(language->data(language->index(1, 0), role).toString(), QStringLiteral("Русский"));
            QVERIFY(language->languageSelected(0));
            QVERIFY(!language->languageSelected(1));

            // The spy counts from here on: row 1 brings the one signal, and neither row 1 again
            // nor row 7, beyond the two rows, may bring another.
            QSignalSpy changed(language, &Language::indexChanged);
            language->selectLanguage(1);
            QCOMPARE(changed.count(), 1);
            QVERIFY(language->languageSelected(1));
            // The text is asked of the application and not of the model, which shows that the
            // catalogue is really installed and not only that the index moved.
            QCOMPARE(QCoreApplication::translate("Connection", "New connection"), QStringLiteral("Новое соединение"));
            language->selectLanguage(1); // the current one again: nothing happens
            language->selectLanguage(7); // no such row
            QCOMPARE(changed.count(), 1);
        }
        models::Main again; // the next run starts in the language chosen
        auto *language = qobject_cast<Language *>(fixture::object(again, QStringLiteral("language")));
        QVERIFY(language->languageSelected(1));
        // Row 0 is chosen for the tests that follow as well. The source text coming back shows
        // that the Russian catalogue no longer answers.
        language->selectLanguage(0);
        QCOMPARE(QCoreApplication::translate("Connection", "New connection"), QStringLiteral("New connection"));
    }

    // The texts of the families' trees follow the language as the rest of
    // the model does.
    void familyTextsFollowTheLanguage()
    {
        models::Main model;
        auto *language = qobject_cast<Language *>(fixture::object(model, QStringLiteral("language")));
        // The node is looked up and read anew on each call, so every comparison sees the text as
        // it stands after the latest change.
        const auto name = [&model](const char *path) {
            return fixture::node(model, QLatin1String(path))->value(QStringLiteral("name")).toString();
        };
        // One path from each of two families, so a tree that stayed in the old language would be
        // noticed even if the other followed.
        const char *velmar = "receiver.velmar.params.bluetooth.params.mode";
        const char *javad = "receiver.javad.params.survey.base.antenna.id";
        language->selectLanguage(0);
        // The test raises the signal itself, in the application's place. Texts are compared only
        // after both steps, the choice and the signal.
        emit model.appLanguageChanged();
        QCOMPARE(name(velmar), QStringLiteral("Bluetooth mode"));
        QCOMPARE(name(javad), QStringLiteral("Antenna ID"));
        language->selectLanguage(1);
        emit model.appLanguageChanged();
        QCOMPARE(name(velmar), QStringLiteral("Режим Bluetooth"));
        QCOMPARE(name(javad), QStringLiteral("Идентификатор антенны"));
        // Going back shows that the source text is still at hand and was not replaced by its
        // translation.
        language->selectLanguage(0);
        emit model.appLanguageChanged();
        QCOMPARE(name(javad), QStringLiteral("Antenna ID"));
    }

    // Sizes, dates and decimal marks are written as the chosen language
    // writes them, whatever the system's locale, and change with it.
    void sizesDatesAndDecimalMarksFollowTheLanguage()
    {
        // British English is neither of the two locales expected below: a model that merely passed
        // the default on would answer en_GB where en_US is wanted.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // the system's, say
        models::Main model;
        auto *language = qobject_cast<Language *>(fixture::object(model, QStringLiteral("language")));
        auto *files = qobject_cast<models::DeviceList *>(fixture::object(model, QStringLiteral("receiver.javad.logfile.list.files")));
        QVERIFY(files);
        // The size is a plain byte count, 1.5 × 1024 × 1024, and the date is in ISO form, so
        // whatever differs between the languages comes from the model.
        files->setRows({{{"name", "log1"}, {"size", "1572864"}, {"date", "2026-12-14"}}});
        auto *rail = qobject_cast<models::Node *>(fixture::object(model, QStringLiteral("receiver.velmarModem.params.adc._8v4")));
        auto *firmware = qobject_cast<models::Node *>(fixture::object(model, QStringLiteral("receiver.velmarModem.params.info.verFw")));
        QVERIFY(rail && firmware);
        // Both readings go in with a decimal point. Only the rail is a quantity and becomes 8,41
        // in Russian; the firmware keeps its point in either language.
        rail->setReading(QStringLiteral("value"), QStringLiteral("8.41"));
        firmware->setReading(QStringLiteral("value"), QStringLiteral("2.31"));
        const int sizeRole = files->roleNames().key("size");
        const int dateRole = files->roleNames().key("date");
        QSignalSpy sizes(files, &QAbstractItemModel::dataChanged);

        // Collects the six texts in a fixed order, which the comparisons in the loop address by
        // position: a new entry belongs at the end, or the indexes there must move too.
        const auto shown = [&] {
            return QStringList{files->data(files->index(0), sizeRole).toString(),
                               fixture::node(model, QStringLiteral("about"))->value(QStringLiteral("date")).toString(),
                               rail->value(QStringLiteral("value")).toString(),
                               firmware->value(QStringLiteral("value")).toString(),
                               language->property("locale").toString(),
                               files->data(files->index(0), dateRole).toString()};
        };
        // One date form per language, for the program's own dates as for the device's.
        const QRegularExpression englishDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        // Only the shape of the program's own date is checked, since its value is not known to the
        // test.
        const QRegularExpression russianDate(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));

        const QLocale russian(QLocale::Russian, QLocale::Russia), english(QLocale::English, QLocale::UnitedStates);
        // The expected size comes from QLocale itself, so the test does not depend on how the Qt
        // in use writes the separator and the unit: 1572864 / 1048576 gives 1.5, shown with two
        // decimals.
        const auto size = [](const QLocale &l) { return l.formattedDataSize(1572864, 2, QLocale::DataSizeTraditionalFormat); };
        // Without Russian unit names in Qt the expected texts would prove little, so this is
        // checked before the cases run.
        QVERIFY2(size(russian).contains(QStringLiteral("МБ")), qPrintable(size(russian)));

        struct Case { int index; QString size; QRegularExpression date; const char *rail; const char *locale; const char *listed; };
        // Russian, English and Russian again: the change is seen in both directions, and a value
        // formatted once and then kept would fail in the second pass.
        const Case cases[] = {{1, size(russian), russianDate, "8,41", "ru_RU", "14.12.2026"},
                              {0, size(english), englishDate, "8.41", "en_US", "2026-12-14"},
                              {1, size(russian), russianDate, "8,41", "ru_RU", "14.12.2026"}};
        for (const Case &c : cases) {
            // The spy adds up over all passes, so each pass compares with its own starting count.
            const int before = int(sizes.count());
            language->selectLanguage(c.index);
            emit model.appLanguageChanged(); // as the application does on the change
            const QStringList now = shown();
            QCOMPARE(now.at(0), c.size);
            QVERIFY2(c.date.match(now.at(1)).hasMatch(), qPrintable(now.at(1)));
            QCOMPARE(now.at(2), QString::fromUtf8(c.rail));
            QCOMPARE(now.at(3), QStringLiteral("2.31")); // a version, not a number
            QCOMPARE(now.at(4), QLatin1String(c.locale));
            QCOMPARE(now.at(5), QLatin1String(c.listed));
            QVERIFY2(sizes.count() > before, "the list tells its views that its sizes read differently");
        }
        language->selectLanguage(0);
    }
};

// Written out because the ready-made main of Qt Test leaves no place for isolate() ahead of the
// application object and the first model.
int main(int argc, char **argv)
{
    fixture::isolate();
    QCoreApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
