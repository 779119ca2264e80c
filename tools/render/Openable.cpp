/*
 * Answers, for a live Qt Quick scene, what is in sight and what a click or a scroll could change,
 * without acting on any of it. Items are found by walking child items down from a root and told
 * apart through the meta-object, by class name, signal and property, so renaming one of these in a
 * document quietly turns a check false. Popups hang in the QObject tree instead, and are reached
 * from the items that own them. The digests at the end reduce a page's texts to bytes that can be
 * compared for equality.
 */
#include "Openable.h"

#include <QCryptographicHash>
#include <QFont>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace openable {

// The part of the item inside the window and inside every clipping ancestor, in scene coordinates.
// An item 100 high at y 550 of a 600 high window keeps 50. What is left under a pixel wide or high
// counts as nothing, as does a null item or one without a window.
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

// Parents come before their children, and the root itself is tested too. isVisible() already
// includes the ancestors, so a hidden item ends its whole branch. A null root gives an empty list.
QList<QQuickItem *> visibleItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted)
{
    QList<QQuickItem *> found;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (wanted(item))
            found << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    if (root)
        walk(root);
    return found;
}

// An item out of sight does not end the walk, because a child may lie outside its parent's bounds.
QList<QQuickItem *> shownItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted)
{
    return visibleItems(root, [&](QQuickItem *item) { return wanted(item) && !shownArea(item).isEmpty(); });
}

// A guarded pointer turns null when its item is destroyed, so the list can be kept while the page
// changes; test each entry before use.
QList<QPointer<QQuickItem>> guarded(const QList<QQuickItem *> &items)
{
    QList<QPointer<QQuickItem>> all;
    for (QQuickItem *item : items)
        all << item;
    return all;
}

// The item's own text, or else the first one found depth first among its visible children. Line
// breaks and runs of spaces become single spaces.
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

bool scrollable(QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool())
        return false;
    QQuickItem *owner = item->parentItem();
    // The flickable inside a container, such as a tab bar's list, belongs to that control and is
    // not counted as a view to scroll.
    if (owner && owner->inherits("QQuickContainer") && owner->property("contentItem").value<QQuickItem *>() == item)
        return false;
    // The extra pixel keeps rounding of the content's size from passing for something to scroll.
    return item->property("contentHeight").toReal() > item->height() + 1
        || item->property("contentWidth").toReal() > item->width() + 1;
}

// Nearest first, whether or not they can scroll at the moment.
QList<QQuickItem *> flickableAncestors(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem())
        if (above->inherits("QQuickFlickable"))
            found << above;
    return found;
}

// Gives the least and greatest content position and the view's length. With origin 0, margins of
// 10, content of 500 and a view of 200, the position runs from -10 to 310. Content shorter than
// the view gives two equal ends, never a reversed range. The origin is read because a list view
// may move it away from 0.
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

namespace {

// A mouse area over the whole of the item: a click anywhere on it acts.
bool clickedAnywhere(QQuickItem *item)
{
    // Only direct children count, and each side may be off by less than a pixel.
    for (QQuickItem *child : item->childItems())
        if (child->inherits("QQuickMouseArea") && child->isEnabled() && child->isVisible()
            && qAbs(child->x()) < 1 && qAbs(child->y()) < 1 && qAbs(child->width() - item->width()) < 1
            && qAbs(child->height() - item->height()) < 1)
            return true;
    return false;
}

// The signature must match exactly: a mouse area's own clicked signal carries an event, so the
// area is not a match itself, but the item it fills is.
bool clickable(QQuickItem *item)
{
    return item->isEnabled() && (item->metaObject()->indexOfSignal("clicked()") >= 0 || clickedAnywhere(item));
}

} // namespace

// The property has to be declared as a bool; one declared as `var` does not count.
bool sectionTitle(QQuickItem *item)
{
    const int index = item->metaObject()->indexOfProperty("expanded");
    return index >= 0 && item->metaObject()->property(index).metaType().id() == QMetaType::Bool && clickedAnywhere(item);
}

// The helper is a plain object among the item's children, not an item. One whose stack is unset or
// no stack view is passed over and the search goes on.
QObject *drillDown(QQuickItem *item)
{
    for (QObject *child : item->children())
        if (!child->isWidgetType() && !qobject_cast<QQuickItem *>(child) && typeOf(child) == QLatin1String("DrillDown")) {
            QObject *stack = child->property("stack").value<QObject *>();
            if (stack && stack->inherits("QQuickStackView"))
                return child;
        }
    return nullptr;
}

bool drillTrigger(QQuickItem *item)
{
    return drillDown(item) && clickable(item);
}

QObject *drillStack(QQuickItem *trigger)
{
    QObject *drill = trigger ? drillDown(trigger) : nullptr;
    return drill ? drill->property("stack").value<QObject *>() : nullptr;
}

// The reason an object is not to be opened, or an empty string when nothing speaks against it.
// Popups are not items, so the climb through parents below applies to items only.
QString leftShut(const QObject *object)
{
    if (object->inherits("QQuickToolTip"))
        return QStringLiteral("a tool tip is the pointer's, not a dialog");
    if (object->inherits("QQuickAbstractDialog"))
        return QStringLiteral("a file or folder dialog is drawn by the platform in a window of its own: opened and "
                              "cancelled, not checked");
    for (auto *above = qobject_cast<const QQuickItem *>(object); above; above = above->parentItem())
        if (above->objectName() == QLatin1String("terminalMode"))
            return QStringLiteral("the terminal-only mode's switch closes the connection and leaves the page for a "
                                  "window of its own, which is rendered and walked by itself");
    return {};
}

