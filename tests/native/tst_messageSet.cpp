/*
 * Checks the list of messages a user can pick from: its grouping into rows, the choice with its
 * limit, and the texts in the chosen language. Most tests start from the four messages of
 * sample(), change the set through its calls and compare the columns, the selected names and the
 * number of signals. Row numbers always mean the grouped order, not the order in which the
 * messages were given. A call that changes nothing must stay silent, so the spies count missing
 * signals as strictly as those sent.
 */
#include <models/core/MessageSet.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using models::MessageSet;

namespace {

// Reads one role from top to bottom as text, so a single comparison covers the values and the
// order of the rows.
QStringList column(const MessageSet &set, int role)
{
    QStringList out;
    for (int row = 0; row < set.rowCount(); ++row)
        out << set.data(set.index(row), role).toString();
    return out;
}

QList<bool> selectedColumn(const MessageSet &set)
{
    QList<bool> out;
    for (int row = 0; row < set.rowCount(); ++row)
        out << set.data(set.index(row), MessageSet::SelectedRole).toBool();
    return out;
}

// The groups alternate on purpose, so that grouping has to move rows. After it the rows are 0 GGA,
// 1 RMC, 2 PVT and 3 SAT, the numbers used by the tests. With the default limit of 0 several
// messages can still be chosen. The set belongs to `parent`.
MessageSet *sample(QObject *parent, int limit = 0)
{
    auto *set = new MessageSet(parent);
    set->setLimit(limit);
    set->setMessages({{"GGA", "Fix data", "NMEA"},
                      {"PVT", "Position and velocity", "Binary"},
                      {"RMC", "Minimum data", "NMEA"},
                      {"SAT", "Satellites", "Binary"}});
    return set;
}

} // namespace

class MessageSetTest : public QObject
{
    Q_OBJECT

private slots:
    // The Russian catalogue is linked in but only reached through its initialiser.
    void initTestCase() { Q_INIT_RESOURCE(i18n); }

    void rolesAreTheOnesThePickerReads()
    {
        MessageSet set;
        // The names are how a view finds the roles: one that is missing or spelled differently
        // would leave its part of the picker empty.
        const QList<QByteArray> names = set.roleNames().values();
        for (const char *role : {"name", "description", "selected", "group"})
            QVERIFY2(names.contains(role), role);
    }

