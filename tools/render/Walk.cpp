#include "Walk.h"

#include "TextCheck.h"
#include "Verdict.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// One walk stays within a few minutes on a loaded machine; a page that
// offers more states than this is itself a fault.
constexpr int maxSteps = 600;
// A view longer than this many viewports is too long to read through.
constexpr int maxViewports = 100;
// Drill-downs and dialogs opened from within one another.
constexpr int maxDepth = 3;

// The part of an item that the window shows: its box cut by the window and
// by every ancestor that clips; empty where it is hidden.
QRectF shownArea(QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->window())
        return {};
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
        & QRectF(QPointF(0, 0), item->window()->size());
    for (QQuickItem *above = item->parentItem(); above && !area.isEmpty(); above = above->parentItem())
        if (above->clip())
            area &= above->mapRectToScene(above->clipRect());
    return area.width() >= 1 && area.height() >= 1 ? area : QRectF();
}

// The visible items under `root` that `wanted` takes, in the order of the
// item tree.
QList<QQuickItem *> shownItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted)
{
    QList<QQuickItem *> found;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (wanted(item) && !shownArea(item).isEmpty())
            found << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    if (root)
        walk(root);
    return found;
}

QList<QPointer<QQuickItem>> guarded(const QList<QQuickItem *> &items)
{
    QList<QPointer<QQuickItem>> all;
    for (QQuickItem *item : items)
        all << item;
    return all;
}

// What an operator reads on an item: its text, else its first text inside.
QString labelOf(QQuickItem *item)
{
    const QString own = item->property("text").toString().simplified();
    if (!own.isEmpty())
        return own;
    for (QQuickItem *child : item->childItems())
        if (child->isVisible()) {
            const QString inside = labelOf(child);
            if (!inside.isEmpty())
                return inside;
        }
    return {};
}

// The type an item or object is, without the engine's decoration.
QString typeOf(const QObject *object)
{
    QString type = QString::fromLatin1(object->metaObject()->className());
    for (const char *suffix : {"_QMLTYPE_", "_QML_"}) {
        const int at = type.indexOf(QLatin1String(suffix));
        if (at > 0)
            type.truncate(at);
    }
    return type;
}

// A view that holds more than it shows and that an operator can scroll; the
// page views of a swipe view or a tab bar are left to their tabs.
bool scrollable(QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool())
        return false;
    QQuickItem *owner = item->parentItem();
    if (owner && owner->inherits("QQuickContainer") && owner->property("contentItem").value<QQuickItem *>() == item)
        return false;
    return item->property("contentHeight").toReal() > item->height() + 1
        || item->property("contentWidth").toReal() > item->width() + 1;
}

// A mouse area over the whole of the item: a click anywhere on it acts.
bool clickedAnywhere(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems())
        if (child->inherits("QQuickMouseArea") && child->isEnabled() && child->isVisible()
            && qAbs(child->x()) < 1 && qAbs(child->y()) < 1 && qAbs(child->width() - item->width()) < 1
            && qAbs(child->height() - item->height()) < 1)
            return true;
    return false;
}

// The heading of a collapsible section: an item that tells whether its
// section is `expanded` and that a click anywhere on it toggles.
bool sectionTitle(QQuickItem *item)
{
    const int index = item->metaObject()->indexOfProperty("expanded");
    return index >= 0 && item->metaObject()->property(index).metaType().id() == QMetaType::Bool && clickedAnywhere(item);
}

// The stack view a drill-down pushes its page onto, where the item is what
// an operator clicks to drill down: a button or an item clicked anywhere
// that is handed the stack of its page.
QObject *drillStack(QQuickItem *item)
{
    const int index = item->metaObject()->indexOfProperty("stack");
    if (index < 0 || !item->isEnabled())
        return nullptr;
    QObject *stack = item->metaObject()->property(index).read(item).value<QObject *>();
    if (!stack || !stack->inherits("QQuickStackView"))
        return nullptr;
    const bool button = item->metaObject()->indexOfSignal("clicked()") >= 0;
    return button || clickedAnywhere(item) ? stack : nullptr;
}

