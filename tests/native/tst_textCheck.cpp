// The render tool's check of a shown window: which line breaks split a word,
// which texts are cut short, and that hidden or clipped texts are left out.
#include "TextCheck.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class TextCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("splits");
        QTest::newRow("inside a word") << "Purchased" << 8 << true;
        QTest::newRow("inside a Cyrillic word") << "Идентификатор" << 11 << true;
        QTest::newRow("inside a number") << "RTCM1074" << 7 << true;
        QTest::newRow("after a space") << "Free Memory" << 5 << false;
        QTest::newRow("after a slash before a letter") << "L1/L2" << 3 << false;
        QTest::newRow("after a hyphen inside a date") << "2027-06-30" << 8 << true;
        QTest::newRow("before a unit after a comma and space") << "Mask, °" << 6 << false;
        QTest::newRow("at the start") << "word" << 0 << false;
        QTest::newRow("at the end") << "word" << 4 << false;
    }

    void splitsWord()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(bool, splits);
        QCOMPARE(textcheck::splitsWord(text, position), splits);
    }

    void findsBrokenAndElidedTextsOfTheShownWindow()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(VELMAR_TEST_DATA "/TextCheckWindow.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const textcheck::Report report = textcheck::check(window->contentItem());
        QCOMPARE(report.texts, 4);
        QVERIFY2(report.unverified.isEmpty(), qPrintable(report.unverified.join(u'\n')));
        QCOMPARE(report.broken.size(), 1);
        QCOMPARE(report.broken.first().text, QStringLiteral("Identification"));
        QVERIFY2(report.broken.first().shown().startsWith(QStringLiteral("Identif")), qPrintable(report.broken.first().shown()));
        QCOMPARE(report.elided, QStringList{QStringLiteral("a text much too long for its box")});
    }
};

QTEST_MAIN(TextCheckTest)
#include "tst_textCheck.moc"
