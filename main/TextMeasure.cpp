#include "TextMeasure.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

#include <cmath>

namespace {

// Fonts kept before all are forgotten: a window uses a few dozen.
constexpr int keptFonts = 64;

qreal room(qreal advance)
{
    return advance > 0 ? std::ceil(advance) + 1 : 0;
}

// `text` without the spaces a line drops at its end.
QStringView trimmedEnd(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// The places inside `text` where a line may end, and whether it must: where a
// text item that wraps between words starts its lines in a box too narrow for
// any two runs. Its layout, not a boundary finder, tells them: it also breaks
// after any space, which the finder does not between two figures.
struct Break
{
    qsizetype at;
    bool mandatory;
};

// Whether a line may break anywhere inside `text`: not where it is letters
// and figures of the alphabets written with spaces between words (Latin,
// Greek, Cyrillic) alone, which no line breaks inside of. Those need no
// layout to tell it.
bool mayBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0530 || !c.isLetterOrNumber(); });
}

// Lays `text` out as a text item sets it, in lines `width` wide, and hands
// each line and the text as laid out to `take`.
template<typename Take>
void layOut(const QFont &font, const QString &text, QTextOption::WrapMode mode, qreal width, Take take)
{
    QString drawn = text;
    // A text item takes a line end for a line separator.
    drawn.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        take(line, drawn);
    }
    layout.endLayout();
}

QList<Break> breaksOf(const QFont &font, const QString &text)
{
    if (!mayBreak(text))
        return {};
    QList<Break> breaks;
    layOut(font, text, QTextOption::WordWrap, 0, [&](const QTextLine &line, const QString &drawn) {
        const qsizetype at = line.textStart();
        if (at > 0 && at < drawn.size())
            breaks << Break{at, drawn.at(at - 1) == QChar::LineSeparator};
    });
    return breaks;
}

} // namespace

TextMeasure::TextMeasure(QObject *parent)
    : QObject(parent)
{
}

TextMeasure::Font &TextMeasure::fontOf(const QFont &font)
{
    auto it = fonts.find(font);
    if (it == fonts.end()) {
        if (fonts.size() >= keptFonts)
            fonts.clear();
        it = fonts.insert(font, Font{QFontMetricsF(font), {}});
    }
    return *it;
}

TextMeasure::Measured &TextMeasure::measured(Font &font, const QString &text)
{
    auto it = font.texts.find(text);
    if (it == font.texts.end()) {
        if (font.texts.size() >= kept)
            font.texts.clear();
        it = font.texts.insert(text, Measured{});
    }
    return *it;
}

qreal TextMeasure::advance(const QFont &font, const QString &text)
{
    if (text.isEmpty())
        return 0;
    Font &kept = fontOf(font);
    Measured &m = measured(kept, text);
    if (m.advance < 0)
        m.advance = kept.metrics.horizontalAdvance(text);
    return m.advance;
}

qreal TextMeasure::whole(const QFont &font, const QString &text)
{
    return room(advance(font, text));
}

qreal TextMeasure::widestRun(const QFont &font, const QString &text)
{
    if (text.isEmpty())
        return 0;
    Font &kept = fontOf(font);
    Measured &m = measured(kept, text);
    if (m.widestRun < 0 && !mayBreak(text)) {
        if (m.advance < 0)
            m.advance = kept.metrics.horizontalAdvance(text);
        m.widestRun = room(m.advance);
    }
    if (m.widestRun < 0) {
        qreal widest = 0;
        for (const QString &run : runs(font, text))
            widest = qMax(widest, kept.metrics.horizontalAdvance(run));
        m.widestRun = room(widest);
    }
    return m.widestRun;
}

qreal TextMeasure::twoLines(const QFont &font, const QString &text)
{
    if (text.isEmpty())
        return 0;
    Font &kept = fontOf(font);
    Measured &m = measured(kept, text);
    if (m.twoLines >= 0)
        return m.twoLines;
    if (!mayBreak(text)) {
        if (m.advance < 0)
            m.advance = kept.metrics.horizontalAdvance(text);
        return m.twoLines = room(m.advance);
    }
    const QList<Break> breaks = breaksOf(font, text);
    // A part's width is that of its widest line where a line must end inside it.
    const auto widthOf = [&](QStringView part) {
        qreal widest = 0;
        for (const QStringView line : part.tokenize(QChar(QChar::LineSeparator)))
            widest = qMax(widest, kept.metrics.horizontalAdvance(trimmedEnd(line).toString()));
        return widest;
    };
    // Lines that must end somewhere leave only those places to choose from.
    const bool mandatory = std::any_of(breaks.cbegin(), breaks.cend(), [](const Break &b) { return b.mandatory; });
    QString lines = text;
    for (const Break &b : breaks)
        if (b.mandatory)
            lines[b.at - 1] = QChar::LineSeparator;
    qreal narrowest = widthOf(lines);
    for (const Break &b : breaks) {
        if (mandatory && !b.mandatory)
            continue;
        const QStringView all(lines);
        narrowest = qMin(narrowest, qMax(widthOf(all.left(b.at)), widthOf(all.mid(b.at))));
    }
    m.twoLines = room(narrowest);
    return m.twoLines;
}

qreal TextMeasure::widestLine(const QFont &font, const QString &text, qreal width)
{
    if (text.isEmpty())
        return 0;
    if (whole(font, text) <= width)
        return advance(font, text);
    // A text that grows with its lines breaks inside a run too wide for them.
    qreal widest = 0;
    layOut(font, text, QTextOption::WrapAtWordBoundaryOrAnywhere, width,
           [&](const QTextLine &line, const QString &) { widest = qMax(widest, line.naturalTextWidth()); });
    return widest;
}

qreal TextMeasure::lineHeight(const QFont &font)
{
    return fontOf(font).metrics.lineSpacing();
}

QFont TextMeasure::resized(const QFont &font, qreal pointSize) const
{
    QFont sized = font;
    sized.setPointSizeF(pointSize);
    return sized;
}

QStringList TextMeasure::runs(const QFont &font, const QString &text)
{
    QStringList runs;
    qsizetype from = 0;
    QList<Break> breaks = breaksOf(font, text);
    breaks << Break{text.size(), true};
    for (const Break &b : std::as_const(breaks)) {
        const QStringView run = trimmedEnd(QStringView(text).mid(from, b.at - from));
        if (!run.isEmpty())
            runs << run.toString();
        from = b.at;
    }
    return runs;
}
