#pragma once

// Finds the texts of a shown window that an operator would read badly: words
// broken across two lines that would have fit one whole, texts cut short with an ellipsis or a line limit,
// texts that something drawn after them (a scroll indicator, a band, another
// text) hides in part, texts whose letters reach out of their own box
// past the edge of a box that clips them, and texts set so close beside
// another on the same line that the two read as one.
#include <QList>
#include <QString>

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

struct Elision
{
    QString text; // the text cut short
    // Its own item, and the document that placed it there: where a page
    // means a text to be cut short, that document says so.
    QString item;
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
    int texts = 0; // visible texts looked at
};

// Walks the visible, unclipped texts under `root`. Where the window shows
// content that is not a plain fill or text over a text, it is grabbed with and
// without that content to see whether it draws over the letters.
Report check(QQuickItem *root);

// What an item is, for a list a person reads: its type, the document that
// made it, and its object name.
QString describe(QQuickItem *item);

// The document that made an item ("Velmar/Files/ListPanel/Row.qml"), empty
// for one made by none.
QString documentOf(QQuickItem *item);

// True where a line break between text[position - 1] and text[position]
// splits a word: both sides are letters or digits, or the line-breaking rules
// allow no break there, so the text was broken "anywhere".
bool splitsWord(const QString &text, int position);

} // namespace textcheck