bool toggle(QQuickItem *item)
{
    return (item->inherits("QQuickSwitch") || item->inherits("QQuickCheckBox")) && item->isEnabled()
        && item->property("checkable").toBool() && leftShut(item).isEmpty();
}

// The model a column title sorts, recognised by its `sortedColumn` property and a `sortColumn`
// method, matched by name whatever its parameters. A title without an integer `index` gives null.
QObject *sortedModel(QQuickItem *title)
{
    if (title->property("index").typeId() != QMetaType::Int)
        return nullptr;
    QObject *model = title->property("model").value<QObject *>();
    if (!model || model->metaObject()->indexOfProperty("sortedColumn") < 0)
        return nullptr;
    for (int i = 0; i < model->metaObject()->methodCount(); ++i)
        if (model->metaObject()->method(i).name() == "sortColumn")
            return model;
    return nullptr;
}

bool sortTitle(QQuickItem *item)
{
    if (!item->isEnabled() || !sortedModel(item))
        return false;
    // Pointer handlers are not items, so childItems() would miss them.
    for (QObject *child : item->children())
        if (child->inherits("QQuickTapHandler"))
            return true;
    return clickedAnywhere(item);
}

bool sourceButton(QQuickItem *item)
{
    const QMetaObject *type = item->metaObject();
    return type->indexOfSignal("showPage()") >= 0 && type->indexOfSignal("clicked()") >= 0
        && item->property("source").typeId() == QMetaType::Int && type->indexOfProperty("current") >= 0;
}

// Climbs from the button and takes the first loader or stack view beside the path that holds no
// visible source button. Null when the top is reached without one.
QQuickItem *sourcePanel(QQuickItem *button)
{
    // The buttons may stand in loaders of their own, beside one another.
    for (QQuickItem *above = button->parentItem(); above; above = above->parentItem())
        for (QQuickItem *child : above->childItems())
            if ((child->inherits("QQuickLoader") || child->inherits("QQuickStackView")) && !child->isAncestorOf(button)
                && visibleItems(child, sourceButton).isEmpty())
                return child;
    return nullptr;
}

// A tool tip is itself a popup by class and has to be excluded by name; the platform dialogs are
// not popups and are tested separately.
bool dialogLike(const QObject *object)
{
    return (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")) || object->inherits("QQuickAbstractDialog");
}

// The search stops at each dialog it finds, so dialogs nested inside another are not listed.
QList<QObject *> ownedDialogs(QQuickItem *owner)
{
    QList<QObject *> found;
    // Through what is not an item (a drill-down, a connection): its items
    // are looked at in their own turn.
    const std::function<void(QObject *)> walk = [&](QObject *object) {
        for (QObject *child : object->children()) {
            if (qobject_cast<QQuickItem *>(child))
                continue;
            if (dialogLike(child))
                found << child;
            else
                walk(child);
        }
    };
    walk(owner);
    return found;
}

// The way back from ownedDialogs(): the nearest item above the dialog in the QObject tree.
QQuickItem *ownerOf(QObject *dialog)
{
    for (QObject *above = dialog->parent(); above; above = above->parent())
        if (auto *item = qobject_cast<QQuickItem *>(above))
            return item;
    return nullptr;
}

// Goes by visible items, not shown ones, so the dialogs of an item scrolled out of sight are
// included.
QList<QPointer<QObject>> closedPopups(QQuickItem *root)
{
    QList<QPointer<QObject>> found;
    for (QQuickItem *item : visibleItems(root, [](QQuickItem *) { return true; }))
        for (QObject *dialog : ownedDialogs(item))
            if (!dialog->property("visible").toBool())
                found << dialog;
    return found;
}

// The content's parent is the item that holds the whole popup, with its padding and background.
QQuickItem *popupItem(QObject *popup)
{
    QQuickItem *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

QRectF lettersOf(QQuickItem *text)
{
    return text->mapRectToScene(textcheck::letterBox(text));
}

// Place, visible part, wording and font size all count, so scrolling or moving a text changes the
// digest even when its words stay.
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

// Only the wording counts, including texts scrolled out of sight. The zero byte keeps "ab", "c"
// apart from "a", "bc".
QByteArray allTexts(QQuickItem *root)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (QQuickItem *text : visibleItems(root, [](QQuickItem *i) { return i->inherits("QQuickText"); }))
        hash.addData(text->property("text").toString().toUtf8() + '\0');
    return hash.result();
}

// Places are taken relative to the content, so scrolling does not alter a text's box; the digest
// still changes when other texts come into sight.
QByteArray viewContent(QQuickItem *view)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    auto *content = view->property("contentItem").value<QQuickItem *>();
    if (!content)
        content = view;
    const qreal sizes[] = {view->width(), view->height(), view->property("contentWidth").toReal(),
                           view->property("contentHeight").toReal()};
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(sizes), sizeof sizes));
    for (QQuickItem *text : shownItems(content, [](QQuickItem *i) { return i->inherits("QQuickText"); })) {
        const QRectF box = text->mapRectToItem(content, QRectF(0, 0, text->width(), text->height()));
        const qreal values[] = {box.x(), box.y(), box.width(), box.height(), text->property("font").value<QFont>().pointSizeF()};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(values), sizeof values));
        hash.addData(text->property("text").toString().toUtf8());
    }
    return hash.result();
}

} // namespace openable
