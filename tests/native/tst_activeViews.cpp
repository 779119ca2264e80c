// Views of a model counted one way everywhere: active from the first view's
// update() to the last one's idle(), a view left twice or never shown takes
// nothing from the others, and the end of a connection leaves none.
#include <models/core/ActiveViews.h>
#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/gnss/SatelliteList.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using models::ActiveViews;

namespace {

// A model under test through its activity calls; the reset is the end of a
// connection, where the model has one.
struct Activity
{
    std::shared_ptr<QObject> model;
    std::function<void()> update, idle, reset;
    std::function<bool()> active;
};

Activity activityOf(const QString &kind)
{
    if (kind == QLatin1String("node")) {
        auto node = std::make_shared<models::Node>();
        return {node, [n = node.get()] { n->update(); }, [n = node.get()] { n->idle(); },
                [n = node.get()] { n->resetActivity(); }, [n = node.get()] { return n->isActive(); }};
    }
    if (kind == QLatin1String("deviceList")) {
        auto list = std::make_shared<models::DeviceList>(QJsonObject{});
        return {list, [l = list.get()] { l->update(); }, [l = list.get()] { l->idle(); },
                [l = list.get()] { l->resetActivity(); }, [l = list.get()] { return l->isActive(); }};
    }
    auto list = std::make_shared<models::SatelliteList>(QJsonObject{}, nullptr, QStringLiteral("models"), nullptr);
    return {list, [l = list.get()] { l->update(); }, [l = list.get()] { l->idle(); }, nullptr,
            [l = list.get()] { return l->isActive(); }};
}

} // namespace

// Steps: 'o' a view opens (update), 'c' one closes (idle), 'a' every view goes
// at once (the connection ended). Per step: whether active and idle turned,
// and whether it is active afterwards; then the views still open.
struct Case
{
    const char *name, *steps, *turns, *active;
    int open;
};
constexpr Case cases[] = {
    {"one view", "oc", "11", "10", 0},
    {"two views: the first and the last turn it", "ooccc", "10010", "11100", 0},
    {"closed before it was opened", "coc", "011", "010", 0},
    {"closed once too often", "oocccoc", "1001011", "1110010", 0},
    {"all at once", "ooaco", "10101", "11001", 1},
    {"all at once with none open", "aoo", "010", "011", 2},
};

class ActiveViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("open");
        for (const Case &c : cases)
            QTest::newRow(c.name) << c.steps << c.turns << c.active << c.open;
    }
    void counts()
    {
        QFETCH(QString, steps);
        QFETCH(QString, turns);
        QFETCH(QString, active);
        QFETCH(int, open);
        ActiveViews views;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QChar step = steps.at(i);
            const bool turned = step == u'o' ? views.open() : step == u'c' ? views.close() : views.closeAll();
            QCOMPARE(turned, turns.at(i) == u'1');
            QCOMPARE(views.any(), active.at(i) == u'1');
        }
        QCOMPARE(views.count(), open);
    }

    // Each model that views activate keeps the same count, and tells of the
    // turns its own way.
    void models_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("active");
        for (const char *kind : {"node", "deviceList", "satelliteList"})
            for (const Case &c : cases) {
                // The satellite list's views end with its family's connection only.
                if (QLatin1String(kind) == QLatin1String("satelliteList") && QByteArray(c.steps).contains('a'))
                    continue;
                QTest::addRow("%s, %s", kind, c.name) << kind << c.steps << c.turns << c.active;
            }
    }
    void models()
    {
        QFETCH(QString, kind);
        QFETCH(QString, steps);
        QFETCH(QString, turns);
        QFETCH(QString, active);
        const Activity activity = activityOf(kind);
        // A device list tells of every turn; a node of the last view's leaving.
        std::unique_ptr<QSignalSpy> turnSpy, idleSpy;
        if (auto *list = qobject_cast<models::DeviceList *>(activity.model.get()))
            turnSpy = std::make_unique<QSignalSpy>(list, &models::DeviceList::activeChanged);
        if (auto *node = qobject_cast<models::Node *>(activity.model.get()))
            idleSpy = std::make_unique<QSignalSpy>(node, &models::Node::idled);
        qsizetype turned = 0, left = 0;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QChar step = steps.at(i);
            if (step == u'o')
                activity.update();
            else if (step == u'c')
                activity.idle();
            else
                activity.reset();
            QCOMPARE(activity.active(), active.at(i) == u'1');
            const bool turn = turns.at(i) == u'1';
            turned += turn;
            left += turn && active.at(i) == u'0';
            if (turnSpy)
                QCOMPARE(turnSpy->size(), turned);
            if (idleSpy)
                QCOMPARE(idleSpy->size(), left);
        }
    }
};

QTEST_GUILESS_MAIN(ActiveViewsTest)
#include "tst_activeViews.moc"
