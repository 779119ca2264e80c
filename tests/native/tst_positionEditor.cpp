// The position editor over the stand-in's own coordinate model: a value the
// model refuses is put back into the field although the model's value never
// changed.
#include "qml_window_fixture.h"

#include <models/Main.h>
#include <models/position/Position.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace models::position;

// The engine and the window come from the fixture and are started once for the class. The
// coordinate and the editor are made anew for each test, so no entry carries over.
class PositionEditorTest : public QObject, protected QmlWindowFixture
{
    Q_OBJECT
    Coordinate *coordinate = nullptr;
    // Owned by this class and deleted in cleanup; placing it in the window gives it only a visual
    // parent.
    QQuickItem *editor = nullptr;

    // The text field of the degree (48), minute (42) or second (102) group of
    // the latitude (row 0) or longitude (row 1).
    QQuickItem *field(int row, int groupWidth)
    {
        // A row is an item with both a coord and a name property. The walk does not go inside a
        // row once found, so parts of a row never count as rows. The index follows the order of
        // the children in the editor.
        QList<QQuickItem *> rows;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->property("coord").isValid() && child->property("name").isValid())
                    rows << child;
                else
                    walk(child);
            }
        };
        walk(editor);
        if (row >= rows.size())
            return nullptr;
        // The groups stand in a line of their own below the label.
        for (QQuickItem *line : rows.at(row)->childItems())
            for (QQuickItem *group : line->childItems()) {
                // A group is told apart by its exact implicit width, so a changed width in the QML
                // needs the same change in the callers here.
                if (!group->property("coord").isValid() || group->implicitWidth() != groupWidth)
                    continue;
                // The text field is recognised by having a validator property.
                for (QQuickItem *child : group->childItems())
                    if (child->property("validator").isValid())
                        return child;
            }
        return nullptr;
    }

    void type(QQuickItem *target, const QString &text)
    {
        // Key clicks go to the window, which passes them to the focused item, so focus comes
        // first. The old text is selected and deleted to make the entry replace it, and Return
        // commits it.
        target->forceActiveFocus();
        QMetaObject::invokeMethod(target, "selectAll");
        QTest::keyClick(window, Qt::Key_Delete);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow(this, {640, 200}));
    }

    void init()
    {
        coordinate = new Coordinate(this);
        // Gives 45° 30' 15.48" north, since 0.5043 × 60 = 30.258 and 0.258 × 60 = 15.48, and 37°
        // 15' 0" west.
        QVERIFY(coordinate->setPosition(45.5043, -37.25, 120));
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/main/Qml/Components/Position.qml")));
        // The model is passed at creation, so the editor's bindings have it from their first
        // evaluation.
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(coordinate)},
             {QStringLiteral("stack"), QVariant::fromValue<QObject *>(nullptr)}});
        QVERIFY2(object, qPrintable(component.errorString()));
        editor = qobject_cast<QQuickItem *>(object);
        editor->setParentItem(window->contentItem());
        editor->setWidth(600);
    }

    void cleanup()
    {
        // The editor goes first because its bindings refer to the coordinate.
        delete editor;
        editor = nullptr;
        delete coordinate;
    }

    void theFieldsShowTheModel()
    {
        QCOMPARE(field(0, 48)->property("text").toString(), "45");
        QCOMPARE(field(0, 42)->property("text").toString(), "30");
        QCOMPARE(field(0, 102)->property("text").toString(), "15.480000");
        // The longitude is negative, yet the field shows 37 without a sign; the hemisphere is kept
        // by the direction.
        QCOMPARE(field(1, 48)->property("text").toString(), "37");
        QCOMPARE(field(1, 42)->property("text").toString(), "15");
    }

    // The group column holds the width by which field() finds the group: 48 for degrees, 42 for
    // minutes, 102 for seconds.
    void aRefusedEntryShowsTheStoredValueAgain_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("latitude degrees above 90") << 0 << 48 << "95" << "45";
        QTest::newRow("longitude degrees above 180") << 1 << 48 << "200" << "37";
        QTest::newRow("negative degrees") << 0 << 48 << "-3" << "45";
        QTest::newRow("minutes of 60") << 1 << 42 << "60" << "15";
        QTest::newRow("seconds of 60") << 0 << 102 << "60" << "15.480000";
    }

    void aRefusedEntryShowsTheStoredValueAgain()
    {
        QFETCH(int, row);
        QFETCH(int, group);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QQuickItem *target = field(row, group);
        QVERIFY(target);
        QSignalSpy error(coordinate, &Coordinate::error);
        type(target, typed);
        // One error proves that the text reached the model and was refused there. If the field
        // itself had held the entry back, the count would be 0.
        QCOMPARE(error.count(), 1);
        QCOMPARE(target->property("text").toString(), stored);
    }

    void anAcceptedEntryIsStoredAndShownAsTheModelHoldsIt()
    {
        QQuickItem *seconds = field(0, 102);
        type(seconds, "7.25");
        QCOMPARE(coordinate->lat()->second(), 7.25);
        // The field shows the model's form of the number, with six decimals, not the text as
        // typed.
        QCOMPARE(seconds->property("text").toString(), "7.250000");
        QQuickItem *degrees = field(1, 48);
        // 179 fits because the stored 15 minutes keep the longitude below 180.
        type(degrees, "179");
        QCOMPARE(coordinate->lon()->degree(), 179);
        QCOMPARE(degrees->property("text").toString(), "179");
    }

    void aPositionReportedByTheDeviceShowsAtOnce()
    {
        QVERIFY(coordinate->setPosition(-10.75, 100.5, 3));
        // The fields are read straight after the call, with no wait, so the update must be
        // immediate. -10.75 gives 10 degrees and 45 minutes, and index 1 for south.
        QCOMPARE(field(0, 48)->property("text").toString(), "10");
        QCOMPARE(field(0, 42)->property("text").toString(), "45");
        QCOMPARE(field(1, 42)->property("text").toString(), "30");
        QCOMPARE(coordinate->lat()->direction()->index(), 1);
    }
};

QTEST_MAIN(PositionEditorTest)
#include "tst_positionEditor.moc"
