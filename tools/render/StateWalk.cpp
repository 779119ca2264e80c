#include "StateWalk.h"

#include "Openable.h"
#include "TextCheck.h"
#include "Verdict.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJSValue>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace openable;

namespace {

// One walk stays within a few minutes on a loaded machine; a page that
// offers more states than this is itself a fault.
constexpr int maxSteps = 600;
// A view longer than this many viewports is too long to read through.
constexpr int maxViewports = 100;
// Drill-downs and dialogs opened from within one another.
constexpr int maxDepth = 3;

QString pageOf(QObject *drill)
{
    const QVariant props = drill->property("props");
    const QJSValue js = props.value<QJSValue>();
    const auto member = [&](const char *name) {
        return props.metaType() == QMetaType::fromType<QJSValue>() ? js.property(QLatin1String(name)).toVariant()
                                                                   : props.toMap().value(QLatin1String(name));
    };
    // The model a page shows tells two pages of one document apart.
    const QObject *model = member("model").value<QObject *>();
    return QStringLiteral("%1\t%2\t%3").arg(drill->property("page").toString(), member("source").toString())
        .arg(quintptr(model), 0, 16);
}

} // namespace

StateWalk::StateWalk(QQuickWindow *window, std::function<QString()> settle, std::function<QImage()> grab,
                     Verdict &verdict, QString image, std::function<void(bool)> hold)
    : window(window), settle(std::move(settle)), grab(std::move(grab)), verdict(verdict), image(std::move(image)),
      hold(std::move(hold))
{
}

void StateWalk::run()
{
    QElapsedTimer timer;
    timer.start();
    seen << shownTexts(window->contentItem());
    seeWhole(window->contentItem());
    tabs(window->contentItem(), {}, true, 0);
    if (spent())
        complain(QStringLiteral("the page offers more than %1 states: the walk stopped there").arg(maxSteps));
    lastLook([](const Partial &) { return true; });
    // A row a live list has dropped since, or whose delegate now shows
    // another row, cannot be brought back to be read.
    settleTexts([](const QString &key, const Partial &text) { return stillShows(text.holder, key); });
    std::fprintf(stderr, "velmar-render: walked %d states in %lld ms\n", step, qint64(timer.elapsed()));
}

// Names each text met only in part that `leaving` takes, where it was
// first met, and forgets it: a page the walk leaves (a drill-down popped, a
// dialog closed, a panel replaced) is never shown again. A live value shows
// another text in each state: its item seen whole with any of them was read
// whole.
void StateWalk::settleTexts(const std::function<bool(const QString &, const Partial &)> &leaving)
{
    for (auto text = partial.begin(); text != partial.end();) {
        if (!leaving(text.key(), *text)) {
            ++text;
            continue;
        }
        if (!whole.contains(text.key()) && !readWhole(text->holder))
            verdict.complain(QStringLiteral("the text '%1' (%2) is never seen whole: at most %3 of its %4 px")
                                 .arg(text.key().section(u'\t', 0, 0), text->item)
                                 .arg(qRound(text->shown))
                                 .arg(qRound(text->whole)),
                             text->state);
        text = partial.erase(text);
    }
}

// The texts met only in part on a page the walk leaves, each looked at once
// more brought into sight: what no state of it showed whole, it never shows.
void StateWalk::leave(QQuickItem *page)
{
    if (!page)
        return;
    const auto onPage = [page](const Partial &text) {
        return text.holder && (text.holder == page || page->isAncestorOf(text.holder));
    };
    lastLook(onPage);
    settleTexts([&](const QString &, const Partial &text) { return onPage(text); });
}

// Whether the item showed a text whole: an item made where one that did
// stood before has read nothing yet.
bool StateWalk::readWhole(QQuickItem *item) const
{
    const auto known = wholeItems.constFind(item);
    return item && known != wholeItems.cend() && known->data() == item;
}

bool StateWalk::stillShows(QQuickItem *item, const QString &key)
{
    return item && item->property("text").toString().simplified() == key.section(u'\t', 0, 0);
}

bool StateWalk::spent() const
{
    return step >= maxSteps;
}

QString StateWalk::state() const
{
    return path.isEmpty() ? QStringLiteral("the page as it opens") : path.join(QStringLiteral(" / "));
}

// Checks the state the window stands in, once it has settled: the whole
// window, or what a dialog or drill-down in front of it shows. Each step of
// the walk marks the window unsettled; one that has settled since is not
// waited for again.
void StateWalk::look()
{
    if (spent())
        return;
    steady();
    QQuickItem *checked = lookRoot ? lookRoot.data() : window->contentItem();
    const QByteArray texts = shownTexts(checked);
    if (seen.contains(texts))
        return;
    seen << texts;
    ++step;
    seeWhole(checked);
    const QString shot = QFileInfo(image).completeBaseName() + u'@' + QString::number(step) + QStringLiteral(".png");
    std::fprintf(stderr, "velmar-render: state %d: %s\n", step, qPrintable(state()));
    verdict.measure(window, state());
    if (verdict.add(textcheck::check(checked), state() + QStringLiteral(" [") + shot + u']')
        && !grab().save(QFileInfo(image).dir().filePath(shot)))
        complain(QStringLiteral("the image %1 could not be written").arg(shot));
}

