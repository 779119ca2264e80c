#pragma once

// Takes a shown window through every state an operator reaches from the page
// it shows, and has each checked: each tab of each tab bar; each collapsible
// section open alone (with the sections and tabs inside it), then all of
// them open together; each view scrolled from its top to its end, also those
// that come into sight only once a view around them scrolls sideways; each
// kind of drill-down page the page pushes, walked in its turn; each dialog,
// menu or list the page holds, opened and closed unanswered; and on the
// connect page each connection source's panel.
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

class QQuickItem;
class QQuickWindow;
class Verdict;

class Walk
{
public:
    // `settle` waits until the window stands still; `grab` returns what it
    // shows, once settled. A state with a fault not seen before keeps its
    // image beside `image`, as NAME@STEP.png; no other state is grabbed.
    Walk(QQuickWindow *window, std::function<void()> settle, std::function<QImage()> grab, Verdict &verdict,
         QString image);

    // From the page as it opens, which the caller has already looked at.
    void run();

private:
    struct Section
    {
        QString key;
        QString label;
        QList<std::pair<QPointer<QQuickItem>, QPointF>> views; // innermost first
    };
    using Views = QList<QPointer<QQuickItem>>;

    bool spent() const;
    QString state() const;
    void look();
    void complain(const QString &what);
    void steady();
    bool until(const std::function<bool()> &done);
    void click(QQuickItem *item);

    void tabs(QQuickItem *scope, QList<QPointer<QQuickItem>> walked, bool looked, qsizetype noted);
    void content(QQuickItem *scope, bool looked, qsizetype noted);
    void scrollAll(QQuickItem *root, Views &done);
    void scroll(QQuickItem *view, bool vertical, const std::function<qreal()> &left, bool fromHere, Views *done);

    QString keyOf(QQuickItem *title) const;
    void noteSections();
    QQuickItem *findSection(const Section &section);
    void openSection(qsizetype index);
    void openAll(QQuickItem *scope, qsizetype from, qsizetype to);

    void drillDowns(QQuickItem *scope);
    void dialogs(QQuickItem *scope);
    void sources();

    QQuickWindow *window;
    std::function<void()> settle;
    std::function<QImage()> grab;
    Verdict &verdict;
    QString image;
    QStringList path;
    QList<Section> sections;
    QQuickItem *noteScope = nullptr; // where sections are being noted, while they are
    QPointer<QQuickItem> lookRoot;   // what a state is checked in, where not the whole window
    QSet<QString> walkedKinds;       // the drill-downs and dialogs already walked
    QSet<QByteArray> seen;           // the states already looked at, by what they show
    int step = 0;
    int depth = 0;                   // drill-downs and dialogs within one another
    bool unsettled = false;          // changed since the window last settled
};
