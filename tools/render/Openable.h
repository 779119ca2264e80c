#pragma once

// What an operator can see and open on a shown window, told from the items
// themselves: where an item shows, which views scroll, and which items are a
// section's heading, a drill-down's trigger, a dialog, a switch that may show
// or hide part of a page, a sorting column title or a connection source's
// button. The walk (StateWalk.h) keeps the books of what it opened; this
// only recognises.
#include "TextCheck.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

class QObject;
class QQuickItem;

namespace openable {

// The part of an item that the window shows: its box cut by the window and
// by every ancestor that clips; empty where it is hidden.
QRectF shownArea(QQuickItem *item);

// The visible items under `root` that `wanted` takes, in the order of the
// item tree: all of them, or those that show.
QList<QQuickItem *> visibleItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted);
QList<QQuickItem *> shownItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted);

QList<QPointer<QQuickItem>> guarded(const QList<QQuickItem *> &items);

// What an operator reads on an item: its text, else its first text inside.
QString labelOf(QQuickItem *item);

using textcheck::typeOf;

// A view that holds more than it shows and that an operator can scroll; the
// page views of a swipe view or a tab bar are left to their tabs.
bool scrollable(QQuickItem *item);

QList<QQuickItem *> flickableAncestors(QQuickItem *item);

// How far a view scrolls along one axis, from its top (or left) end.
struct Axis
{
    qreal start;
    qreal end;
    qreal page;
};
Axis axisOf(QQuickItem *view, bool vertical);

// The heading of a collapsible section: an item that tells whether its
// section is `expanded` and that a click anywhere on it toggles.
bool sectionTitle(QQuickItem *item);

// The drill-down an item opens when clicked: the shared DrillDown it
// declares, with the stack view its page goes onto; null where none.
QObject *drillDown(QQuickItem *item);
bool drillTrigger(QQuickItem *item);
// The stack view a drill-down pushes onto.
QObject *drillStack(QQuickItem *trigger);

// What the walk does not open or check, and why, where it is so: the one
// list of it. Empty for all else.
QString leftShut(const QObject *object);

// A switch or check box an operator can flip: what it shows or hides of the
// page is a state of its own.
bool toggle(QQuickItem *item);

// A column title that sorts its list when clicked, the other way round when
// clicked again: its list's model sorts by columns (`sortColumn`), and the
// title names its column (`index`).
bool sortTitle(QQuickItem *item);
QObject *sortedModel(QQuickItem *title);

// A source button of the new-connection toolbar: it tells the source it
// stands for and whether that is the current one, and shows its page.
bool sourceButton(QQuickItem *item);

// The panel a source button chooses the page of: the loader or stack view
// nearest the button that holds no source button; null where none.
QQuickItem *sourcePanel(QQuickItem *button);

// A popup (a dialog, a menu, a list) or a file or folder dialog, but a
// tool tip (leftShut).
bool dialogLike(const QObject *object);

// The dialogs an item declares, itself or through an object that is not an
// item (a drill-down, a connection), and the item that owns one so.
QList<QObject *> ownedDialogs(QQuickItem *owner);
QQuickItem *ownerOf(QObject *dialog);

// The dialogs that the visible items under `root` declare and that are not
// open.
QList<QPointer<QObject>> closedPopups(QQuickItem *root);


// The item that draws a popup: its frame around its content.
QQuickItem *popupItem(QObject *popup);

// Where a text's letters stand, in the scene: its box narrowed to what it
// lays out, as its alignment places it.
QRectF lettersOf(QQuickItem *text);

// What a state shows of its texts: each text, its box and its clip.
QByteArray shownTexts(QQuickItem *root);

// What a view holds, wherever it stands: its size, its content's, and each
// text in its content where it stands there.
QByteArray viewContent(QQuickItem *view);

// The texts visible under `root`, in sight or not: what a view holds below
// its fold as well.
QByteArray allTexts(QQuickItem *root);

} // namespace openable