// Notes which of the texts shown under `root` show whole: their letters
// within the window and within every box that clips them.
void StateWalk::seeWhole(QQuickItem *root)
{
    const QRectF windowBox(QPointF(0, 0), window->size());
    for (QQuickItem *text : shownItems(root, [](QQuickItem *i) { return i->inherits("QQuickText"); })) {
        const QString content = text->property("text").toString().simplified();
        const QRectF letters = lettersOf(text);
        if (content.isEmpty() || letters.width() < 1 || letters.height() < 1)
            continue;
        QRectF shown = letters & windowBox;
        for (QQuickItem *above = text->parentItem(); above && !shown.isEmpty(); above = above->parentItem())
            if (above->clip())
                shown &= above->mapRectToScene(above->clipRect());
        // Each item on its own: one copy seen whole does not read a twin
        // that another place cuts. A row a list makes anew stands where it
        // stood.
        const QString key = content + u'\t' + textcheck::describe(text) + u'\t' + placeOf(text);
        if (whole.contains(key))
            continue;
        // A pixel's rounding either way is not a cut.
        if (shown.width() >= letters.width() - 1 && shown.height() >= letters.height() - 1) {
            whole << key;
            wholeItems.insert(text, text);
            partial.remove(key);
            continue;
        }
        // A box in sight whose letters are not is no text met.
        if (shown.width() < 1 || shown.height() < 1)
            continue;
        const qreal area = shown.width() * shown.height();
        auto known = partial.find(key);
        if (known == partial.end())
            partial.insert(key, Partial{state(), textcheck::describe(text), text, area / letters.height(),
                                        letters.width()});
        else
            known->shown = std::max(known->shown, area / letters.height());
    }
}

// Each text of those `chosen` met only in part that still stands where the
// walk leaves it, brought into its views' sight as an operator scrolls to
// read it: a row a live list added between two steps of the walk, or a
// column that no step of a view's sideways walk showed whole, is read so.
void StateWalk::lastLook(const std::function<bool(const Partial &)> &chosen)
{
    // Looking again takes texts off the list as it goes.
    const QList<QString> keys = partial.keys();
    for (const QString &key : keys) {
        if (!partial.contains(key) || !chosen(partial.value(key)))
            continue;
        QQuickItem *item = partial.value(key).holder;
        if (!item || !item->isVisible() || whole.contains(key) || readWhole(item))
            continue;
        bringIntoSight(item, item->mapRectFromScene(lettersOf(item)));
        seeWhole(window->contentItem());
    }
}

void StateWalk::complain(const QString &what)
{
    verdict.complain(what, state());
}

// Waits for the window to stand still; one that does not is a fault of the
// state it stands in.
void StateWalk::settled()
{
    const QString fault = settle();
    if (!fault.isEmpty())
        complain(fault);
}

// Lets what the walk changed without looking settle, before it is used.
void StateWalk::steady()
{
    if (unsettled)
        settled();
    unsettled = false;
}

// Waits for what a step should bring about: a loaded machine may start an
// opening or closing only some frames later. True once `done` holds.
bool StateWalk::until(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    unsettled = true;
    steady();
    return done();
}

void StateWalk::click(QQuickItem *item, Qt::MouseButton button)
{
    steady();
    QTest::mouseClick(window, button, Qt::NoModifier, shownArea(item).center().toPoint());
    unsettled = true;
}

// Each tab bar under `scope` not walked yet, each of its tabs in turn; the
// tabs of a page a tab shows are walked within that tab. A bar a view holds
// out of sight is walked too: its pages come into sight as the view
// scrolls. The bar is left at the tab it stood at.
void StateWalk::tabs(QQuickItem *scope, QList<QPointer<QQuickItem>> walkedBars, bool looked, qsizetype noted)
{
    QQuickItem *bar = nullptr;
    for (QQuickItem *found : visibleItems(scope, [](QQuickItem *i) { return i->inherits("QQuickTabBar"); }))
        if (!walkedBars.contains(found)) {
            bar = found;
            break;
        }
    if (!bar)
        return content(scope, looked, noted);
    walkedBars << bar;
    const QPointer<QQuickItem> guard(bar);
    const int count = bar->property("count").toInt();
    const int current = bar->property("currentIndex").toInt();
    for (int index = 0; index < count && guard && !spent(); ++index) {
        QQuickItem *tab = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", qReturnArg(tab), index);
        if (!tab) {
            complain(QStringLiteral("the tab %1 of %2 has no button").arg(index + 1).arg(textcheck::describe(bar)));
            continue;
        }
        const QString label = labelOf(tab);
        // A tab out of sight is chosen as a swipe would.
        if (shownArea(tab).isEmpty()) {
            bar->setProperty("currentIndex", index);
            unsettled = true;
        } else if (index != bar->property("currentIndex").toInt()) {
            click(tab);
        }
        const Step step(path, QStringLiteral("tab %1 '%2'").arg(index + 1).arg(label));
        if (!until([&] { return !guard || guard->property("currentIndex").toInt() == index; })) {
            complain(QStringLiteral("the tab '%1' did not open on a click").arg(label));
            continue;
        }
        tabs(scope, walkedBars, looked && index == current, noted);
    }
    if (guard && bar->property("currentIndex").toInt() != current) {
        bar->setProperty("currentIndex", current);
        unsettled = true;
        steady();
    }
}

