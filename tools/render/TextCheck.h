#pragma once

// Finds the texts of a shown window that an operator would read badly: words
// broken across two lines, texts cut short with an ellipsis or a line limit,
// and texts that something drawn after them (a scroll indicator, a band,
// another text) hides in part.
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

struct Report
{
    QList<Break> broken; // line breaks that split a word
    QStringList elided;  // texts shown cut short
    // Wrapped texts whose lines the check could not lay out as the item did
    // (a fitted font size, say): their breaks are not judged.
    QStringList unverified;
    QList<Cover> covered; // texts whose letters something drawn later hides
    int texts = 0; // visible texts looked at
};

// Walks the visible, unclipped texts under `root`. Where the window shows
// content that is not a plain fill or text over a text, it is grabbed with and
// without that content to see whether it draws over the letters.
Report check(QQuickItem *root);

// True where a line break between text[position - 1] and text[position]
// splits a word: both sides are letters or digits, or the line-breaking rules
// allow no break there, so the text was broken "anywhere".
bool splitsWord(const QString &text, int position);

} // namespace textcheck