// One kind of drill-down: the trigger's type and the pages it names.
QString drillKind(QQuickItem *trigger)
{
    const QVariant props = trigger->property("props");
    const QString inner = props.metaType() == QMetaType::fromType<QJSValue>()
        ? props.value<QJSValue>().property(QStringLiteral("source")).toString()
        : props.toMap().value(QStringLiteral("source")).toString();
    return QStringLiteral("drill-down\t%1\t%2\t%3").arg(typeOf(trigger), trigger->property("source").toString(), inner);
}

// A source button of the new-connection toolbar: it tells the source it
// stands for and whether that is the current one, and shows its page.
bool sourceButton(QQuickItem *item)
{
    const QMetaObject *type = item->metaObject();
    return type->indexOfSignal("showPage()") >= 0 && type->indexOfSignal("clicked()") >= 0
        && item->property("source").typeId() == QMetaType::Int && type->indexOfProperty("current") >= 0;
}

// The popups (dialogs, menus, lists) that the items under `root` declare and
// that are not open; a tool tip is the pointer's, not a dialog.
QList<QPointer<QObject>> closedPopups(QQuickItem *root)
{
    QList<QPointer<QObject>> found;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        for (QObject *child : item->children())
            if (child->inherits("QQuickPopup") && !child->inherits("QQuickToolTip") && !child->property("visible").toBool())
                found << child;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    if (root)
        walk(root);
    return found;
}

// The item that draws a popup: its frame around its content.
QQuickItem *popupItem(QObject *popup)
{
    QQuickItem *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

QList<QQuickItem *> flickableAncestors(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem())
        if (above->inherits("QQuickFlickable"))
            found << above;
    return found;
}

// How far a view scrolls along one axis, from its top (or left) end.
struct Axis
{
    qreal start;
    qreal end;
    qreal page;
};

Axis axisOf(QQuickItem *view, bool vertical)
{
    const auto get = [view](const char *name) { return view->property(name).toReal(); };
    if (vertical) {
        const qreal start = get("originY") - get("topMargin");
        return {start, std::max(start, get("originY") + get("contentHeight") + get("bottomMargin") - view->height()),
                view->height()};
    }
    const qreal start = get("originX") - get("leftMargin");
    return {start, std::max(start, get("originX") + get("contentWidth") + get("rightMargin") - view->width()),
            view->width()};
}

// What a state shows of its texts: each text, its box and its clip. A state
// that shows the same as one already looked at is not looked at again.
QByteArray shownTexts(QQuickItem *root)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (QQuickItem *text : shownItems(root, [](QQuickItem *i) { return i->inherits("QQuickText"); })) {
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const QRectF area = shownArea(text);
        const qreal values[] = {box.x(), box.y(), box.width(), box.height(), area.x(), area.y(), area.width(), area.height()};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(values), sizeof values));
        hash.addData(text->property("text").toString().toUtf8());
        hash.addData(QByteArray::number(text->property("font").value<QFont>().pointSizeF()));
    }
    return hash.result();
}

// The panel a source button chooses the page of: its nearest ancestor that
// also holds a loader or a stack view beside the buttons.
QQuickItem *sourcePanel(QQuickItem *button)
{
    for (QQuickItem *above = button->parentItem(); above; above = above->parentItem())
        for (QQuickItem *child : above->childItems())
            if ((child->inherits("QQuickLoader") || child->inherits("QQuickStackView")) && !button->isAncestorOf(child)
                && !child->isAncestorOf(button))
                return above;
    return button->window() ? button->window()->contentItem() : nullptr;
}

} // namespace

Walk::Walk(QQuickWindow *window, std::function<void()> settle, std::function<QImage()> grab, Verdict &verdict,
           QString image)
    : window(window), settle(std::move(settle)), grab(std::move(grab)), verdict(verdict), image(std::move(image))
{
}

void Walk::run()
{
    QElapsedTimer timer;
    timer.start();
    seen << shownTexts(window->contentItem());
    tabs(window->contentItem(), {}, true, 0);
    sources();
    if (spent())
        complain(QStringLiteral("the page offers more than %1 states: the walk stopped there").arg(maxSteps));
    std::fprintf(stderr, "velmar-render: walked %d states in %lld ms\n", step, qint64(timer.elapsed()));
}

bool Walk::spent() const
{
    return step >= maxSteps;
}