// The state the tabs left: looked at, its views scrolled through, and what
// it offers, found at rest and in every scrolled position, walked: each
// section opened alone and then all together, each drill-down and dialog,
// each switch and each sorting title. `noted` is where the targets found for
// this state start in the list.
void StateWalk::content(QQuickItem *scope, bool looked, qsizetype noted)
{
    if (!looked)
        look();
    {
        const Held<QQuickItem *> noting(noteScope, scope);
        // Sections are found with every other one closed: where one is open,
        // those below it stand elsewhere than they will when it closes.
        note();
        Views done;
        scrollAll(scope, done);
    }
    walkTargets(scope, noted, false);
    // The chosen source's panel is walked above, as part of the page.
    if (!sourcesWalked && !visibleItems(scope, sourceButton).isEmpty() && !spent())
        sources(scope);
}

// What the state noted from `noted` on offers, walked: each section
// opened alone and then all together, each drill-down and dialog, each
// switch and each sorting title. With `newOnly`, what the states around
// it offered is left to them.
void StateWalk::walkTargets(QQuickItem *scope, qsizetype noted, bool newOnly)
{
    // What moved as the page changed is what it was: a section by its
    // label and item, the others by what they are.
    const auto knownAs = [](const Target &t) { return t.id.isEmpty() ? t.key.section(u'\t', 0, 1) : t.id; };
    if (newOnly)
        targets.erase(std::remove_if(targets.begin() + noted, targets.end(),
                                     [&](const Target &t) { return offered.contains(knownAs(t)); }),
                      targets.end());
    const QList<Target> found = targets.mid(noted);
    QSet<QString> offeredHere = offered;
    for (const Target &target : found)
        offeredHere << knownAs(target);
    const Held<QSet<QString>> offering(offered, offeredHere);
    qsizetype sectionCount = 0;
    for (qsizetype i = noted; i < targets.size() && !spent(); ++i)
        if (targets.at(i).kind == Kind::Section) {
            openSection(i);
            ++sectionCount;
        }
    if (sectionCount > 1 && !spent())
        openAll(scope, noted, targets.size());
    targets.resize(noted);
    for (const Target &target : found) {
        if (spent())
            break;
        switch (target.kind) {
        case Kind::Section:
            break;
        case Kind::DrillDown:
            drillDown(target);
            break;
        case Kind::Dialog:
            dialog(target);
            break;
        case Kind::Toggle:
            flip(target, scope);
            break;
        case Kind::Sort:
            sort(target);
            break;
        }
    }
}

// Every view under `root` that holds more than it shows, each through; a
// view that comes into sight as another scrolls is scrolled through there.
void StateWalk::scrollAll(QQuickItem *root, Views &done, bool partly, QQuickItem *except)
{
    const auto whole = [](QQuickItem *view) {
        const QRectF area = shownArea(view);
        return area.width() >= view->width() - 1 && area.height() >= view->height() - 1;
    };
    // A view only partly in sight is scrolled through at each step of the
    // view around it until one shows it whole, or the last.
    Views now;
    for (;;) {
        QQuickItem *view = nullptr;
        for (QQuickItem *found : shownItems(root, scrollable)) {
            if (found == except || done.contains(found) || now.contains(found))
                continue;
            // Read through whole in an earlier state, and holding just what
            // it held then: another state shows no more of it.
            const auto read = readThrough.constFind(found);
            if (whole(found) && read != readThrough.cend() && read->first == found && read->second == viewContent(found)) {
                done << found;
                continue;
            }
            view = found;
            break;
        }
        if (!view || spent())
            return;
        now << view;
        if (partly || whole(view))
            done << view;
        const QPointer<QQuickItem> guard(view);
        for (const bool vertical : {true, false})
            if (view->property(vertical ? "contentHeight" : "contentWidth").toReal()
                > (vertical ? view->height() : view->width()) + 1)
                scroll(view, vertical, [] { return std::numeric_limits<qreal>::max(); }, false, &done);
        if (guard && whole(view) && !spent())
            readThrough.insert(view, {guard, viewContent(view)});
    }
}

// Scrolls a view a viewport at a time (less a fifth, so that a row the edge
// cut is seen whole in the next) from its top, or from where it stands, to
// its end or as far as `left` tells, looking at each and noting what each
// offers, then back to where it stood. A list learns its length and where
// its rows start as it is scrolled: each step is taken from where it
// stands. With `done`, the views each step brings into sight are scrolled
// through there.
void StateWalk::scroll(QQuickItem *view, bool vertical, const std::function<qreal()> &left, bool fromHere, Views *done)
{
    const QPointer<QQuickItem> guard(view);
    const char *position = vertical ? "contentY" : "contentX";
    const QString name = textcheck::describe(view);
    const qreal stood = view->property(position).toReal();
    // A view that scrolls both ways is swept sideways at each step down:
    // the far end of a row further down shows only so.
    const bool sweep = vertical && done && view->property("contentWidth").toReal() > view->width() + 1;
    // A view inside that this one brings only partly into sight waits for
    // a step that shows it whole, or for the last.
    bool last = false;
    const auto looked = [&] {
        look();
        note();
        if (sweep)
            scroll(view, false, [] { return std::numeric_limits<qreal>::max(); }, false, nullptr);
        if (done)
            scrollAll(view, *done, last, view);
    };
    qreal scrolled = 0;
    if (!fromHere && qAbs(stood - axisOf(view, vertical).start) >= 0.5) {
        view->setProperty(position, axisOf(view, vertical).start);
        unsettled = true;
        const Step step(path, QStringLiteral("%1 scrolled to its %2").arg(name, vertical ? QStringLiteral("top") : QStringLiteral("left end")));
        looked();
    } else if (done) {
        // The views already whole where this one stands are read there
        // first: scrolled only at a later step, they might stand mostly
        // beyond the window's edge by then.
        scrollAll(view, *done, false, view);
    }
    for (int viewport = 1; guard && !spent(); ++viewport) {
        const Axis axis = axisOf(view, vertical);
        const qreal at = view->property(position).toReal();
        const qreal rest = std::min(axis.end - at, left());
        if (rest < 0.5)
            break;
        if (viewport > maxViewports) {
            complain(QStringLiteral("%1 is too long to walk: more than %2 viewports %3").arg(name).arg(maxViewports)
                         .arg(vertical ? QStringLiteral("down") : QStringLiteral("across")));
            break;
        }
        const qreal by = std::min(rest, stepOf(view, vertical, axis.page));
        last = rest - by < 0.5;
        view->setProperty(position, at + by);
        unsettled = true;
        scrolled += by;
        const Step step(path, QStringLiteral("%1 scrolled %2 by %3 of %4")
                                  .arg(name, vertical ? QStringLiteral("down") : QStringLiteral("across"))
                                  .arg(qRound(scrolled))
                                  .arg(qRound(scrolled + rest - by)));
        looked();
    }
    // What came only partly into sight and never whole, where it shows most.
    if (guard && done && !spent())
        scrollAll(view, *done, true, view);
    if (guard && qAbs(view->property(position).toReal() - stood) >= 0.5) {
        view->setProperty(position, stood);
        unsettled = true;
    }
}

