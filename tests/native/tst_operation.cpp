/*
 * Takes an Operation through start, steps and an end, and checks the signals it sends and the
 * state it keeps. Each test builds its own object and attaches a log or spies before the call
 * under test, since a signal sent earlier would not be seen. Where a time-out matters it is set
 * before start, and the waits run the event loop so that a watchdog can fire.
 */
#include <models/core/Operation.h>

#include <QSignalSpy>
#include <QTest>

using models::Operation;

namespace {

// The signals of an operation in the order they came.
void record(Operation &op, QStringList &log)
{
    // The log is held by reference and has to live until the last signal. Step numbers and failure
    // texts go into the entries, so one comparison of lists checks order, number and arguments
    // together.
    QObject::connect(&op, &Operation::started, &op, [&log] { log << "started"; });
    QObject::connect(&op, &Operation::step, &op, [&log](int n) { log << QStringLiteral("step %1").arg(n); });
    QObject::connect(&op, &Operation::finished, &op, [&log] { log << "finished"; });
    QObject::connect(&op, &Operation::failed, &op, [&log](const QString &t) { log << "failed: " + t; });
    QObject::connect(&op, &Operation::cancelled, &op, [&log] { log << "cancelled"; });
    QObject::connect(&op, &Operation::ended, &op, [&log] { log << "ended"; });
}

} // namespace

class OperationTest : public QObject
{
    Q_OBJECT

private slots:
    void everyStartEndsExactlyOnceByTheEndThatCameFirst_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("end");
        QTest::newRow("finish") << 0 << "finished";
        QTest::newRow("fail") << 1 << "failed: Write error";
        QTest::newRow("cancel") << 2 << "cancelled";
    }

    void everyStartEndsExactlyOnceByTheEndThatCameFirst()
    {
        QFETCH(int, which);
        QFETCH(QString, end);
        Operation op;
        QStringList log;
        record(op, log);
        op.start(5);
        op.advance();
        op.advance(2);
        QCOMPARE(op.current(), 3);
        QCOMPARE(op.count(), 5);
        QVERIFY(op.running());
        switch (which) {
        case 0: op.finish(); break;
        case 1: op.fail("Write error"); break;
        default: op.cancel(); break;
        }
        // Whichever end the row chose, all three ends and a step follow. A second end would add an
        // entry to the log, and the late step would move current from 3 to 4.
        op.finish();
        op.fail("other");
        op.cancel();
        op.advance();
        QCOMPARE(log, (QStringList{"started", "step 1", "step 3", end, "ended"}));
        QVERIFY(!op.running());
        QCOMPARE(op.current(), 3);
        QCOMPARE(op.error(), which == 1 ? QString("Write error") : QString());
    }

    void anOperationWhoseStepsStopFailsWithAText()
    {
        Operation op;
        op.setTimeout(60);
        QSignalSpy failed(&op, &Operation::failed);
        QSignalSpy ended(&op, &Operation::ended);
        op.start(10);
        op.advance();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 2000);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
        QCOMPARE(op.error(), failed.at(0).at(0).toString());
        QVERIFY(!op.running());
    }

    void stepsKeepTheWatchdogAway()
    {
        Operation op;
        op.setTimeout(150);
        QSignalSpy ended(&op, &Operation::ended);
        op.start(10);
        // Eight waits of 40 ms make 320 ms, over twice the time-out of 150, so the operation only
        // survives if a step starts the count again.
        for (int i = 0; i < 8; ++i) {
            QTest::qWait(40);
            op.advance();
        }
        QCOMPARE(ended.count(), 0);
        op.finish();
        // Waiting longer than the time-out shows that finishing also stops the watchdog; otherwise
        // a second end would be counted.
        QTest::qWait(200);
        QCOMPARE(ended.count(), 1);
    }

    void anOperationWithATimeOutOfItsOwnStepsHasNoWatchdog()
    {
        // The operation's steps each end by a time-out of their own (a
        // download's blocks): the operation waits for them, however long.
        Operation op;
        op.setTimeout(0);
        QSignalSpy ended(&op, &Operation::ended);
        op.start(10);
        QTest::qWait(100);
        op.advance();
        QTest::qWait(100);
        QCOMPARE(ended.count(), 0);
        QVERIFY(op.running());
        op.finish();
        QCOMPARE(ended.count(), 1);
    }

    void aFailureWithoutATextStillTellsTheOperator()
    {
        Operation op;
        op.start(1);
        op.fail(QString());
        QVERIFY(!op.error().isEmpty());
    }

    void aNewStartClearsTheLastRun()
    {
        Operation op;
        op.start(4);
        op.advance(4);
        op.fail("broken");
        // Made after the first start, so the spy counts only the later ones.
        QSignalSpy started(&op, &Operation::started);
        op.start(7);
        QCOMPARE(started.count(), 1);
        QCOMPARE(op.current(), 0);
        QCOMPARE(op.count(), 7);
        QVERIFY(op.error().isEmpty());
        QVERIFY(op.running());
        op.start(9); // already running
        QCOMPARE(started.count(), 1);
        QCOMPARE(op.count(), 7);
    }
};

QTEST_GUILESS_MAIN(OperationTest)
#include "tst_operation.moc"