QString Walk::state() const
{
    return path.isEmpty() ? QStringLiteral("the page as it opens") : path.join(QStringLiteral(" / "));
}

// Checks the state the window stands in, once it has settled: the whole
// window, or what a dialog or drill-down in front of it shows.
void Walk::look()
{
    if (spent())
        return;
    settle();
    unsettled = false;
    QQuickItem *checked = lookRoot ? lookRoot.data() : window->contentItem();
    const QByteArray texts = shownTexts(checked);
    if (seen.contains(texts))
        return;
    seen << texts;
    ++step;
    const QString shot = QFileInfo(image).completeBaseName() + u'@' + QString::number(step) + QStringLiteral(".png");
    std::fprintf(stderr, "velmar-render: state %d: %s\n", step, qPrintable(state()));
    verdict.measure(window, state());
    if (verdict.add(textcheck::check(checked), state() + QStringLiteral(" [") + shot + u']')
        && !grab().save(QFileInfo(image).dir().filePath(shot)))
        std::fprintf(stderr, "velmar-render: could not write %s\n", qPrintable(shot));
}

void Walk::complain(const QString &what)
{
    verdict.complain(what, state());
}

// Lets what the walk changed without looking settle, before it is used.
void Walk::steady()
{
    if (unsettled)
        settle();
    unsettled = false;
}

// Waits for what a step should bring about: a loaded machine may start an
// opening or closing only some frames later. True once `done` holds.
bool Walk::until(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    unsettled = true;
    steady();
    return done();
}

void Walk::click(QQuickItem *item)
{
    steady();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, shownArea(item).center().toPoint());
    unsettled = true;
}

// Each tab bar under `scope` not walked yet, each of its tabs in turn; the
// tabs of a page a tab shows are walked within that tab. The bar is left at
// the tab it stood at.
void Walk::tabs(QQuickItem *scope, QList<QPointer<QQuickItem>> walked, bool looked, qsizetype noted)
{
    QQuickItem *bar = nullptr;
    for (QQuickItem *found : shownItems(scope, [](QQuickItem *i) { return i->inherits("QQuickTabBar"); }))
        if (!walked.contains(found)) {
            bar = found;
            break;
        }
    if (!bar)
        return content(scope, looked, noted);
    walked << bar;
    const QPointer<QQuickItem> guard(bar);
    const int count = bar->property("count").toInt();
    const int current = bar->property("currentIndex").toInt();
    for (int index = 0; index < count && guard && !spent(); ++index) {
        QQuickItem *tab = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", qReturnArg(tab), index);
        if (!tab)
            continue;
        // A tab the bar has scrolled out of sight is chosen as a swipe would.
        if (shownArea(tab).isEmpty()) {
            bar->setProperty("currentIndex", index);
            unsettled = true;
        } else if (index != bar->property("currentIndex").toInt()) {
            click(tab);
        }
        path << QStringLiteral("tab %1 '%2'").arg(index + 1).arg(labelOf(tab));
        tabs(scope, walked, looked && index == current, noted);
        path.removeLast();
    }
    if (guard && bar->property("currentIndex").toInt() != current) {
        bar->setProperty("currentIndex", current);
        unsettled = true;
        steady();
    }
}

// The state the tabs left: looked at, its views scrolled through, each
// section opened alone and then all together, each kind of drill-down and
// each dialog it offers walked. `noted` is where the sections found for this
// state start in the list: a section's own content is noted while its view
// scrolls through it.
void Walk::content(QQuickItem *scope, bool looked, qsizetype noted)
{
    if (!looked)
        look();
    QQuickItem *outerScope = noteScope;
    noteScope = scope;
    // Sections are found with every other one closed: where one is open,
    // those below it stand elsewhere than they will when it closes.
    noteSections();
    Views done;
    scrollAll(scope, done);
    noteScope = outerScope;
    const qsizetype found = sections.size();
    for (qsizetype i = noted; i < found && !spent(); ++i)
        openSection(i);
    if (found - noted > 1 && !spent())
        openAll(scope, noted, found);
    sections.resize(noted);
    drillDowns(scope);
    dialogs(scope);
}