// How far a view scrolls in one step: a viewport less a fifth, and less
// again where its far edge cuts a text, so that the next step shows that
// text whole from its start, but never less than a quarter viewport.
qreal StateWalk::stepOf(QQuickItem *view, bool vertical, qreal page) const
{
    qreal step = std::floor(page * 0.8);
    for (QQuickItem *text : shownItems(view, [](QQuickItem *i) { return i->inherits("QQuickText"); })) {
        const QRectF letters = view->mapRectFromScene(lettersOf(text));
        const qreal from = vertical ? letters.top() : letters.left();
        const qreal to = vertical ? letters.bottom() : letters.right();
        if (from > 0 && from < page && to > page)
            step = std::min(step, std::floor(from));
    }
    return std::max<qreal>({1, step, std::floor(page * 0.25)});
}

// The views that hold what a state opened (a drill-down, a section, what a
// switch shows), each scrolled through as any other, or only across; then,
// with them at their far end, where a page in the last panel shows most,
// its own views once more: what opens in a panel partly past the window's
// edge is seen whole there.
void StateWalk::around(QQuickItem *anchor, QQuickItem *item, bool acrossOnly)
{
    const Held<QQuickItem *> noting(noteScope, nullptr);
    for (QQuickItem *view : flickableAncestors(anchor)) {
        if (!scrollable(view) || (acrossOnly && view->property("contentWidth").toReal() <= view->width() + 1))
            continue;
        const QPointF stood(view->property("contentX").toReal(), view->property("contentY").toReal());
        for (const bool vertical : {true, false})
            if ((!vertical || !acrossOnly)
                && view->property(vertical ? "contentHeight" : "contentWidth").toReal()
                    > (vertical ? view->height() : view->width()) + 1)
                scroll(view, vertical, [] { return std::numeric_limits<qreal>::max(); }, false, nullptr);
        view->setProperty("contentX", axisOf(view, false).end);
        if (!acrossOnly)
            view->setProperty("contentY", axisOf(view, true).end);
        unsettled = true;
        {
            const Step step(path, QStringLiteral("%1 scrolled to its end").arg(textcheck::describe(view)));
            look();
            Views done;
            scrollAll(item, done);
        }
        view->setProperty("contentX", stood.x());
        view->setProperty("contentY", stood.y());
        unsettled = true;
    }
}

// What the state being noted offers where the views stand now.
void StateWalk::note()
{
    if (!noteScope)
        return;
    const auto add = [&](Kind kind, QQuickItem *item, const QString &id, const QString &label) {
        const QString key = keyOf(item);
        // Dialogs that one item owns are told by what they are.
        if (std::any_of(targets.cbegin(), targets.cend(), [&](const Target &t) {
                return t.kind == kind && (kind == Kind::Dialog ? t.id == id : t.key == key);
            }))
            return;
        Target target{kind, key, id, label, {}, item};
        for (QQuickItem *view : flickableAncestors(item))
            target.views << std::pair{QPointer<QQuickItem>(view),
                                      QPointF(view->property("contentX").toReal(), view->property("contentY").toReal())};
        targets << target;
    };
    for (QQuickItem *item : shownItems(noteScope, [](QQuickItem *i) {
             return sectionTitle(i) || drillTrigger(i) || toggle(i) || sortTitle(i);
         })) {
        if (sectionTitle(item)) {
            if (!item->property("expanded").toBool())
                add(Kind::Section, item, QString(), labelOf(item));
        } else if (drillTrigger(item)) {
            add(Kind::DrillDown, item, idOf(Kind::DrillDown, item), labelOf(item));
        } else if (toggle(item)) {
            add(Kind::Toggle, item, idOf(Kind::Toggle, item), nameOf(item));
        } else {
            add(Kind::Sort, item, idOf(Kind::Sort, item), labelOf(item));
        }
    }
    for (const QPointer<QObject> &popup : closedPopups(noteScope)) {
        QQuickItem *holder = ownerOf(popup);
        const QString id = idOf(Kind::Dialog, popup);
        if (holder && !std::any_of(targets.cbegin(), targets.cend(), [&](const Target &t) { return t.id == id; }))
            add(Kind::Dialog, holder, id, popup->property("title").toString());
    }
}

