// The render tool's check of a shown window: which line breaks split a word,
// which texts are cut short, which something drawn over them hides, which lose
// letters to the edge of a box that clips them, which stand closer than a
// space beside another on one line, which stand past the window's edge out
// of reach, and that hidden or clipped texts are left out.
#include "TextCheck.h"
#include "test_paths.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <limits>

class TextCheckTest : public QObject
{
    Q_OBJECT

    // Shows one of the test windows; a failure ends the calling test.
    static void show(QQmlEngine &engine, const QString &file, std::unique_ptr<QObject> &object, QQuickWindow *&window)
    {
        QQmlComponent component(&engine, QUrl::fromLocalFile(paths::testData(QStringLiteral("/")) + file));
        object.reset(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // The check's report on a window of the test data; false where the
    // window did not show.
    static bool checkWindow(const QString &file, textcheck::Report &report)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> object;
        QQuickWindow *window = nullptr;
        show(engine, file, object, window);
        if (QTest::currentTestFailed())
            return false;
        report = textcheck::check(window->contentItem());
        return true;
    }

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

    void findsElidedTextsOfTheShownWindow()
    {
        textcheck::Report report;
        if (!checkWindow(QStringLiteral("TextCheckWindow.qml"), report))
            return;
        QCOMPARE(report.texts, 8);
        QVERIFY2(report.unverified.isEmpty(), qPrintable(report.unverified.join(u'\n')));
        QStringList elided;
        for (const textcheck::Elision &each : report.elided) {
            elided << each.text;
            QVERIFY2(each.item.contains(QStringLiteral("TextCheckWindow.qml")), qPrintable(each.item));
        }
        QCOMPARE(elided, (QStringList{QStringLiteral("a text much too long for its box"),
                                      QStringLiteral("Identification code of the receiver and of its antenna")}));
    }

    // A text cut short is told with the lines its whole text needs at its
    // width, in the font it was set in, and the most its item shows: a
    // title cut beyond the two lines its page gives it needs a third.
    void tellsTheLinesACutTextNeeds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("linesNeeded"); // 0: not cut short
        QTest::addColumn<int>("maximumLineCount");
        constexpr int none = std::numeric_limits<int>::max();
        QTest::newRow("three words on two lines at most")
            << "Identification Registration Verification" << 3 << 2;
        QTest::newRow("a fitted text cut at its smallest size")
            << "Antenna Receiver Antenna Receiver Antenna Receiver" << 3 << 2;
        QTest::newRow("two words in a box one line high") << "Registration Verification" << 2 << none;
        QTest::newRow("one line too long for its box") << "a line much too long for its box" << 1 << none;
        QTest::newRow("two words on their two lines") << "Registration Identification" << 0 << 2;
    }