// Every view under `root` that holds more than it shows, each through; a
// view that comes into sight as another scrolls is scrolled through there.
void Walk::scrollAll(QQuickItem *root, Views &done)
{
    for (;;) {
        QQuickItem *view = nullptr;
        for (QQuickItem *found : shownItems(root, scrollable))
            if (!done.contains(found)) {
                view = found;
                break;
            }
        if (!view || spent())
            return;
        done << view;
        for (const bool vertical : {true, false})
            if (view->property(vertical ? "contentHeight" : "contentWidth").toReal()
                > (vertical ? view->height() : view->width()) + 1)
                scroll(view, vertical, [] { return std::numeric_limits<qreal>::max(); }, false, &done);
    }
}

// Scrolls a view a viewport at a time (less a fifth, so that a row the edge
// cut is seen whole in the next) from its top, or from where it stands, to
// its end or as far as `left` tells, looking at each, then back to where it
// stood. A list learns its length and where its rows start as it is
// scrolled: each step is taken from where it stands. With `done`, the views
// each step brings into sight are scrolled through there.
void Walk::scroll(QQuickItem *view, bool vertical, const std::function<qreal()> &left, bool fromHere, Views *done)
{
    const QPointer<QQuickItem> guard(view);
    const char *position = vertical ? "contentY" : "contentX";
    const QString name = textcheck::describe(view);
    const qreal stood = view->property(position).toReal();
    const auto looked = [&] {
        look();
        if (noteScope)
            noteSections();
        if (done)
            scrollAll(view, *done);
    };
    qreal scrolled = 0;
    if (!fromHere && qAbs(stood - axisOf(view, vertical).start) >= 0.5) {
        view->setProperty(position, axisOf(view, vertical).start);
        unsettled = true;
        path << QStringLiteral("%1 scrolled to its %2").arg(name, vertical ? QStringLiteral("top") : QStringLiteral("left end"));
        looked();
        path.removeLast();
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
        const qreal by = std::min(rest, std::max<qreal>(1, std::floor(axis.page * 0.8)));
        view->setProperty(position, at + by);
        unsettled = true;
        scrolled += by;
        path << QStringLiteral("%1 scrolled %2 by %3 of %4")
                    .arg(name, vertical ? QStringLiteral("down") : QStringLiteral("across"))
                    .arg(qRound(scrolled))
                    .arg(qRound(scrolled + rest - by));
        looked();
        path.removeLast();
    }
    if (guard && qAbs(view->property(position).toReal() - stood) >= 0.5) {
        view->setProperty(position, stood);
        unsettled = true;
    }
}

// A section is known by its title's text and item, and where it stands in
// its view; the views it stood in are kept at where they were, to bring it
// back.
QString Walk::keyOf(QQuickItem *title) const
{
    const QList<QQuickItem *> views = flickableAncestors(title);
    const QPointF at = views.isEmpty()
        ? title->mapToScene(QPointF())
        : title->mapToItem(views.first()->property("contentItem").value<QQuickItem *>(), QPointF());
    return QStringLiteral("%1\t%2\t%3,%4").arg(labelOf(title), textcheck::describe(title)).arg(qRound(at.x())).arg(qRound(at.y()));
}

void Walk::noteSections()
{
    for (QQuickItem *title : shownItems(noteScope, sectionTitle)) {
        if (title->property("expanded").toBool())
            continue;
        const QString key = keyOf(title);
        if (std::any_of(sections.cbegin(), sections.cend(), [&](const Section &s) { return s.key == key; }))
            continue;
        Section section{key, labelOf(title), {}};
        for (QQuickItem *view : flickableAncestors(title))
            section.views << std::pair{QPointer<QQuickItem>(view),
                                       QPointF(view->property("contentX").toReal(), view->property("contentY").toReal())};
        sections << section;
    }
}

