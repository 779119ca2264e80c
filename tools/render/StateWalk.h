#pragma once

// Takes a shown window through every state an operator reaches from the page
// it shows, and has each checked: each tab of each tab bar; each collapsible
// section open alone (with what it holds), then all of them open together;
// each view scrolled from its top to its end, also those that come into
// sight only once a view around them scrolls sideways; every drill-down page
// the page pushes, walked in its turn with the views around it scrolled;
// every dialog, menu or list the page holds, opened and closed unanswered
// with the views around its owner scrolled (a file or folder dialog opened
// and cancelled);
// each switch and check box clicked and clicked back, what the click shows
// walked, the device refusing meanwhile what the clicks ask of it; each sorting column title clicked once each way; and on the
// connect page each connection source's panel, walked as a page. What it
// finds to open is found in every scrolled position of every view, not only
// at rest. Every text it meets must be seen whole in at least one state of
// its page, judged as the walk leaves the page. Whatever it cannot reach,
// open or leave as an operator would is a complaint, which fails the check
// as a fault does.
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <utility>

class QObject;
class QQuickItem;
class QQuickWindow;
class Verdict;

class StateWalk
{
public:
    // A member of the walk's state given a value for as long as the walk
    // stands in one place, and given back as it leaves.
    template<typename T>
    class Held
    {
    public:
        Held(T &at, T value) : at(at), was(std::exchange(at, std::move(value))) {}
        ~Held() { at = std::move(was); }
        Held(const Held &) = delete;
        Held &operator=(const Held &) = delete;

    private:
        T &at;
        T was;
    };

    // A step of the path to a state, named while the walk stands in it.
    class Step
    {
    public:
        Step(QStringList &path, const QString &name) : path(path) { path << name; }
        ~Step() { path.removeLast(); }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        QStringList &path;
    };

    // `settle` waits until the window stands still, and says why where it
    // does not (empty where it does); `grab` returns what it
    // shows, once settled. A state with a fault not seen before keeps its
    // image beside `image`, as NAME@STEP.png; no other state is grabbed.
    // `hold` holds the device while the walk flips a switch (true) and lets
    // it go (false): what the click asks of it, the device refuses.
    StateWalk(QQuickWindow *window, std::function<QString()> settle, std::function<QImage()> grab, Verdict &verdict,
              QString image, std::function<void(bool)> hold = {});

    // From the page as it opens, which the caller has already looked at.
    void run();

private:
    enum class Kind { Section, DrillDown, Dialog, Toggle, Sort };
    // Something a state offers to open or change: known by where it stood
    // (`key`: its label, its item and its place in its innermost view) and,
    // to be opened once in the walk, by what it is (`id`). The views it
    // stood in are kept at where they were, to bring it back.
    struct Target
    {
        Kind kind;
        QString key;
        QString id;
        QString label;
        QList<std::pair<QPointer<QQuickItem>, QPointF>> views; // innermost first
        QPointer<QQuickItem> item; // itself, while a list has not made it anew
    };
    // A text met only in part so far: where it was first met, and the most
    // of it any state showed.
    struct Partial
    {
        QString state;
        QString item;
        QPointer<QQuickItem> holder;
        qreal shown;
        qreal whole;
    };
    using Views = QList<QPointer<QQuickItem>>;

    static bool stillShows(QQuickItem *item, const QString &key);
    bool readWhole(QQuickItem *item) const;
    void settleTexts(const std::function<bool(const QString &, const Partial &)> &leaving);
    void leave(QQuickItem *page);
    bool spent() const;
    QString state() const;
    void look();
    void seeWhole(QQuickItem *root);
    void lastLook(const std::function<bool(const Partial &)> &chosen);
    void complain(const QString &what);
    void settled();
    void steady();
    bool until(const std::function<bool()> &done);
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton);

    void tabs(QQuickItem *scope, QList<QPointer<QQuickItem>> walked, bool looked, qsizetype noted);
    void content(QQuickItem *scope, bool looked, qsizetype noted);
    void walkTargets(QQuickItem *scope, qsizetype noted, bool newOnly);
    void scrollAll(QQuickItem *root, Views &done, bool partly = true, QQuickItem *except = nullptr);
    void scroll(QQuickItem *view, bool vertical, const std::function<qreal()> &left, bool fromHere, Views *done);
    qreal stepOf(QQuickItem *view, bool vertical, qreal page) const;
    void around(QQuickItem *anchor, QQuickItem *item, bool acrossOnly);

    void note();
    QString keyOf(QQuickItem *item) const;
    static QString nameOf(QQuickItem *item);
    static QString placeOf(QQuickItem *item);
    QString idOf(Kind kind, QObject *object) const;
    void bringIntoSight(QQuickItem *item, QRectF box = {});
    QQuickItem *find(const Target &target);
    QObject *findPopup(const Target &target);
    bool once(const Target &target);
    bool tooDeep(const Target &target);

    void openSection(qsizetype index);
    void openAll(QQuickItem *scope, qsizetype from, qsizetype to);
    void drillDown(const Target &target);
    void dialog(const Target &target);
    void flip(const Target &target, QQuickItem *scope);
    void sort(const Target &target);
    void sources(QQuickItem *scope);

    QQuickWindow *window;
    std::function<QString()> settle;
    std::function<QImage()> grab;
    Verdict &verdict;
    QString image;
    std::function<void(bool)> hold;
    int holding = 0;                 // switches being flipped within one another
    QStringList path;
    QList<Target> targets;           // found in the states being walked, outermost first
    QQuickItem *noteScope = nullptr; // where targets are being noted, while they are
    QPointer<QQuickItem> lookRoot;   // what a state is checked in, where not the whole window
    QSet<QString> walked;            // the drill-downs, dialogs, switches and titles already walked
    QSet<QString> offered;           // what the states being walked offer, by what it is
    QSet<QByteArray> seen;           // the states already looked at, by what they show
    // The views read through whole, with what they held then.
    QHash<QQuickItem *, std::pair<QPointer<QQuickItem>, QByteArray>> readThrough;
    QHash<QString, Partial> partial; // texts met only in part so far
    QSet<QString> whole;             // texts seen whole
    QHash<QQuickItem *, QPointer<QQuickItem>> wholeItems; // the items that showed them
    int step = 0;
    int depth = 0;                   // drill-downs and dialogs within one another
    bool sourcesWalked = false;      // the connection sources, walked where they show
    bool unsettled = false;          // changed since the window last settled
};
