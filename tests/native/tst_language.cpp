// The language model of the menu: a list with the role `name`, which row is
// current, and the choice that installs the catalogue and is kept.
#include "standin_fixture.h"

#include <models/shell/Language.h>

#include <QSignalSpy>
#include <QTest>

using models::Language;

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void theRowsNameTheLanguagesAndTheCurrentOneIsKept()
    {
        {
            models::Main model;
            auto *language = qobject_cast<Language *>(fixture::object(model, QStringLiteral("language")));
            QVERIFY(language);
            QCOMPARE(language->rowCount(), 2);
            const int role = language->roleNames().key("name");
            QCOMPARE(language->data(language->index(0, 0), role).toString(), QStringLiteral("English"));
            QCOMPARE(language->data(language->index(1, 0), role).toString(), QStringLiteral("Русский"));
            QVERIFY(language->languageSelected(0));
            QVERIFY(!language->languageSelected(1));

            QSignalSpy changed(language, &Language::indexChanged);
            language->selectLanguage(1);
            QCOMPARE(changed.count(), 1);
            QVERIFY(language->languageSelected(1));
            QCOMPARE(QCoreApplication::translate("Connection", "New connection"), QStringLiteral("Новое соединение"));
            language->selectLanguage(1); // the current one again: nothing happens
            language->selectLanguage(7); // no such row
            QCOMPARE(changed.count(), 1);
        }
        models::Main again; // the next run starts in the language chosen
        auto *language = qobject_cast<Language *>(fixture::object(again, QStringLiteral("language")));
        QVERIFY(language->languageSelected(1));
        language->selectLanguage(0);
        QCOMPARE(QCoreApplication::translate("Connection", "New connection"), QStringLiteral("New connection"));
    }

    // The texts of the families' trees follow the language as the rest of
    // the model does.
    void familyTextsFollowTheLanguage()
    {
        models::Main model;
        auto *language = qobject_cast<Language *>(fixture::object(model, QStringLiteral("language")));
        const auto name = [&model](const char *path) {
            return fixture::node(model, QLatin1String(path))->value(QStringLiteral("name")).toString();
        };
        const char *velmar = "receiver.velmar.params.bluetooth.params.mode";
        const char *javad = "receiver.javad.params.survey.base.antenna.id";
        language->selectLanguage(0);
        emit model.appLanguageChanged();
        QCOMPARE(name(velmar), QStringLiteral("Bluetooth mode"));
        QCOMPARE(name(javad), QStringLiteral("Antenna ID"));
        language->selectLanguage(1);
        emit model.appLanguageChanged();
        QCOMPARE(name(velmar), QStringLiteral("Режим Bluetooth"));
        QCOMPARE(name(javad), QStringLiteral("Идентификатор антенны"));
        language->selectLanguage(0);
        emit model.appLanguageChanged();
        QCOMPARE(name(javad), QStringLiteral("Antenna ID"));
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QCoreApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