// The title of a section, brought into its views' sight: they stand as when
// it was found, then each scrolls as far as it needs to show it.
QQuickItem *Walk::findSection(const Section &section)
{
    for (auto view = section.views.crbegin(); view != section.views.crend(); ++view)
        if (view->first
            && QPointF(view->first->property("contentX").toReal(), view->first->property("contentY").toReal()) != view->second) {
            view->first->setProperty("contentX", view->second.x());
            view->first->setProperty("contentY", view->second.y());
            unsettled = true;
        }
    steady();
    const auto find = [&]() -> QQuickItem * {
        for (QQuickItem *title : shownItems(window->contentItem(), sectionTitle))
            if (keyOf(title) == section.key)
                return title;
        // Out of sight in its view: still found, to be scrolled to.
        const std::function<QQuickItem *(QQuickItem *)> search = [&](QQuickItem *item) -> QQuickItem * {
            if (!item->isVisible())
                return nullptr;
            if (sectionTitle(item) && keyOf(item) == section.key)
                return item;
            for (QQuickItem *child : item->childItems())
                if (QQuickItem *found = search(child))
                    return found;
            return nullptr;
        };
        return search(window->contentItem());
    };
    QQuickItem *title = find();
    if (!title)
        return nullptr;
    for (QQuickItem *view : flickableAncestors(title)) {
        if (!view->property("interactive").toBool())
            continue;
        const QRectF box = title->mapRectToItem(view, QRectF(0, 0, title->width(), title->height()));
        if (box.top() >= 0 && box.bottom() <= view->height())
            continue;
        const Axis axis = axisOf(view, true);
        view->setProperty("contentY", std::clamp(view->property("contentY").toReal() + box.top(), axis.start, axis.end));
        unsettled = true;
    }
    steady();
    return find();
}

