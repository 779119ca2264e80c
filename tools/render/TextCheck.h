#pragma once

// Finds the texts of a shown window that an operator would read badly: words
// broken across two lines that would have fit one whole, texts cut short with an ellipsis or a line limit,
// texts that something drawn after them (a scroll indicator, a band, another
// text) hides in part, texts whose letters reach out of their own box
// past the edge of a box that clips them, and texts set so close beside
// another on the same line that the two read as one; and texts and controls
// that stand past the window's edge, where the operator cannot reach them.
#include <QList>
#include <QRectF>
#include <QString>

class QObject;
class QQuickItem;

namespace textcheck {

struct Break
{
    QString text; // the whole text of the item
    int position; // where the second line starts
    QString shown() const; // the words around the break, with "|" at it
};

struct Cover
{
    QString text; // the text hidden in part
    QString by;   // what is drawn over it: its type, its document, and its object name if it has one
    QString item; // the text's own item, told the same way
};

struct Clip
{
    QString text; // the text cut
    QString by;   // the item whose clip cuts its letters ("the window" for the window's edge)
    QString item; // the text's own item
};

struct Crowd
{
    QString text;   // the text on the left
    QString beside; // the text on its right
    qreal gap;      // between their letters; below zero where they overlap
    qreal space;    // a space of the smaller of their two fonts
    QString item;   // the left text's own item
    QString besideItem;
};

struct Off
{
    QString text;  // the text, or what the control says (its text, or its value); empty where it says nothing
    // The window's edges that cut it and by how much, e.g. "right edge by 120 px".
    QString edges;
    QString item;  // its own item (for a control, the control)
};

struct Elision
{
    QString text; // the text cut short
    // Its own item, and the document that placed it there: where a page
    // means a text to be cut short, that document says so.
    QString item;
    // The lines its whole text takes at the item's width, in its font and
    // wrapping, with no limit (0 where they could not be laid out again),
    // and the most lines the item shows (its maximumLineCount, the largest
    // int where it sets none). A page that gives a title two lines means it
    // cut only where the title needs more than two.
    int linesNeeded = 0;
    int maximumLineCount = 0;
};

struct Report
{
    QList<Break> broken;    // line breaks that split a word that would have fit its line whole
    QList<Elision> elided;  // texts shown cut short
    // Wrapped texts whose lines the check could not lay out as the item did:
    // their breaks are not judged.
    QStringList unverified;
    QList<Cover> covered; // texts whose letters something drawn later hides
    // Texts whose painted letters stand out of their own box and lose part
    // to the edge of a clipping box that holds that box whole on that side
    // (a line set too low in a short panel). A row that a list has scrolled
    // partly out of view is not one: the edge cuts its box, not its overflow.
    QList<Clip> clipped;
    // Pairs of texts on one line whose letters come closer than a space of
    // the smaller font: "Period, s" touching "Offset, s" reads as one word.
    QList<Crowd> crowded;
    // Texts and controls an operator works (buttons, switches, check boxes,
    // fields, choices, sliders) that stand wholly or in part past the
    // window's edge where no view around them scrolls them into sight: a
    // dialog wider than its window, its buttons out of reach. What a box
    // that clips it hides (a row a list scrolled away) is not shown at all,
    // and is none; a control's own parts count with it, once.
    QList<Off> off;
    int texts = 0; // visible texts looked at
};

// Walks the visible, unclipped texts under `root`. Where the window shows
// content that is not a plain fill or text over a text, it is grabbed with and
// without that content to see whether it draws over the letters.
Report check(QQuickItem *root);

// The type an item or object is, without the engine's decoration.
QString typeOf(const QObject *object);

// What an item is, for a list a person reads: its type, the document that
// made it, and its object name.
QString describe(QQuickItem *item);

// The document that made an item ("Velmar/Files/ListPanel/Row.qml"), empty
// for one made by none.
QString documentOf(QQuickItem *item);

// The box a text's lines take inside its item: their laid-out size, placed
// by the item's alignment within its padding.
QRectF letterBox(QQuickItem *text);

// True where a line break between text[position - 1] and text[position]
// splits a word: both sides are letters or digits, or the line-breaking rules
// allow no break there, so the text was broken "anywhere".
bool splitsWord(const QString &text, int position);

} // namespace textcheck
