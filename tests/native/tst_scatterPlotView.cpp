// The scatter-plot tool over the real Velmar model, fed with a real receiver's
// recording: the markers a click picks, the information panel, and a time
// axis that reads UTC though the computer's clock runs in another zone.
#include "qml_window_fixture.h"
#include "test_paths.h"

#include <models/core/Node.h>
#include <models/engine/Family.h>
#include <models/position/ScatterPlot.h>

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTest>

#include <ctime>

namespace {

// Goes depth first, an item before its children, and on into the children of a match, so nested
// matches are found too. childItems() are the visual children, which need not be the QObject
// children.
void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &test, QList<QQuickItem *> &out)
{
    if (test(item))
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, test, out);
}

QList<QQuickItem *> items(QQuickItem *root, const std::function<bool(QQuickItem *)> &test)
{
    QList<QQuickItem *> out;
    collect(root, test, out);
    return out;
}

// Texts a user could read below this item. Other controls can have a text property as well, so the
// class name must contain "Text"; isVisible() is also false when a parent is hidden. A text shown
// twice is listed twice.
QStringList shownTexts(QQuickItem *root)
{
    QStringList texts;
    for (QQuickItem *i : items(root, [](QQuickItem *i) {
             return i->isVisible() && i->property("text").metaType().id() == QMetaType::QString
                    && QByteArray(i->metaObject()->className()).contains("Text");
         }))
        texts.append(i->property("text").toString());
    return texts;
}

} // namespace