// A section opened alone: looked at, its content scrolled through to its
// end as its view scrolls to it, and the sections, tabs, drill-downs and
// dialogs within it walked; then closed again.
void Walk::openSection(qsizetype index)
{
    const Section section = sections.at(index);
    // A section closed just before may still be folding up on a loaded
    // machine, moving the titles below it as it goes.
    QPointer<QQuickItem> title;
    until([&] {
        title = findSection(section);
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
    path << QStringLiteral("section '%1' open").arg(section.label);
    look();
    QQuickItem *holder = title->parentItem();
    const qsizetype noted = sections.size();
    if (holder) {
        QQuickItem *outerScope = noteScope;
        noteScope = holder;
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
        noteScope = outerScope;
        tabs(holder, {}, true, noted);
    }
    sections.resize(noted);
    path.removeLast();
    // Closed again, so that the next section is looked at alone.
    title = findSection(section);
    if (title && title->property("expanded").toBool()) {
        click(title);
        until([&] { return !title || !title->property("expanded").toBool(); });
    }
    if (title && title->property("expanded").toBool())
        complain(QStringLiteral("the section '%1' did not close on a click").arg(section.label));
}

// Every section of a state open at once, as an operator may leave them: the
// lowest first, so that the titles above stand where they were found; closed
// again from the top.
void Walk::openAll(QQuickItem *scope, qsizetype from, qsizetype to)
{
    for (qsizetype i = to - 1; i >= from && !spent(); --i) {
        QQuickItem *title = findSection(sections.at(i));
        if (title && !title->property("expanded").toBool() && !shownArea(title).isEmpty()) {
            click(title);
            steady();
        }
    }
    path << QStringLiteral("all %1 sections open").arg(to - from);
    look();
    Views done;
    scrollAll(scope, done);
    path.removeLast();
    for (qsizetype i = from; i < to; ++i) {
        QQuickItem *title = findSection(sections.at(i));
        if (title && title->property("expanded").toBool() && !shownArea(title).isEmpty()) {
            click(title);
            steady();
        }
    }
}

// Each kind of drill-down the state offers, once in the walk: clicked as an
// operator does, its page walked as a page is, then closed by going back.
void Walk::drillDowns(QQuickItem *scope)
{
    if (depth >= maxDepth)
        return;
    for (const QPointer<QQuickItem> &trigger : guarded(shownItems(scope, drillStack))) {
        if (spent() || !trigger || shownArea(trigger).isEmpty())
            continue;
        const QString kind = drillKind(trigger);
        if (walkedKinds.contains(kind))
            continue;
        walkedKinds << kind;
        const QPointer<QObject> stack = drillStack(trigger);
        const int before = stack->property("depth").toInt();
        const QString label = labelOf(trigger);
        click(trigger);
        until([&] { return !stack || (stack->property("depth").toInt() > before && !stack->property("busy").toBool()); });
        QQuickItem *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        if (!stack || stack->property("depth").toInt() <= before || !page) {
            complain(QStringLiteral("the drill-down '%1' (%2) did not open on a click").arg(label, textcheck::describe(trigger)));
            continue;
        }
        const QString name = page->property("name").toString();
        path << QStringLiteral("drill-down '%1'").arg(name.isEmpty() ? label : name);
        // What the drill-down changes is its stack view's, which may lie
        // over the page by design (the terminal's side panel): it is checked
        // alone.
        const QPointer<QQuickItem> outerRoot = lookRoot;
        lookRoot = qobject_cast<QQuickItem *>(stack.data());
        ++depth;
        tabs(page, {}, false, sections.size());
        --depth;
        lookRoot = outerRoot;
        path.removeLast();
        // Back to where it stood, as the back arrow goes.
        if (stack && !QMetaObject::invokeMethod(stack, "popToIndex", Q_ARG(int, before - 1)))
            QTest::keyClick(window, Qt::Key_Escape);
        until([&] { return !stack || (stack->property("depth").toInt() == before && !stack->property("busy").toBool()); });
        if (stack && stack->property("depth").toInt() != before)
            complain(QStringLiteral("the drill-down '%1' did not close").arg(label));
    }
}

// Each kind of dialog, menu or list the state holds, once in the walk, shown
// as it opens in front of the page and checked alone, then closed
// unanswered. Its signals are held meanwhile: what a dialog starts as it
// opens (a download, a removal) or on an answer is not started.
void Walk::dialogs(QQuickItem *scope)
{
    if (depth >= maxDepth)
        return;
    for (const QPointer<QObject> &popup : closedPopups(scope)) {
        if (spent() || !popup)
            continue;
        const QString title = popup->property("title").toString();
        const QString kind = QStringLiteral("dialog\t%1\t%2").arg(typeOf(popup), title);
        if (walkedKinds.contains(kind))
            continue;
        walkedKinds << kind;
        steady();
        const bool blocked = popup->blockSignals(true);
        QMetaObject::invokeMethod(popup, "open");
        until([&] { return !popup || popup->property("opened").toBool(); });
        QQuickItem *item = popupItem(popup);
        if (!popup->property("visible").toBool() || !item) {
            complain(QStringLiteral("the dialog %1 '%2' did not open").arg(typeOf(popup), title));
        } else {
            path << QStringLiteral("dialog '%1'").arg(title.isEmpty() ? typeOf(popup) : title);
            const QPointer<QQuickItem> outerRoot = lookRoot;
            lookRoot = item;
            ++depth;
            look();
            Views done;
            scrollAll(item, done);
            dialogs(item);
            --depth;
            lookRoot = outerRoot;
            path.removeLast();
        }
        if (popup) {
            QMetaObject::invokeMethod(popup, "close");
            until([&] { return !popup || !popup->property("visible").toBool(); });
            if (popup && popup->property("visible").toBool())
                complain(QStringLiteral("the dialog %1 '%2' did not close").arg(typeOf(popup), title));
            if (popup)
                popup->blockSignals(blocked);
        }
    }
}

// On the connect page: each connection source's panel as its button shows
// it, then the source that was chosen again. The rest of the window stays
// as the page showed it, walked already.
void Walk::sources()
{
    const QList<QPointer<QQuickItem>> buttons = guarded(shownItems(window->contentItem(), sourceButton));
    QPointer<QQuickItem> chosen;
    for (const QPointer<QQuickItem> &button : buttons)
        if (button && button->property("current").toBool())
            chosen = button;
    for (const QPointer<QQuickItem> &button : buttons) {
        if (spent() || !button || button == chosen || shownArea(button).isEmpty())
            continue;
        const QString name = button->property("name").toString();
        click(button);
        if (!until([&] { return !button || button->property("current").toBool(); }) || !button) {
            complain(QStringLiteral("the source '%1' did not open on a click").arg(name));
            continue;
        }
        path << QStringLiteral("source '%1'").arg(name);
        tabs(sourcePanel(button), {}, false, sections.size());
        path.removeLast();
    }
    if (chosen && !chosen->property("current").toBool() && !shownArea(chosen).isEmpty()) {
        click(chosen);
        steady();
    }
}
