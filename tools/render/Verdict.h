#pragma once

// The record of one render's check: every fault the text check found in the
// states the window was looked at in, each with the state it was first seen
// in, and every complaint of the walk that took it there.
#include "TextCheck.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QQuickWindow;

class Verdict
{
public:
    // Takes the faults of one state; true where it showed one not seen
    // before, so that the state's image is worth keeping.
    bool add(const textcheck::Report &report, const QString &state);

    // A state the walk could not reach or leave as an operator would: a
    // section that did not open, a view too long to walk. A fault as well.
    void complain(const QString &what, const QString &state);

    // A text of the page shown that the page's least width does not
    // measure (the window's `unmeasured`): in a narrow window the page may
    // give it too little room. A fault as well, told once per text.
    void measure(const QQuickWindow *window, const QString &state);

    // Whether it holds anything to judge: a fault of the check or a
    // complaint.
    bool faulty() const { return !lines.isEmpty(); }

    // NAME.txt beside the image, and the summary line on standard output.
    bool write(const QString &image) const;

private:
    struct Line
    {
        QString kind;
        QString text;
    };
    QList<Line> lines;
    QHash<QString, int> most; // per fault, the most times one state showed it
    QHash<QString, int> counts;
    QSet<QString> unmeasured;
    QSet<QString> complaints;
    int texts = 0; // the most texts one state showed
    int states = 0;
};