    void rowsOfOneGroupStayTogetherInTheOrderGroupsFirstAppear()
    {
        QObject owner;
        MessageSet *set = sample(&owner);
        // The tester watches the model for as long as it lives and turns any breach of the item
        // model's rules into a test failure.
        QAbstractItemModelTester tester(set, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // GGA opens the NMEA group, so RMC moves up beside it. PVT keeps its place ahead of SAT:
        // inside a group the given order holds.
        QCOMPARE(column(*set, MessageSet::NameRole), QStringList({"GGA", "RMC", "PVT", "SAT"}));
        QCOMPARE(column(*set, MessageSet::GroupRole), QStringList({"NMEA", "NMEA", "Binary", "Binary"}));
        QCOMPARE(set->count(), 4);
    }

    void selectFlipsOneMessageAndNotifiesTheSelection()
    {
        QObject owner;
        MessageSet *set = sample(&owner);
        QAbstractItemModelTester tester(set, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy items(set, &MessageSet::selectedItemsChanged);
        QSignalSpy rows(set, &QAbstractItemModel::dataChanged);

        // PVT is chosen before GGA, yet the selected names come back in the order of the rows and
        // not of the clicks.
        set->select(2); // PVT
        set->select(0); // GGA
        QCOMPARE(set->selectedItems(), QStringList({"GGA", "PVT"}));
        QCOMPARE(selectedColumn(*set), QList<bool>({true, false, true, false}));
        QCOMPARE(items.count(), 2);
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.at(0).at(0).toModelIndex().row(), 2);

        set->select(2); // the same call switches it off again
        QCOMPARE(set->selectedItems(), QStringList({"GGA"}));
        QCOMPARE(items.count(), 3);

        // The rows just outside 0 to 3: both calls are ignored, and nobody is notified.
        set->select(-1);
        set->select(4);
        QCOMPARE(items.count(), 3);
    }

    void unselectAllClearsEveryRowAndNotifiesOnlyAChange()
    {
        QObject owner;
        MessageSet *set = sample(&owner);
        set->select(1);
        set->select(3);
        QSignalSpy items(set, &MessageSet::selectedItemsChanged);
        // Two rows are cleared with one notice for the selection; the second call finds nothing
        // chosen and gives none.
        set->unselectAll();
        QVERIFY(set->selectedItems().isEmpty());
        QCOMPARE(selectedColumn(*set), QList<bool>({false, false, false, false}));
        QCOMPARE(items.count(), 1);
        set->unselectAll();
        QCOMPARE(items.count(), 1);
    }

    void aChoiceBeyondTheLimitIsRefusedAndTheRowShownAgain()
    {
        QObject owner;
        MessageSet *set = sample(&owner, 2);
        set->select(0);
        set->select(1);
        QSignalSpy items(set, &MessageSet::selectedItemsChanged);
        QSignalSpy rows(set, &QAbstractItemModel::dataChanged);
        QSignalSpy error(set, &MessageSet::error);
        // The third choice with a limit of 2: the selection stays as it was, and the error names
        // the limit.
        set->select(3);
        QCOMPARE(set->selectedItems(), QStringList({"GGA", "RMC"}));
        QCOMPARE(items.count(), 0);
        QCOMPARE(error.count(), 1);
        QVERIFY(error.at(0).at(0).toString().contains(u'2'));
        QCOMPARE(rows.count(), 1); // the switch that was flipped takes the row's state again
        QCOMPARE(rows.at(0).at(0).toModelIndex().row(), 3);
        // At the limit a chosen row can still be switched off, which is the only way to make room
        // for another.
        set->select(0); // switching off is always possible
        QCOMPARE(set->selectedItems(), QStringList({"RMC"}));
    }

    void theDevicesReportReplacesTheChoiceAndUnknownNamesAreReported()
    {
        QObject owner;
        MessageSet *set = sample(&owner);
        set->select(0);
        QSignalSpy items(set, &MessageSet::selectedItemsChanged);
        QSignalSpy error(set, &MessageSet::error);
        // The report replaces the earlier choice, so GGA is dropped. XYZ is not on offer: it is
        // reported but does not hold up the names that are known.
        set->setSelection({"SAT", "XYZ", "RMC"});
        QCOMPARE(set->selectedItems(), QStringList({"RMC", "SAT"}));
        QCOMPARE(items.count(), 1);
        QCOMPARE(error.count(), 1);
        QVERIFY(error.at(0).at(0).toString().contains("XYZ"));
        // The same two names in another order than before are the same choice, so no signal
        // follows.
        set->setSelection({"RMC", "SAT"});
        QCOMPARE(items.count(), 1);
    }

    void newMessagesKeepTheNamesStillOffered()
    {
        QObject owner;
        MessageSet *set = sample(&owner);
        set->setSelection({"GGA", "PVT"});
        QSignalSpy items(set, &MessageSet::selectedItemsChanged);
        QSignalSpy count(set, &MessageSet::countChanged);
        // PVT is offered again and stays chosen although its row moves from 2 to 0: the choice
        // hangs on the name. GGA goes, which makes one change of the selection, and four rows
        // become two, which makes one change of the count.
        set->setMessages({{"PVT", "Position and velocity", "Binary"}, {"ZDA", "Time", "NMEA"}});
        QCOMPARE(set->selectedItems(), QStringList({"PVT"}));
        QCOMPARE(items.count(), 1);
        QCOMPARE(count.count(), 1);
    }

    void dataTextsAreTranslatedAndFollowTheLanguage()
    {
        // The prefix "tr:" marks a text for translation and is never shown; a text without it
        // stays the same in every language.
        const QJsonObject json = QJsonDocument::fromJson(R"({
            "rows": [
                {"name": "GGA", "description": "tr:North", "group": "NMEA"},
                {"name": "PVT", "description": "plain", "group": "tr:South"}
            ],
            "selected": ["PVT"],
            "limit": 3
        })").object();
        QObject owner;
        // The last argument is the translation context in which the marked texts are looked up. A
        // different one would find no entry and leave the English words.
        MessageSet *set = MessageSet::fromJson(json, &owner, "models::position::Direction");
        QCOMPARE(set->limit(), 3);
        QCOMPARE(set->selectedItems(), QStringList({"PVT"}));
        QCOMPARE(column(*set, MessageSet::DescriptionRole), QStringList({"North", "plain"}));

        // The translator is installed after the set was built, and no call to the set follows. The
        // Russian texts can therefore appear only if each text is translated when it is read.
        QTranslator russian;
        QVERIFY(russian.load(":/i18n/main_ru.qm"));
        QCoreApplication::installTranslator(&russian);
        QCOMPARE(column(*set, MessageSet::DescriptionRole), QStringList({"Север", "plain"}));
        QCOMPARE(column(*set, MessageSet::GroupRole), QStringList({"NMEA", "Юг"}));
        // The choice is kept by the message names, which are not translated.
        QCOMPARE(set->selectedItems(), QStringList({"PVT"}));
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(column(*set, MessageSet::DescriptionRole), QStringList({"North", "plain"}));
    }
};

QTEST_GUILESS_MAIN(MessageSetTest)
#include "tst_messageSet.moc"