    void tellsTheLinesACutTextNeeds()
    {
        QFETCH(QString, text);
        QFETCH(int, linesNeeded);
        QFETCH(int, maximumLineCount);
        textcheck::Report report;
        if (!checkWindow(QStringLiteral("ElideCheckWindow.qml"), report))
            return;
        QList<textcheck::Elision> found;
        for (const textcheck::Elision &each : report.elided)
            if (each.text == text)
                found << each;
        if (linesNeeded == 0) {
            QVERIFY2(found.isEmpty(), qPrintable(text));
            return;
        }
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().item.startsWith(QStringLiteral("Text of ElideCheckWindow.qml")),
                 qPrintable(found.first().item));
        QCOMPARE(found.first().linesNeeded, linesNeeded);
        QCOMPARE(found.first().maximumLineCount, maximumLineCount);
    }

    // A break inside a word is a fault where the word would have fit its
    // line whole; a run wider than its line, broken at the line's end, is
    // the last resort. A text whose size was fitted to its box is laid out
    // again at the size it took, and one cut short at its smallest size, and
    // judged the same way: none is left unverified.
    void judgesBreaksInsideWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("broken"); // the words around the break reported, "|" at it; empty: none
        QTest::newRow("a word that fits its line, broken inside") << "Identification code" << "co|de";
        QTest::newRow("a word wider than its line, broken at its end") << "Identification" << "";
        QTest::newRow("a run wider than its line after a word that fits") << "Serial VELMAR0123456789ABCDEF" << "";
        QTest::newRow("words wrapped at their space") << "wrapped here" << "";
        QTest::newRow("marked-up words wrapped at their space") << "bold words" << "";
        QTest::newRow("a fitted text cut short, broken inside a word that fits")
            << "Identification code of the receiver and of its antenna" << "co|de";
        QTest::newRow("a text fitted between two whole sizes, wrapped at its space") << "Recent connections" << "";
        QTest::newRow("a hidden text") << "Hidden word" << "";
        QTest::newRow("a text outside the box that clips it") << "Outside word" << "";
    }

    void judgesBreaksInsideWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, broken);
        textcheck::Report report;
        if (!checkWindow(QStringLiteral("TextCheckWindow.qml"), report))
            return;
        QVERIFY2(!report.unverified.contains(text), qPrintable(text));
        QStringList found;
        for (const textcheck::Break &each : report.broken)
            if (each.text == text)
                found << each.shown();
        if (broken.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        else
            QCOMPARE(found, QStringList{broken});
    }

    // A value counts as covered only where something drawn after it lies over
    // its letters: an opaque bar over its end, letters, an image's pixels.
    void findsTextsDrawnOver_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("by"); // what the report names over it; empty: not covered
        QTest::newRow("a bar over the value's end") << "bar over the end" << "Bar of CoverCheckWindow.qml";
        QTest::newRow("the bar in a gutter beside the row") << "bar in a gutter" << "";
        QTest::newRow("the bar drawn under the value") << "bar drawn first" << "";
        QTest::newRow("a faint overlay") << "faint overlay" << "";
        QTest::newRow("a hidden bar") << "hidden bar" << "";
        QTest::newRow("a frame beside the value") << "framed row" << "";
        QTest::newRow("a text over the value") << "text over text" << "Text";
        QTest::newRow("an image whose box alone reaches over") << "image drawn beside" << "";
        QTest::newRow("an image over the value's end") << "image over the end" << "Image";
        QTest::newRow("a bar clipped away") << "bar clipped away" << "";
    }

    void findsTextsDrawnOver()
    {
        QFETCH(QString, value);
        QFETCH(QString, by);
        QQmlEngine engine;
        std::unique_ptr<QObject> object;
        QQuickWindow *window = nullptr;
        show(engine, QStringLiteral("CoverCheckWindow.qml"), object, window);
        if (QTest::currentTestFailed())
            return;
        QList<QQuickItem *> images;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->inherits("QQuickImage"))
                images << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(window->contentItem());
        QCOMPARE(images.size(), 2);
        for (QQuickItem *image : images)
            QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready

        const textcheck::Report report = textcheck::check(window->contentItem());
        QStringList covered;
        QString coveredBy;
        for (const textcheck::Cover &cover : report.covered) {
            covered << cover.text;
            if (cover.text == value)
                coveredBy = cover.by;
        }
        QVERIFY2(covered.count(value) <= 1, qPrintable(covered.join(u'\n')));
        if (by.isEmpty())
            QVERIFY2(!covered.contains(value), qPrintable(value + QStringLiteral(" under ") + coveredBy));
        else
            QVERIFY2(coveredBy.startsWith(by), qPrintable(value + QStringLiteral(" under \"") + coveredBy + u'"'));
    }

    // A text counts as clipped only where its painted letters stand out of
    // its own box and the edge of a clipping box cuts them there.
    void findsTextsCutByTheirContainer_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("by"); // what the report names as cutting it; empty: not clipped
        QTest::newRow("a line at the foot of too short a box") << "Foot of a short box" << "Panel of ClipCheckWindow.qml";
        QTest::newRow("a line at the foot of a box tall enough") << "Foot of a tall box" << "";
        QTest::newRow("a text that clips itself") << "Clipped by itself" << "FootText of ClipCheckWindow.qml";
        QTest::newRow("letters over a box that does not clip") << "Over an unclipped box" << "";
        QTest::newRow("a row a list scrolled half out") << "Row half out of view" << "";
        QTest::newRow("small letters in a short line box") << "ace came ever nearer" << "";
        QTest::newRow("a line wider than its clipping box") << "A line much wider than the box that holds it"
                                                              << "Panel of ClipCheckWindow.qml";
        QTest::newRow("a fitted line at the foot of too short a box") << "Fitted foot of a short box"
                                                                       << "Panel of ClipCheckWindow.qml";
    }

    void findsTextsCutByTheirContainer()
    {
        QFETCH(QString, value);
        QFETCH(QString, by);
        textcheck::Report report;
        if (!checkWindow(QStringLiteral("ClipCheckWindow.qml"), report))
            return;
        QStringList clipped;
        QString clippedBy;
        for (const textcheck::Clip &clip : report.clipped) {
            clipped << clip.text;
            if (clip.text == value) {
                clippedBy = clip.by;
                QVERIFY2(clip.item.contains(QStringLiteral("Text of ClipCheckWindow.qml")), qPrintable(clip.item));
            }
        }
        QVERIFY2(clipped.count(value) <= 1, qPrintable(clipped.join(u'\n')));
        if (by.isEmpty())
            QVERIFY2(!clipped.contains(value), qPrintable(value + QStringLiteral(" cut by ") + clippedBy));
        else
            QVERIFY2(clippedBy.startsWith(by), qPrintable(value + QStringLiteral(" cut by \"") + clippedBy + u'"'));
    }

    // Two texts on one line read as one where their letters come closer than
    // a space of the smaller font.
    void findsTextsSetTooClose_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("beside"); // the neighbour the report names; empty: not crowded
        QTest::newRow("titles a pixel apart") << "Period, s" << "Offset, s";
        QTest::newRow("titles a space apart") << "Name" << "";
        QTest::newRow("titles a pixel less than a space apart") << "Purchased" << "Leased";
        QTest::newRow("titles overlapping") << "B2a" << "B2b";
        QTest::newRow("a neighbour a line lower") << "Above" << "";
        QTest::newRow("a neighbour a third of a line lower") << "A third of a line higher" << "than this";
        QTest::newRow("a hidden neighbour") << "Beside a hidden text" << "";
        QTest::newRow("a dimmed neighbour") << "Beside a dimmed text" << "dimmed";
        QTest::newRow("a neighbour clipped away") << "Beside a text clipped away" << "";
        QTest::newRow("a large title a small space after a small one") << "Small" << "";
    }

    void findsTextsSetTooClose()
    {
        QFETCH(QString, text);
        QFETCH(QString, beside);
        textcheck::Report report;
        if (!checkWindow(QStringLiteral("CrowdCheckWindow.qml"), report))
            return;
        QStringList pairs;
        QStringList neighbours;
        for (const textcheck::Crowd &crowd : report.crowded) {
            pairs << crowd.text + QStringLiteral(" | ") + crowd.beside;
            if (crowd.text == text) {
                neighbours << crowd.beside;
                QVERIFY2(crowd.gap < crowd.space, qPrintable(pairs.last()));
                QVERIFY2(crowd.item.startsWith(QStringLiteral("Text of CrowdCheckWindow.qml")), qPrintable(crowd.item));
            }
        }
        if (beside.isEmpty())
            QVERIFY2(neighbours.isEmpty(), qPrintable(text + QStringLiteral(" beside ") + neighbours.join(u',')));
        else
            QVERIFY2(neighbours == QStringList{beside}, qPrintable(pairs.join(u'\n')));
    }

    // A text or a button counts as off the window only where the window's
    // edge cuts what is shown of it and no view around it scrolls it into
    // sight; a row a list scrolled away is not shown at all.
    void findsWhatStandsOffTheWindow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("edge"); // the edge the report names; empty: not off
        QTest::addColumn<QString>("item"); // how the report names its item
        QTest::newRow("a button half past the right edge") << "Half past the edge" << "right" << "Button of OffCheckWindow.qml";
        QTest::newRow("a text half past the right edge") << "Text half past the edge" << "right" << "Text of OffCheckWindow.qml";
        QTest::newRow("a text wholly past the right edge") << "Wholly past the edge" << "right" << "Text of OffCheckWindow.qml";
        QTest::newRow("a hidden text") << "Hidden past the edge" << "" << "";
        QTest::newRow("a text its box clips away") << "Clipped away past the edge" << "" << "";
        QTest::newRow("a button a view scrolls into sight") << "A view scrolls to" << "" << "";
        QTest::newRow("a text a view scrolls into sight") << "Text a view scrolls to" << "" << "";
        QTest::newRow("a text past what its view scrolls to") << "Beyond what its view scrolls to" << "right"
                                                               << "Text of OffCheckWindow.qml";
        QTest::newRow("a text below a view that scrolls only across") << "Below a view that scrolls across" << "bottom"
                                                                       << "Text of OffCheckWindow.qml";
        QTest::newRow("a row scrolled out of a clipping list") << "Clipped row 0" << "" << "";
        QTest::newRow("a row scrolled half out of a clipping list") << "Clipped row 1" << "" << "";
        QTest::newRow("a row scrolled out of a list that does not clip") << "Unclipped row 0" << "" << "";
        QTest::newRow("a row half out of a list that does not clip") << "Unclipped row 1" << "top"
                                                                      << "Row of OffCheckWindow.qml";
        QTest::newRow("a row within the window") << "Unclipped row 2" << "" << "";
    }

    void findsWhatStandsOffTheWindow()
    {
        QFETCH(QString, text);
        QFETCH(QString, edge);
        QFETCH(QString, item);
        QQmlEngine engine;
        std::unique_ptr<QObject> object;
        QQuickWindow *window = nullptr;
        show(engine, QStringLiteral("OffCheckWindow.qml"), object, window);
        if (QTest::currentTestFailed())
            return;
        // The lists scroll once made: their rows stand where the window shows them.
        QList<QQuickItem *> lists;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->inherits("QQuickListView"))
                lists << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(window->contentItem());
        QCOMPARE(lists.size(), 2);
        for (QQuickItem *list : std::as_const(lists))
            QTRY_COMPARE(list->property("contentY").toReal(), 60.0);

        const textcheck::Report report = textcheck::check(window->contentItem());
        QStringList all;
        QList<textcheck::Off> found;
        for (const textcheck::Off &off : report.off) {
            all << off.text + QStringLiteral(": ") + off.edges + QStringLiteral(" in ") + off.item;
            if (off.text == text)
                found << off;
        }
        if (edge.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(all.join(u'\n')));
            return;
        }
        // Once: a button's own label is the button, not a fault of its own.
        QVERIFY2(found.size() == 1, qPrintable(all.join(u'\n')));
        QVERIFY2(found.first().edges.startsWith(edge + QStringLiteral(" edge by ")), qPrintable(all.join(u'\n')));
        QVERIFY2(!found.first().edges.contains(u','), qPrintable(found.first().edges));
        QVERIFY2(found.first().item.startsWith(item), qPrintable(found.first().item));
    }
};

QTEST_MAIN(TextCheckTest)
#include "tst_textCheck.moc"