// A target is known by its title's text and item, and where it stands in
// its view.
QString StateWalk::keyOf(QQuickItem *item) const
{
    return QStringLiteral("%1\t%2\t%3").arg(nameOf(item), textcheck::describe(item), placeOf(item));
}

// What an operator reads on a target; a switch of a parameter row, which
// says nothing itself, is named by the row: a list that lays its rows out
// anew may move it, and it is found again by that name.
QString StateWalk::nameOf(QQuickItem *item)
{
    const QString own = labelOf(item);
    return own.isEmpty() && toggle(item) && item->parentItem() ? labelOf(item->parentItem()) : own;
}

// Where an item stands in what its innermost view scrolls, or in the
// window: wherever the views stand, the same place. In a row of a list or
// a grid, its row and its place in that row: such a view may lay its rows
// out anew a few pixels from where they stood.
QString StateWalk::placeOf(QQuickItem *item)
{
    const auto point = [](QPointF at) { return QStringLiteral("%1,%2").arg(qRound(at.x())).arg(qRound(at.y())); };
    const QList<QQuickItem *> views = flickableAncestors(item);
    if (views.isEmpty())
        return point(item->mapToScene(QPointF()));
    auto *content = views.first()->property("contentItem").value<QQuickItem *>();
    QQuickItem *row = item;
    while (row && row->parentItem() != content)
        row = row->parentItem();
    if (row && views.first()->inherits("QQuickItemView")) {
        QVariant index = row->property("index");
        if (!index.isValid() && qmlContext(row))
            index = qmlContext(row)->contextProperty(QStringLiteral("index"));
        if (index.isValid())
            return QStringLiteral("row %1 ").arg(index.toInt()) + point(item->mapToItem(row, QPointF()));
    }
    return point(item->mapToItem(content, QPointF()));
}

// What a drill-down, dialog, switch or title is, wherever it stands: each
// is walked once. A list's rows each open their own.
QString StateWalk::idOf(Kind kind, QObject *object) const
{
    auto *item = qobject_cast<QQuickItem *>(object);
    switch (kind) {
    case Kind::DrillDown:
        return QStringLiteral("drill-down\t%1\t%2\t%3").arg(textcheck::describe(item), labelOf(item), pageOf(openable::drillDown(item)));
    case Kind::Dialog: {
        QQuickItem *holder = ownerOf(object);
        return QStringLiteral("dialog\t%1\t%2\t%3\t%4")
            .arg(typeOf(object), object->property("title").toString(), holder ? textcheck::describe(holder) : QString(),
                 holder ? labelOf(holder) : QString());
    }
    case Kind::Toggle:
        return QStringLiteral("toggle\t%1\t%2\t%3").arg(textcheck::describe(item), labelOf(item)).arg(quintptr(item), 0, 16);
    case Kind::Sort:
        return QStringLiteral("sort\t%1\t%2\t%3").arg(textcheck::describe(item), labelOf(item))
            .arg(quintptr(sortedModel(item)), 0, 16);
    case Kind::Section:
        break;
    }
    return {};
}

// A target brought into its views' sight: they stand as when it was found,
// then each scrolls as far as it needs to show it.
QQuickItem *StateWalk::find(const Target &target)
{
    for (auto view = target.views.crbegin(); view != target.views.crend(); ++view)
        if (view->first
            && QPointF(view->first->property("contentX").toReal(), view->first->property("contentY").toReal()) != view->second) {
            view->first->setProperty("contentX", view->second.x());
            view->first->setProperty("contentY", view->second.y());
            unsettled = true;
        }
    steady();
    const auto kindOf = [&](QQuickItem *item) {
        switch (target.kind) {
        case Kind::Section:
            return sectionTitle(item);
        case Kind::DrillDown:
            return drillTrigger(item);
        case Kind::Toggle:
            return toggle(item);
        case Kind::Sort:
            return sortTitle(item);
        case Kind::Dialog:
            return !ownedDialogs(item).isEmpty();
        }
        return false;
    };
    // Where it stood, else the one of its label and item that the page
    // shows now: live rows above it may have moved it.
    const QString what = target.key.section(u'\t', 0, 1);
    const auto search = [&]() -> QQuickItem * {
        // Out of sight in its view: still found, to be scrolled to.
        QList<QQuickItem *> alike;
        for (QQuickItem *item : visibleItems(window->contentItem(), kindOf)) {
            const QString key = keyOf(item);
            if (key == target.key)
                return item;
            if (key.section(u'\t', 0, 1) == what)
                alike << item;
        }
        return alike.size() == 1 ? alike.first() : nullptr;
    };
    const auto itself = [&]() -> QQuickItem * {
        return target.item && target.item->isVisible() && kindOf(target.item) ? target.item.data() : nullptr;
    };
    QQuickItem *item = itself() ? itself() : search();
    if (!item)
        return nullptr;
    bringIntoSight(item);
    return itself() ? itself() : search();
}

// Each view around `item` scrolled as far as it needs to show `box` (in
// the item's own measure; its whole box where none is given), as an
// operator scrolls to what they look for.
void StateWalk::bringIntoSight(QQuickItem *item, QRectF box)
{
    if (!item)
        return;
    if (box.isNull())
        box = QRectF(0, 0, item->width(), item->height());
    for (QQuickItem *view : flickableAncestors(item)) {
        if (!view->property("interactive").toBool())
            continue;
        const QRectF at = item->mapRectToItem(view, box);
        for (const bool vertical : {true, false}) {
            const qreal from = vertical ? at.top() : at.left();
            const qreal to = vertical ? at.bottom() : at.right();
            if (from >= 0 && to <= (vertical ? view->height() : view->width()))
                continue;
            const char *position = vertical ? "contentY" : "contentX";
            const Axis axis = axisOf(view, vertical);
            view->setProperty(position, std::clamp(view->property(position).toReal() + from, axis.start, axis.end));
            unsettled = true;
        }
    }
    steady();
}

