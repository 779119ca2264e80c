#include "Verdict.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QQuickWindow>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
const char *const kinds[] = {"broken", "elided", "unverified", "covered", "clipped", "crowded", "off", "walk"};
}

// A fault seen again in a later state (the same kind, texts and items: a row
// that scrolling moved is the same row) counts once; where one state shows
// it more often than any before, the extra ones count.
bool Verdict::add(const textcheck::Report &report, const QString &state)
{
    texts = std::max(texts, report.texts);
    ++states;
    QHash<QString, int> shown;
    bool fresh = false;
    const auto take = [&](const char *kind, const QString &key, const QString &line) {
        const QString id = QLatin1String(kind) + u'\t' + key;
        if (++shown[id] <= most.value(id))
            return;
        most[id] = shown[id];
        lines << Line{QLatin1String(kind), QLatin1String(kind) + u'\t' + line + QStringLiteral("\tat ") + state};
        ++counts[QLatin1String(kind)];
        fresh = true;
    };
    for (const textcheck::Break &broken : report.broken)
        take("broken", broken.shown(), broken.shown());
    // With the lines its whole text needs and the most the item shows, so
    // that a cut the page means (beyond a title's two lines) is told from
    // one it does not.
    const auto lines = [](const textcheck::Elision &elided) {
        const QString needs = elided.linesNeeded < 1 ? QStringLiteral("needs lines not laid out")
                              : elided.linesNeeded == 1 ? QStringLiteral("needs 1 line")
                                                        : QStringLiteral("needs %1 lines").arg(elided.linesNeeded);
        return needs + (elided.maximumLineCount == std::numeric_limits<int>::max()
                            ? QStringLiteral(", no line limit")
                            : QStringLiteral(", %1 at most").arg(elided.maximumLineCount));
    };
    for (const textcheck::Elision &elided : report.elided)
        take("elided", elided.text + u'\t' + elided.item,
             elided.text + QStringLiteral("\tin ") + elided.item + u'\t' + lines(elided));
    for (const QString &text : report.unverified)
        take("unverified", text, text);
    for (const textcheck::Cover &cover : report.covered)
        take("covered", cover.text + u'\t' + cover.by + u'\t' + cover.item,
             cover.text + QStringLiteral("\tunder ") + cover.by + QStringLiteral("\tin ") + cover.item);
    for (const textcheck::Clip &clip : report.clipped)
        take("clipped", clip.text + u'\t' + clip.by + u'\t' + clip.item,
             clip.text + QStringLiteral("\tby ") + clip.by + QStringLiteral("\tin ") + clip.item);
    for (const textcheck::Crowd &crowd : report.crowded)
        take("crowded", crowd.text + u'\t' + crowd.beside + u'\t' + crowd.item + u'\t' + crowd.besideItem,
             crowd.text + QStringLiteral("\tbeside ") + crowd.beside + QStringLiteral(", ")
                 + (crowd.gap < 0 ? QStringLiteral("overlapping by %1 px").arg(-crowd.gap, 0, 'f', 1)
                                  : QStringLiteral("%1 px apart").arg(crowd.gap, 0, 'f', 1))
                 + QStringLiteral(" (a space: %1 px)").arg(crowd.space, 0, 'f', 1) + QStringLiteral("\tin ") + crowd.item
                 + QStringLiteral("\tand ") + crowd.besideItem);
    // By its text and item alone: scrolled on, it is the same one off.
    for (const textcheck::Off &off : report.off)
        take("off", off.text + u'\t' + off.item,
             off.text + QStringLiteral("\tpast the window's ") + off.edges + QStringLiteral("\tin ") + off.item);
    return fresh;
}

void Verdict::complain(const QString &what, const QString &state)
{
    // Told once in each state: the same step failing in another state is
    // another fault.
    const QString key = what + u'\t' + state;
    if (complaints.contains(key))
        return;
    complaints << key;
    std::fprintf(stderr, "velmar-render: %s\n", qPrintable(what));
    lines << Line{QStringLiteral("walk"), QStringLiteral("walk\t") + what + QStringLiteral("\tat ") + state};
    ++counts[QStringLiteral("walk")];
}

void Verdict::measure(const QQuickWindow *window, const QString &state)
{
    QVariant texts = window ? window->property("unmeasured") : QVariant();
    if (texts.canConvert<QJSValue>())
        texts = texts.value<QJSValue>().toVariant();
    for (const QString &text : texts.toStringList()) {
        if (unmeasured.contains(text))
            continue;
        unmeasured << text;
        complain(QStringLiteral("the page's least width does not measure the text '%1'").arg(text), state);
    }
}

bool Verdict::write(const QString &image) const
{
    const QFileInfo info(image);
    QFile list(info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "velmar-render: could not write %s\n", qPrintable(list.fileName()));
        return false;
    }
    QTextStream stream(&list);
    // By kind, as a person reads the list; within a kind, as found.
    for (const char *kind : kinds)
        for (const Line &line : lines)
            if (line.kind == QLatin1String(kind))
                stream << line.text << '\n';
    const auto count = [this](const char *kind) { return counts.value(QLatin1String(kind)); };
    // "off" last: what reads the fields before it reads them where they were.
    std::printf("check %s: texts %d broken %d elided %d unverified %d covered %d clipped %d crowded %d states %d walk %d off %d\n",
                qPrintable(info.fileName()), texts, count("broken"), count("elided"), count("unverified"),
                count("covered"), count("clipped"), count("crowded"), states, count("walk"), count("off"));
    std::fflush(stdout);
    return true;
}