// Plays a run through the real QML tool, with mouse clicks in a window. The tests depend on their
// order: the first opens the connection and collects the fixes, and the other two begin by
// checking that fixes are there. There is no init() or cleanup() to reset anything between them.
class ScatterPlotViewTest : public QObject, QmlWindowFixture
{
    Q_OBJECT
    models::Family *family = nullptr;
    models::position::ScatterPlot *plot = nullptr;
    // Owned by this test and deleted in cleanupTestCase(); the plot belongs to the model.
    QQuickItem *tool = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow(this, {800, 900}));
        family = mainModel->familyModel(QStringLiteral("velmar"));
        auto *tools = qobject_cast<models::Node *>(family->tree()->value(QStringLiteral("tools")).value<QObject *>());
        plot = qobject_cast<models::position::ScatterPlot *>(tools->value(QStringLiteral("scatterPlot")).value<QObject *>());
        QVERIFY(plot);
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/main/Qml/Tools/ScatterPlot.qml")));
        // The model is given at creation, so the bindings find it when they are first evaluated.
        QObject *made = component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue<QObject *>(plot)}});
        QVERIFY2(made, qPrintable(component.errorString()));
        tool = qobject_cast<QQuickItem *>(made);
        // A created item has no visual parent. Until it hangs below the window's content it is not
        // drawn and gets no clicks.
        tool->setParentItem(window->contentItem());
        tool->setSize(window->size());
    }

    // The view goes first, while the model it is bound to is still there, and the connection ends
    // after it.
    void cleanupTestCase()
    {
        delete tool;
        family->end();
    }

    void pickedMarkerFillsThePanel()
    {
        family->begin();
        // The start button is told by its "started" property, not by a name. value(0) gives null
        // when nothing matches, which the next check catches.
        QQuickItem *action = items(tool, [](QQuickItem *i) { return i->property("started").isValid(); }).value(0);
        QVERIFY(action);
        // The click needs window coordinates, so the centre of the item is mapped to the scene.
        QTest::mouseClick(window, Qt::LeftButton, {}, action->mapToScene(action->boundingRect().center()).toPoint());
        QVERIFY(plot->isActive());

        QFile file(paths::testData(QStringLiteral("/captures/ublox-neo-m9n-nmea.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        family->take(file.readAll());
        QCOMPARE(plot->fixes().size(), size_t(61));

        // Collected anew on each call, because markers come and go as the charts are redrawn. The
        // list takes in both charts.
        const auto markers = [this] {
            return items(tool, [](QQuickItem *i) { return i->property("pointValueX").isValid() && i->isVisible(); });
        };
        QTRY_VERIFY(markers().size() >= 2);
        // The marker farthest from all others: the click can only be its.
        QQuickItem *marker = nullptr;
        // For each marker the distance to its nearest neighbour is found, and the marker with the
        // largest such distance wins. With nearest distances of 3, 9 and 5 pixels the second would
        // be clicked.
        double room = -1;
        const QList<QQuickItem *> all = markers();
        for (QQuickItem *m : all) {
            double nearest = 1e9;
            for (QQuickItem *other : all)
                if (other != m)
                    nearest = std::min(nearest, QLineF(m->mapToScene({}), other->mapToScene({})).length());
            if (nearest > room) {
                room = nearest;
                marker = m;
            }
        }
        // If the markers lay too close together, the click could pick a neighbour and the
        // comparison below would mean nothing.
        QVERIFY(room > 6);
        // Read before the click, since the pick may change the markers.
        const double x = marker->property("pointValueX").toDouble(), y = marker->property("pointValueY").toDouble();
        QTest::mouseClick(window, Qt::LeftButton, {}, marker->mapToScene(marker->boundingRect().center()).toPoint());

        QTRY_VERIFY(plot->info()->hasSelection());
        const auto &fix = plot->fixes()[size_t(plot->selectedFix())];
        const QPointF inPlane = plot->plane()->project(fix), inHeight = plot->height()->project(fix);
        // The clicked marker may be of either chart, so its values have to equal the projection of
        // the picked fix in one of them. The comparison is exact: the marker stands at the
        // position of that very fix.
        QVERIFY((inPlane.x() == x && inPlane.y() == y) || (inHeight.x() == x && inHeight.y() == y));
        QTRY_VERIFY(shownTexts(tool).contains(plot->info()->lat()));
        QVERIFY(shownTexts(tool).contains(plot->info()->time()));
        QVERIFY(shownTexts(tool).contains(QStringLiteral("DGNSS")));
        // The pick shows as a bigger marker in both charts.
        QTRY_COMPARE(items(tool, [](QQuickItem *i) {
                         // A selected marker is 14 wide; one in the plane and one in the height
                         // chart make two.
                         return i->property("pointSelected").toBool() && i->isVisible() && i->width() == 14;
                     }).size(), 2);
    }

    // Two tools show the same series objects, and a series has one marker component at a time.
    // When the second tool goes, the component it supplied goes too, so the series have to be
    // given back to the first.
    void aSecondViewSharesTheSeries()
    {
        // A second tool over the same model (a page made again, an Android
        // twin) is given the series there are, and can go again without
        // taking the markers of the first with it.
        QVERIFY(plot->fixes().size() > 10);
        const auto markersOf = [](QQuickItem *root) {
            return items(root, [](QQuickItem *i) { return i->property("pointValueX").isValid() && i->isVisible(); }).size();
        };
        // Counted before the twin exists, as the measure of what it has to draw.
        const qsizetype shown = markersOf(tool);
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/main/Qml/Tools/ScatterPlot.qml")));
        auto *twin = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue<QObject *>(plot)}}));
        QVERIFY(twin);
        twin->setParentItem(window->contentItem());
        twin->setSize(window->size());
        QTRY_COMPARE(markersOf(twin), shown);
        delete twin;
        // The series hold the first tool's marker component again.
        const auto ownedByTool = [this](QObject *component) {
            // Climbs the QObject parents of the component up to the tool. A series without a
            // component gives null and so false, and the loop below goes on waiting.
            for (QObject *o = component ? component->parent() : nullptr; o; o = o->parent())
                if (o == tool)
                    return true;
            return false;
        };
        for (QObject *s : plot->plane()->series())
            QTRY_VERIFY(ownedByTool(qobject_cast<QScatterSeries *>(s)->pointDelegate()));

        // The first goes on drawing, with its own clickable markers.
        QFile file(paths::testData(QStringLiteral("/captures/ublox-neo-m9n-nmea.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A new run empties the fixes, so the markers that follow are drawn afresh and can't be
        // left over from before the twin.
        plot->start();
        family->take(file.readAll());
        QTRY_VERIFY(markersOf(tool) >= 2);
        for (QObject *s : plot->plane()->series())
            QTRY_VERIFY(qobject_cast<QScatterSeries *>(s)->pointDelegate() != nullptr);
    }

    void timeAxisReadsUtc()
    {
        // main() runs this program at +5:30: the recording's 22:37 UTC is 04:07
        // there, and a shift by the zone would make it 17:07.
        QVERIFY(plot->fixes().size() > 10);
        QTRY_VERIFY(shownTexts(tool).contains(QStringLiteral("22:37")));
        QVERIFY(shownTexts(tool).contains(QStringLiteral("22:38")));
        // No clock label may show the shifted hours. 03 covers a tick before 22:30, as 22:29 would
        // read 03:59. The pattern is anchored at both ends, so the full date and time in the panel
        // don't count.
        for (const QString &t : shownTexts(tool))
            QVERIFY2(!QRegularExpression(QStringLiteral("^(0[34]|17):\\d\\d$")).match(t).hasMatch(), qPrintable(t));
        QVERIFY(shownTexts(tool).contains(QStringLiteral("Time (UTC), duration\n1.0 min")));
    }
};

int main(int argc, char **argv)
{
    // Set before the application exists, so that local time is at +5:30 from the first use on.
    qputenv("TZ", "IST-5:30");
    tzset();
    QGuiApplication app(argc, argv);
    ScatterPlotViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scatterPlotView.moc"