// The popup a dialog target stands for, its holder brought back first.
QObject *StateWalk::findPopup(const Target &target)
{
    QQuickItem *holder = find(target);
    if (!holder)
        return nullptr;
    for (QObject *dialog : ownedDialogs(holder))
        if (idOf(Kind::Dialog, dialog) == target.id)
            return dialog;
    return nullptr;
}

// Whether the walk is yet to walk what `target` is: each drill-down,
// dialog, switch and title once, wherever it stands.
bool StateWalk::once(const Target &target)
{
    if (walked.contains(target.id))
        return false;
    walked << target.id;
    return true;
}

// Past the depth the walk goes, what a state still offers is named, not
// passed by.
bool StateWalk::tooDeep(const Target &target)
{
    if (depth < maxDepth)
        return false;
    complain(QStringLiteral("'%1' (%2) lies deeper than %3 drill-downs and dialogs within one another: not walked")
                 .arg(target.label, target.key.section(u'\t', 1, 1))
                 .arg(maxDepth));
    return true;
}

// A section opened alone: looked at, its content scrolled through to its
// end as its view scrolls to it, and what it holds walked; then closed
// again.
void StateWalk::openSection(qsizetype index)
{
    const Target section = targets.at(index);
    // A section closed just before may still be folding up on a loaded
    // machine, moving the titles below it as it goes.
    QPointer<QQuickItem> title;
    until([&] {
        title = find(section);
        return title && !shownArea(title).isEmpty();
    });
    if (!title || shownArea(title).isEmpty()) {
        complain(QStringLiteral("the section '%1' could not be brought into sight").arg(section.label));
        return;
    }
    click(title);
    if (!until([&] { return !title || title->property("expanded").toBool(); }) || !title) {
        complain(QStringLiteral("the section '%1' did not open on a click").arg(section.label));
        return;
    }
    {
        const Step step(path, QStringLiteral("section '%1' open").arg(section.label));
        look();
        QQuickItem *holder = title->parentItem();
        const qsizetype noted = targets.size();
        if (holder) {
            {
                const Held<QQuickItem *> noting(noteScope, holder);
                for (QQuickItem *view : flickableAncestors(title)) {
                    if (!scrollable(view))
                        continue;
                    const QPointer<QQuickItem> inside(holder);
                    scroll(view, true, [&] {
                        return inside ? inside->mapRectToItem(view, QRectF(0, 0, inside->width(), inside->height())).bottom()
                                - view->height()
                                      : 0;
                    }, true, nullptr);
                    break;
                }
            }
            tabs(holder, {}, true, noted);
            around(holder, holder, true);
        }
        targets.resize(noted);
    }
    // Closed again, so that the next section is looked at alone.
    title = find(section);
    if (title && title->property("expanded").toBool() && !shownArea(title).isEmpty()) {
        click(title);
        until([&] { return !title || !title->property("expanded").toBool(); });
    }
    if (!title || title->property("expanded").toBool())
        complain(QStringLiteral("the section '%1' did not close on a click").arg(section.label));
}

// Every section of a state open at once, as an operator may leave them: the
// lowest first, so that the titles above stand where they were found; closed
// again from the top.
void StateWalk::openAll(QQuickItem *scope, qsizetype from, qsizetype to)
{
    QList<Target> sections;
    for (qsizetype i = from; i < to; ++i)
        if (targets.at(i).kind == Kind::Section)
            sections << targets.at(i);
    for (auto section = sections.crbegin(); section != sections.crend() && !spent(); ++section) {
        QQuickItem *title = find(*section);
        if (title && !title->property("expanded").toBool() && !shownArea(title).isEmpty()) {
            click(title);
            steady();
        }
        if (!title || !title->property("expanded").toBool())
            complain(QStringLiteral("the section '%1' could not be opened with the others").arg(section->label));
    }
    {
        const Step step(path, QStringLiteral("all %1 sections open").arg(sections.size()));
        look();
        const Held<QQuickItem *> noting(noteScope, nullptr);
        Views done;
        scrollAll(scope, done);
    }
    for (const Target &section : sections) {
        QQuickItem *title = find(section);
        if (title && title->property("expanded").toBool() && !shownArea(title).isEmpty()) {
            click(title);
            steady();
        }
        if (!title || title->property("expanded").toBool())
            complain(QStringLiteral("the section '%1' could not be closed after the others").arg(section.label));
    }
}

// A drill-down, once in the walk: clicked as an operator does, its page
// walked as a page is with the views around it scrolled, then closed by
// going back. A page that shows just what an earlier one showed is left at
// once.
void StateWalk::drillDown(const Target &target)
{
    if (!once(target) || tooDeep(target))
        return;
    const QPointer<QQuickItem> trigger = find(target);
    if (!trigger || shownArea(trigger).isEmpty()) {
        complain(QStringLiteral("the drill-down '%1' could not be brought into sight").arg(target.label));
        return;
    }
    const QPointer<QObject> stack = drillStack(trigger);
    const int before = stack->property("depth").toInt();
    click(trigger);
    until([&] { return !stack || (stack->property("depth").toInt() > before && !stack->property("busy").toBool()); });
    const QPointer<QQuickItem> page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    if (!stack || stack->property("depth").toInt() <= before || !page) {
        complain(QStringLiteral("the drill-down '%1' (%2) did not open on a click").arg(target.label, target.key.section(u'\t', 1, 1)));
        return;
    }
    const QString name = page->property("name").toString();
    {
        const Step step(path, QStringLiteral("drill-down '%1'").arg(name.isEmpty() ? target.label : name));
        // What the drill-down changes is its stack view's, which may lie
        // over the page by design (the terminal's side panel): it is
        // checked alone.
        const Held<QPointer<QQuickItem>> looking(lookRoot, qobject_cast<QQuickItem *>(stack.data()));
        settled();
        if (!seen.contains(shownTexts(lookRoot))) {
            const Held<int> deeper(depth, depth + 1);
            tabs(page, {}, false, targets.size());
            around(lookRoot, lookRoot, false);
        }
    }
    leave(page);
    // Back to where it stood, as the back arrow goes.
    if (stack && !QMetaObject::invokeMethod(stack, "popToIndex", Q_ARG(int, before - 1)))
        QTest::keyClick(window, Qt::Key_Escape);
    until([&] { return !stack || (stack->property("depth").toInt() == before && !stack->property("busy").toBool()); });
    if (stack && stack->property("depth").toInt() != before)
        complain(QStringLiteral("the drill-down '%1' did not close").arg(target.label));
}

// A dialog, menu or list, once in the walk: shown as it opens in front of
// the page and checked alone, with what it holds and with the views around
// its owner scrolled, then closed unanswered (a file or folder dialog
// cancelled). Its signals are held meanwhile: what a dialog starts as it
// opens (a download, a removal) or on an answer is not started.
void StateWalk::dialog(const Target &target)
{
    if (!once(target) || tooDeep(target))
        return;
    const QPointer<QObject> popup = findPopup(target);
    const QString title = target.label;
    if (!popup) {
        complain(QStringLiteral("the dialog '%1' could not be found again").arg(title.isEmpty() ? target.id.section(u'\t', 1, 1) : title));
        return;
    }
    steady();
    const bool blocked = popup->blockSignals(true);
    QMetaObject::invokeMethod(popup, "open");
    // A file or folder dialog opens in a window of its own, which the
    // platform draws: only its opening and its cancelling are the walk's.
    const QString shut = leftShut(popup);
    QPointer<QQuickItem> item;
    if (!shut.isEmpty()) {
        if (until([&] { return !popup || popup->property("visible").toBool(); }))
            std::fprintf(stderr, "velmar-render: not checked: the dialog %s '%s' at %s: %s\n", qPrintable(typeOf(popup)),
                         qPrintable(title), qPrintable(state()), qPrintable(shut));
        else
            complain(QStringLiteral("the dialog %1 '%2' did not open").arg(popup ? typeOf(popup) : QString(), title));
    } else {
        until([&] { return !popup || popup->property("opened").toBool(); });
        item = popup && popup->property("visible").toBool() ? popupItem(popup) : nullptr;
    }
    if (shut.isEmpty() && !item) {
        complain(QStringLiteral("the dialog %1 '%2' did not open").arg(popup ? typeOf(popup) : QString(), title));
    } else if (item) {
        const Step step(path, QStringLiteral("dialog '%1'").arg(title.isEmpty() ? typeOf(popup) : title));
        const Held<QPointer<QQuickItem>> looking(lookRoot, item);
        const Held<int> deeper(depth, depth + 1);
        content(item, false, targets.size());
        // A dialog placed by its owner moves as the views around it scroll.
        if (QQuickItem *owner = popup ? ownerOf(popup) : nullptr)
            around(owner, item, false);
    }
    leave(item);
    if (popup) {
        QMetaObject::invokeMethod(popup, shut.isEmpty() ? "close" : "reject");
        until([&] { return !popup || !popup->property("visible").toBool(); });
        if (popup && popup->property("visible").toBool())
            complain(QStringLiteral("the dialog %1 '%2' did not close").arg(typeOf(popup), title));
        if (popup)
            popup->blockSignals(blocked);
    }
}

// A switch or check box clicked as an operator clicks it, and clicked back:
// what the click shows (a field its handler alone reveals) is walked as a
// state of its own, what it offers to open included. The click back takes
// back what the first asked of the device. A click that leaves the switch
// as it was is named.
void StateWalk::flip(const Target &target, QQuickItem *scope)
{
    if (!once(target))
        return;
    const QPointer<QQuickItem> control = find(target);
    if (!control || shownArea(control).isEmpty()) {
        complain(QStringLiteral("the switch '%1' could not be brought into sight").arg(target.label));
        return;
    }
    const bool was = control->property("checked").toBool();
    // What it shows may stand below the fold of its view, or beside its
    // part of the page (a panel of changes to save).
    const QPointer<QQuickItem> shown = lookRoot ? lookRoot.data() : window->contentItem();
    const QByteArray before = allTexts(scope);
    const QByteArray beforeShown = allTexts(shown);
    // What the clicks ask of the device, the device refuses until the switch
    // stands as it stood: the walk changes nothing the device keeps. A page
    // that shows the device's state shows the refusal, and a switch may turn
    // back on its own.
    if (holding++ == 0 && hold)
        hold(true);
    const auto release = qScopeGuard([this] {
        if (--holding == 0 && hold)
            hold(false);
    });
    QSignalSpy clicks(control.data(), SIGNAL(clicked()));
    click(control);
    if (!until([&] { return !control || !clicks.isEmpty() || control->property("checked").toBool() != was; })) {
        complain(QStringLiteral("the switch '%1' did not turn on a click").arg(target.label));
        return;
    }
    // Settled, it stands as it stood: the device refused what the click
    // asked, and the page shows the device's state again.
    if (control && control->property("checked").toBool() == was) {
        std::fprintf(stderr, "velmar-render: turned back on its own: the switch '%s' at %s, its click refused\n",
                     qPrintable(target.label), qPrintable(state()));
        return;
    }
    {
        const Step step(path, QStringLiteral("switch '%1' %2").arg(target.label, was ? QStringLiteral("off") : QStringLiteral("on")));
        look();
        if (control && allTexts(scope) != before) {
            const qsizetype noted = targets.size();
            {
                const Held<QQuickItem *> noting(noteScope, scope);
                note();
                Views done;
                scrollAll(scope, done);
            }
            // What the page offered before the click is walked already.
            walkTargets(scope, noted, true);
            around(scope, scope, false);
        } else if (control && shown && allTexts(shown) != beforeShown) {
            // Read as the views around it scroll to it: a view that holds
            // just what it held when read through is not read again.
            Views done;
            scrollAll(shown, done);
        }
    }
    // Where it stood when clicked: what the click showed may have scrolled
    // it elsewhere, under a list's header. It may have taken the window to
    // another mode and back into a page made anew: found again by where it
    // stood.
    QPointer<QQuickItem> again = find(target);
    if (!again && control) {
        bringIntoSight(control);
        again = control;
    }
    // A switch its page takes out of the operator's hands after a click (a
    // message turned off stays off until the device drops it) is not turned
    // back by any click.
    if (again && again->property("checked").toBool() != was && !again->isEnabled()) {
        std::fprintf(stderr, "velmar-render: not turned back: the switch '%s' at %s is disabled by its click\n",
                     qPrintable(target.label), qPrintable(state()));
        return;
    }
    if (again && again->property("checked").toBool() != was) {
        click(again);
        until([&] {
            again = again ? again.data() : find(target);
            return again && again->property("checked").toBool() == was;
        });
    }
    if (!again || again->property("checked").toBool() != was)
        complain(QStringLiteral("the switch '%1' did not turn back").arg(target.label));
}

// A sorting column title clicked once each way, then its list given back
// the device's order, as a right click gives it.
void StateWalk::sort(const Target &target)
{
    if (!once(target))
        return;
    QPointer<QQuickItem> title = find(target);
    if (!title || shownArea(title).isEmpty()) {
        complain(QStringLiteral("the column title '%1' could not be brought into sight").arg(target.label));
        return;
    }
    const QPointer<QObject> model = sortedModel(title);
    const int before = model->property("sortedColumn").toInt();
    const int column = title->property("index").toInt();
    for (const QString &way : {QStringLiteral("one way"), QStringLiteral("the other way")}) {
        title = find(target);
        if (!title || shownArea(title).isEmpty()) {
            complain(QStringLiteral("the column title '%1' could not be brought into sight to sort %2").arg(target.label, way));
            break;
        }
        click(title);
        if (!until([&] { return !model || model->property("sortedColumn").toInt() == column; })) {
            complain(QStringLiteral("the list did not sort by '%1' on a click").arg(target.label));
            break;
        }
        const Step step(path, QStringLiteral("sorted by '%1' %2").arg(target.label, way));
        look();
    }
    title = find(target);
    if (title && !shownArea(title).isEmpty())
        click(title, Qt::RightButton);
    if (!until([&] { return !model || model->property("sortedColumn").toInt() == before; }))
        complain(QStringLiteral("the list sorted by '%1' did not go back to its order").arg(target.label));
}

// On the connect page, where its buttons show: each connection source's
// panel walked as a page is, then the source that was chosen again. The
// panel a source leaves is made anew when it comes back.
void StateWalk::sources(QQuickItem *scope)
{
    sourcesWalked = true;
    const QList<QPointer<QQuickItem>> buttons = guarded(visibleItems(scope, sourceButton));
    QPointer<QQuickItem> chosen;
    for (const QPointer<QQuickItem> &button : buttons)
        if (button && button->property("current").toBool())
            chosen = button;
    const auto choose = [&](const QPointer<QQuickItem> &button, const QString &name) {
        bringIntoSight(button);
        if (!button || shownArea(button).isEmpty()) {
            complain(QStringLiteral("the source '%1' has its button out of sight").arg(name));
            return false;
        }
        leave(sourcePanel(button));
        click(button);
        if (!until([&] { return !button || button->property("current").toBool(); }) || !button) {
            complain(QStringLiteral("the source '%1' did not open on a click").arg(name));
            return false;
        }
        return true;
    };
    for (const QPointer<QQuickItem> &button : buttons) {
        if (spent() || !button || button == chosen)
            continue;
        const QString name = button->property("name").toString();
        if (!choose(button, name))
            continue;
        QQuickItem *panel = sourcePanel(button);
        if (!panel) {
            complain(QStringLiteral("the source '%1' shows no panel beside its button").arg(name));
            continue;
        }
        const Step step(path, QStringLiteral("source '%1'").arg(name));
        tabs(panel, {}, false, targets.size());
    }
    if (chosen && !chosen->property("current").toBool() && !choose(chosen, chosen->property("name").toString()))
        complain(QStringLiteral("the source chosen before the walk could not be chosen again"));
}
