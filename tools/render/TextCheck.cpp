#include "TextCheck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace textcheck {

namespace {

bool wordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

QString oneLine(QString text)
{
    text.replace(u'\n', u' ').replace(QChar::LineSeparator, u' ').replace(QChar::ParagraphSeparator, u' ');
    return text.size() > 80 ? text.left(79) + QChar(0x2026) : text;
}

// The text of the item as its lines are made of it, and where each line starts.
struct Lines
{
    QString text;
    QList<int> starts;
    QList<bool> explicitBreak; // the line before starts a new paragraph
    // How wide the text from one position to another is set, its parts on
    // every line it runs across added up.
    std::function<qreal(int from, int to)> width;
};

// How wide `layout` sets its text from `from` to `to` (its own positions),
// over all the lines that hold a part of it.
qreal setWidth(const QTextLayout &layout, int from, int to)
{
    qreal width = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int start = qMax(from, line.textStart());
        const int end = qMin(to, line.textStart() + line.textLength());
        if (start < end)
            width += qAbs(line.cursorToX(end) - line.cursorToX(start));
    }
    return width;
}

QTextOption wrapOption(QTextOption::WrapMode mode, bool designMetrics)
{
    QTextOption option;
    option.setWrapMode(mode);
    option.setUseDesignMetrics(designMetrics);
    return option;
}

// A plain text is one layout whose line breaks stand for its newlines, as the
// text item lays it out.
Lines plainLines(QString text, const QFont &font, qreal width, const QTextOption &option)
{
    text.replace(u'\n', QChar::LineSeparator);
    const auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->beginLayout();
    Lines lines{text, {}, {}, [layout](int from, int to) { return setWidth(*layout, from, to); }};
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        const int start = line.textStart();
        lines.starts << start;
        lines.explicitBreak << (start > 0 && text.at(start - 1) == QChar::LineSeparator);
    }
    layout->endLayout();
    return lines;
}

// Marked-up text (bold spans, line breaks) goes through a document.
Lines richLines(const QString &markup, const QFont &font, qreal width, const QTextOption &option)
{
    const auto document = std::make_shared<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setDefaultTextOption(option);
    document->setHtml(markup);
    document->setTextWidth(width);
    document->size(); // lays the document out
    // A run of text between two break opportunities lies in one block.
    const auto runWidth = [document](int from, int to) {
        const QTextBlock block = document->findBlock(from);
        return setWidth(*block.layout(), from - block.position(), to - block.position());
    };
    Lines lines{document->toPlainText(), {}, {}, runWidth};
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const int start = block.position() + layout->lineAt(i).textStart();
            lines.starts << start;
            lines.explicitBreak
                << (i == 0 || (start > 0 && start <= lines.text.size()
                               && (lines.text.at(start - 1) == QChar::LineSeparator || lines.text.at(start - 1) == u'\n')));
        }
    }
    // The document's first line starts nothing.
    if (!lines.explicitBreak.isEmpty())
        lines.explicitBreak[0] = false;
    return lines;
}

// Something drawn: where (in the scene, within its clip) and what it is.
struct Drawn
{
    enum Kind {
        Letters, // a text: the box its lines take
        Solid,   // a fill or a frame, opaque over its whole box
        Content, // anything else (an image, a shape, an effect): drawn somewhere in its box
    };
    QQuickItem *item;
    QRectF area;
    Kind kind;
};

} // namespace

QRectF letterBox(QQuickItem *text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal free = text->width() - left - right - width;
    const qreal x = horizontal & Qt::AlignRight ? left + free
                    : horizontal & Qt::AlignHCenter ? left + free / 2 : left;
    const qreal freeHeight = text->height() - top - bottom - height;
    const qreal y = vertical & Qt::AlignBottom ? top + freeHeight
                    : vertical & Qt::AlignVCenter ? top + freeHeight / 2 : top;
    return QRectF(x, y, width, height);
}

namespace {

// A text laid out as plain text, not as rich text's markup.
bool isPlain(QQuickItem *text, const QString &content)
{
    const int format = text->property("textFormat").toInt();
    return format == Qt::PlainText || format == Qt::MarkdownText
           || (format == Qt::AutoText && !Qt::mightBeRichText(content));
}

// The font a text's lines were laid out in. A text that fits its size to
// its box (fontSizeMode) says its largest size; the size it took, which may
// lie between two whole sizes, its font information tells. The text is laid
// out again at that size, then at each whole size from the largest down to
// the smallest, until the lines and their width are the item's. A text cut
// short shows neither all its lines nor their whole width: the item cuts it
// only where it does not fit even at its smallest size, so that is its
// size. False where no size matches a text shown whole.
bool laidOutFont(QQuickItem *text, QFont *font)
{
    *font = text->property("font").value<QFont>();
    if (text->property("fontSizeMode").toInt() == 0)
        return true;
    const QString content = text->property("text").toString();
    const qreal width = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    const int lineCount = text->property("lineCount").toInt();
    const qreal contentWidth = text->property("contentWidth").toReal();
    const auto mode = QTextOption::WrapMode(text->property("wrapMode").toInt());
    const QTextOption option = wrapOption(mode, text->property("renderType").toInt() != 1);
    const bool pixels = font->pixelSize() > 0;
    const int largest = pixels ? font->pixelSize() : qFloor(font->pointSizeF());
    const int smallest = qMax(1, text->property(pixels ? "minimumPixelSize" : "minimumPointSize").toInt());
    QList<qreal> sizes;
    const qreal taken = text->property("fontInfo").toMap().value(pixels ? "pixelSize" : "pointSize").toReal();
    if (taken > 0)
        sizes << taken;
    for (int size = largest; size >= smallest; --size)
        sizes << size;
    QString lineText = content;
    lineText.replace(u'\n', QChar::LineSeparator);
    for (const qreal size : std::as_const(sizes)) {
        QFont candidate = *font;
        if (pixels)
            candidate.setPixelSize(qRound(size));
        else
            candidate.setPointSizeF(size);
        QTextLayout layout(lineText, candidate);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        qreal widest = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            widest = qMax(widest, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        if (lines == lineCount && qAbs(widest - contentWidth) < 1.0) {
            *font = candidate;
            return true;
        }
    }
    if (!text->property("truncated").toBool())
        return false;
    if (pixels)
        font->setPixelSize(smallest);
    else
        font->setPointSize(smallest);
    return true;
}

// The run of text around `position` that no line break may split: from the
// break opportunity before it to the one after it.
std::pair<int, int> unbreakableRun(const QString &text, int position)
{
    int from = position - 1;
    while (from > 0 && splitsWord(text, from))
        --from;
    int to = position + 1;
    while (to < text.size() && splitsWord(text, to))
        ++to;
    return {from, to};
}

// The box the painted letters of a text take inside the item (their glyphs'
// own outlines, not the lines' boxes, which leave room above and below), or
// an empty box where its lines are not laid out again here: a fitted font
// size that could not be found again, or a line height of its own.
QRectF inkBox(QQuickItem *text)
{
    const QString content = text->property("text").toString();
    QFont font;
    if (content.trimmed().isEmpty() || text->property("lineHeightMode").toInt() != 0
        || text->property("lineHeight").toReal() != 1.0 || !laidOutFont(text, &font))
        return {};
    const qreal width = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    const auto mode = QTextOption::WrapMode(text->property("wrapMode").toInt());
    QTextOption option = wrapOption(mode, text->property("renderType").toInt() != 1);
    const int shown = text->property("lineCount").toInt();
    const bool truncated = text->property("truncated").toBool();
    const bool plain = isPlain(text, content);

    // Each shown line's glyphs, placed as the lines are stacked from the top.
    QRectF ink;
    int lines = 0;
    const auto addLine = [&](const QTextLayout &layout, const QTextLine &line, QPointF origin) {
        for (QGlyphRun run : layout.glyphRuns(line.textStart(), line.textLength())) {
            // A run's own box is its line's; without it the run measures its glyphs.
            run.setBoundingRect(QRectF());
            ink |= run.boundingRect().translated(origin);
        }
        ++lines;
    };
    if (plain) {
        QString lineText = content;
        lineText.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(lineText, font);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid() && (shown < 1 || lines < shown);
             line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            addLine(layout, line, QPointF());
        }
        layout.endLayout();
    } else {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setDefaultTextOption(option);
        document.setHtml(content);
        document.setTextWidth(width);
        document.size();
        for (QTextBlock block = document.begin(); block.isValid() && (shown < 1 || lines < shown); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount() && (shown < 1 || lines < shown); ++i)
                addLine(*layout, layout->lineAt(i), layout->position());
        }
    }
    if (ink.isEmpty())
        return {};

    // The lines stand where the item puts its letter box; across, a line
    // cut short with an ellipsis fills its box, and an aligned line is moved
    // within the box as the item moves it.
    const QRectF box = letterBox(text);
    ink.translate(0, box.top());
    const qreal left = text->property("leftPadding").toReal();
    if (truncated || mode != QTextOption::NoWrap) {
        ink.setLeft(qMax(ink.left() + left, box.left()));
        ink.setRight(qMin(ink.right() + left, box.right()));
        if (ink.width() <= 0)
            ink = QRectF(box.left(), ink.top(), box.width(), ink.height());
    } else {
        ink.translate(box.left(), 0);
    }
    return ink;
}

} // namespace

// What an item is, for a list a person reads: its type, the document that
// made it, and its object name.
QString documentOf(QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    if (!context)
        return {};
    QString document = context->baseUrl().path();
    const int qml = document.lastIndexOf(QLatin1String("/Qml/"));
    if (qml >= 0)
        document.remove(0, qml + 5);
    else
        document = document.section(u'/', -1);
    return document;
}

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

QString describe(QQuickItem *item)
{
    QString type = typeOf(item);
    if (type.startsWith(QLatin1String("QQuick")))
        type.remove(0, 6);
    const QString document = documentOf(item);
    if (!document.isEmpty())
        type += QStringLiteral(" of ") + document;
    if (!item->objectName().isEmpty())
        type += QStringLiteral(" \"") + item->objectName() + u'"';
    return type;
}

namespace {

bool within(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

// Whether two grabs of the window differ anywhere in the scene rectangle.
bool differ(const QImage &one, const QImage &other, const QRectF &area, qreal ratio)
{
    if (one.size() != other.size())
        return true;
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect() & one.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 8 || qAbs(qGreen(a) - qGreen(b)) > 8 || qAbs(qBlue(a) - qBlue(b)) > 8)
                return true;
        }
    return false;
}

// A text shown, for telling which stand too close beside each other: where
// its lines lie in the scene, cut to what its clip leaves, and the width of
// a space in its font there.
struct Shown
{
    QQuickItem *item;
    QRectF area;
    qreal space;
};

// Children in the order they are drawn: by z, then as declared; those
// below zero under the item's own content.
QList<QQuickItem *> paintOrder(QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

// The controls an operator works with a finger, a mouse or the keys.
bool operated(const QQuickItem *item)
{
    for (const char *type : {"QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit", "QQuickComboBox",
                             "QQuickSlider", "QQuickRangeSlider", "QQuickSpinBox", "QQuickDial"})
        if (item->inherits(type))
            return true;
    return false;
}

// What a control says, to name it by: its text, a field's hint where it
// holds none, a choice's shown value, a slider's value.
QString saying(const QQuickItem *control)
{
    if (control->inherits("QQuickComboBox"))
        return control->property("displayText").toString();
    if (control->inherits("QQuickAbstractButton") || control->inherits("QQuickTextInput")
        || control->inherits("QQuickTextEdit")) {
        const QString text = control->property("text").toString();
        return text.isEmpty() ? control->property("placeholderText").toString() : text;
    }
    return control->property("value").toString();
}

// Whether a list or a grid leaves the item undrawn: a view culls each
// delegate that lies wholly outside what it shows and its display
// margins, whether it clips or not.
bool culled(QQuickItem *item)
{
    for (QQuickItem *delegate = item; delegate->parentItem(); delegate = delegate->parentItem()) {
        QQuickItem *content = delegate->parentItem();
        QQuickItem *view = content->parentItem();
        if (!view || !view->inherits("QQuickItemView") || view->property("contentItem").value<QQuickItem *>() != content)
            continue;
        const bool down = view->inherits("QQuickListView") ? view->property("orientation").toInt() == Qt::Vertical
                          : view->inherits("QQuickGridView") ? view->property("flow").toInt() == 0 // FlowLeftToRight
                                                             : true;
        const qreal before = view->property("displayMarginBeginning").toReal();
        const qreal after = view->property("displayMarginEnd").toReal();
        const QRectF at = delegate->mapRectToItem(view, QRectF(0, 0, delegate->width(), delegate->height()));
        if (down ? at.bottom() < -before || at.top() > view->height() + after
                 : at.right() < -before || at.left() > view->width() + after)
            return true;
    }
    return false;
}

enum Side { Left, Top, Right, Bottom };

// How far the views that hold an item can still scroll it toward the
// window from past that side, in the scene's measure: an operator
// brings into sight what lies within it by scrolling.
qreal room(QQuickItem *item, Side side)
{
    const bool across = side == Left || side == Right;
    qreal total = 0;
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable") || !view->property("interactive").toBool())
            continue;
        // What it scrolls is what its content item holds, not its scroll bars.
        const auto *content = view->property("contentItem").value<QQuickItem *>();
        if (!content || !within(item, content))
            continue;
        const int direction = view->property("flickableDirection").toInt();
        if (direction == (across ? 0x2 : 0x1)) // Flickable.VerticalFlick, Flickable.HorizontalFlick
            continue;
        const auto value = [view](const char *name) { return view->property(name).toReal(); };
        // A size it was never given is its own.
        const qreal contentSize = value(across ? "contentWidth" : "contentHeight");
        const qreal size = value(across ? "width" : "height");
        const qreal extent = contentSize < 0 ? size : contentSize;
        const qreal at = value(across ? "contentX" : "contentY");
        const qreal origin = value(across ? "originX" : "originY");
        const qreal left = side == Left     ? at - (origin - value("leftMargin"))
                           : side == Top    ? at - (origin - value("topMargin"))
                           : side == Right  ? origin + extent + value("rightMargin") - size - at
                                            : origin + extent + value("bottomMargin") - size - at;
        if (left <= 0)
            continue;
        const QRectF scene = view->mapRectToScene(QRectF(0, 0, left, left));
        total += across ? scene.width() : scene.height();
    }
    return total;
}

struct Walk
{
    Report report;
    QList<Shown> shown;
    // Everything drawn, in the order the scene graph draws it.
    QList<Drawn> drawn;
    // The boxes that clip the item being visited, outermost first: the
    // window (no item), then each clipping ancestor.
    QList<std::pair<QQuickItem *, QRectF>> clips;
    // The text or control being visited that stands off the window: its
    // own parts (a button's label) are that one fault, not more.
    QQuickItem *offControl = nullptr;

    void visit(QQuickItem *item, QRectF clip, qreal opacity)
    {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity <= 0.0)
            return;
        // Its own clip cuts what it holds, not itself.
        const bool off = !offControl && lookOff(item, opacity);
        if (off)
            offControl = item;
        if (item->clip()) {
            clips << std::pair{item, item->mapRectToScene(item->clipRect())};
            clip &= clips.constLast().second;
        }
        visitInside(item, clip, opacity);
        if (item->clip())
            clips.removeLast();
        if (off)
            offControl = nullptr;
    }

    void visitInside(QQuickItem *item, const QRectF &clip, qreal opacity)
    {
        const QList<QQuickItem *> children = paintOrder(item);
        auto child = children.cbegin();
        for (; child != children.cend() && (*child)->z() < 0; ++child)
            visit(*child, clip, opacity);
        if (item->inherits("QQuickText") && item->width() > 0 && item->height() > 0
            && clip.intersects(item->mapRectToScene(item->boundingRect()))) {
            look(item);
            lookForCut(item);
            keepShown(item, clip, opacity);
        }
        note(item, clip, opacity);
        for (; child != children.cend(); ++child)
            visit(*child, clip, opacity);
    }

    // Keeps what the item draws of its own that can hide what lies under it:
    // a fill or a frame of at least half opacity, letters, or any other content.
    void note(QQuickItem *item, const QRectF &clip, qreal opacity)
    {
        if (!item->flags().testFlag(QQuickItem::ItemHasContents) || item->width() <= 0 || item->height() <= 0)
            return;
        const auto keep = [&](const QRectF &local, Drawn::Kind kind) {
            const QRectF area = item->mapRectToScene(local) & clip;
            if (!area.isEmpty())
                drawn << Drawn{item, area, kind};
        };
        if (item->inherits("QQuickRectangle")) {
            const QColor fill = item->property("color").value<QColor>();
            if (fill.alphaF() * opacity >= 0.5)
                return keep(QRectF(0, 0, item->width(), item->height()), Drawn::Solid);
            QObject *border = item->property("border").value<QObject *>();
            const qreal line = border ? border->property("width").toReal() : 0;
            if (line > 0 && border->property("color").value<QColor>().alphaF() * opacity >= 0.5) {
                const qreal w = item->width(), h = item->height();
                keep(QRectF(0, 0, w, line), Drawn::Solid);
                keep(QRectF(0, h - line, w, line), Drawn::Solid);
                keep(QRectF(0, 0, line, h), Drawn::Solid);
                keep(QRectF(w - line, 0, line, h), Drawn::Solid);
            }
            return;
        }
        if (item->inherits("QQuickText")) {
            if (!item->property("text").toString().trimmed().isEmpty()
                && item->property("color").value<QColor>().alphaF() * opacity >= 0.5)
                keep(letterBox(item), Drawn::Letters);
            return;
        }
        if (opacity >= 0.5)
            keep(QRectF(0, 0, item->width(), item->height()), Drawn::Content);
    }

    // Each text that something drawn after it hides by a pixel or more. A
    // fill, a frame or letters hide what their box overlaps; other content
    // (an image, a shape, a chart, an effect's margin) may leave much of its
    // box empty, so it counts where the window, grabbed without it, shows
    // other pixels in the overlap.
    void findCovered(QQuickWindow *window)
    {
        struct Candidate
        {
            qsizetype text;
            QRectF overlap;
        };
        QHash<QQuickItem *, QList<Candidate>> content;
        QList<QQuickItem *> contentOrder;
        QSet<qsizetype> covered;
        QList<std::pair<qsizetype, QQuickItem *>> found;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            if (drawn.at(i).kind != Drawn::Letters)
                continue;
            // Half a pixel of a letter's side bearing is no letter.
            const QRectF letters = drawn.at(i).area.adjusted(0.5, 0.5, -0.5, -0.5);
            for (qsizetype j = i + 1; j < drawn.size(); ++j) {
                const Drawn &over = drawn.at(j);
                const QRectF overlap = letters & over.area;
                if (overlap.width() < 1 || overlap.height() < 1 || within(over.item, drawn.at(i).item))
                    continue;
                if (over.kind == Drawn::Content && within(drawn.at(i).item, over.item))
                    continue; // its own content is not told from its texts' by a grab (a chart's axis titles)
                if (over.kind == Drawn::Content && window) {
                    if (!content.contains(over.item))
                        contentOrder << over.item;
                    content[over.item] << Candidate{i, overlap};
                    continue;
                }
                found << std::pair{i, over.item};
                covered << i;
                break;
            }
        }
        for (QQuickItem *item : std::as_const(contentOrder)) {
            QList<Candidate> candidates;
            for (const Candidate &candidate : content.value(item))
                if (!covered.contains(candidate.text))
                    candidates << candidate;
            if (candidates.isEmpty())
                continue;
            const QImage with = window->grabWindow();
            const qreal opacity = item->opacity();
            item->setOpacity(0);
            const QImage without = window->grabWindow();
            item->setOpacity(opacity);
            for (const Candidate &candidate : std::as_const(candidates))
                if (!covered.contains(candidate.text)
                    && differ(with, without, candidate.overlap, window->effectiveDevicePixelRatio())) {
                    found << std::pair{candidate.text, item};
                    covered << candidate.text;
                }
        }
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[text, item] : std::as_const(found))
            report.covered << Cover{oneLine(drawn.at(text).item->property("text").toString()), describe(item),
                                    describe(drawn.at(text).item)};
    }

    // Whether the innermost clip that cuts the text's letters out of its
    // own box does so on a side where it holds the box whole: there the text
    // outgrows what holds it. Where the clip cuts the box too (a row that a
    // list scrolled partly away) the cut is the view's and not the text's.
    void lookForCut(QQuickItem *text)
    {
        const QRectF inkLocal = inkBox(text);
        if (inkLocal.isEmpty())
            return;
        const QRectF ink = text->mapRectToScene(inkLocal);
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        constexpr qreal letter = 1.0; // less is antialiasing, not a letter's part
        constexpr qreal edge = 0.5;
        for (auto clip = clips.crbegin(); clip != clips.crend(); ++clip) {
            const QRectF &c = clip->second;
            const bool cut = (ink.top() < c.top() - letter && box.top() >= c.top() - edge)
                             || (ink.bottom() > c.bottom() + letter && box.bottom() <= c.bottom() + edge)
                             || (ink.left() < c.left() - letter && box.left() >= c.left() - edge)
                             || (ink.right() > c.right() + letter && box.right() <= c.right() + edge);
            if (!cut)
                continue;
            report.clipped << Clip{oneLine(text->property("text").toString()),
                                   clip->first ? describe(clip->first) : QStringLiteral("the window"), describe(text)};
            return;
        }
    }

    // Whether a text, or a control an operator works, stands past the
    // window's edge where no view brings it into sight. Only what the
    // clipping boxes around it leave shown counts: the window's edge, not
    // a list's, is what cuts it.
    bool lookOff(QQuickItem *item, qreal opacity)
    {
        const bool text = item->inherits("QQuickText");
        if ((!text && !operated(item)) || item->width() <= 0 || item->height() <= 0)
            return false;
        QRectF local(0, 0, item->width(), item->height());
        if (text) {
            if (item->property("text").toString().trimmed().isEmpty()
                || item->property("color").value<QColor>().alphaF() * opacity <= 0)
                return false;
            local = letterBox(item);
            if (item->property("truncated").toBool()) {
                local.setLeft(qMax(local.left(), item->property("leftPadding").toReal()));
                local.setRight(qMin(local.right(), item->width() - item->property("rightPadding").toReal()));
            }
        } else if (item->inherits("QQuickControl")) {
            // A control's insets leave its box's margins undrawn.
            local.adjust(item->property("leftInset").toReal(), item->property("topInset").toReal(),
                         -item->property("rightInset").toReal(), -item->property("bottomInset").toReal());
        }
        QRectF box = item->mapRectToScene(local);
        for (qsizetype i = 1; i < clips.size() && !box.isEmpty(); ++i)
            box &= clips.at(i).second;
        if (box.isEmpty())
            return false;
        const QRectF &window = clips.constFirst().second;
        constexpr qreal pixel = 1.0; // less is a rounding, not a part shown
        const qreal past[] = {window.left() - box.left(), window.top() - box.top(), box.right() - window.right(),
                              box.bottom() - window.bottom()};
        if (std::none_of(std::begin(past), std::end(past), [](qreal by) { return by >= pixel; }) || culled(item))
            return false;
        static const char *const names[] = {"left", "top", "right", "bottom"};
        QStringList edges;
        for (int side = Left; side <= Bottom; ++side)
            if (past[side] >= pixel && past[side] > room(item, Side(side)) + pixel)
                edges << QStringLiteral("%1 edge by %2 px").arg(QLatin1String(names[side])).arg(past[side], 0, 'f', 0);
        if (edges.isEmpty())
            return false;
        report.off << Off{oneLine(text ? item->property("text").toString() : saying(item)), edges.join(QStringLiteral(", ")),
                          describe(item)};
        return true;
    }

    void keepShown(QQuickItem *text, const QRectF &clip, qreal opacity)
    {
        if (text->property("text").toString().trimmed().isEmpty()
            || text->property("color").value<QColor>().alphaF() * opacity <= 0)
            return;
        QRectF box = letterBox(text);
        // A line cut short ends at its box: the ellipsis is its last letter.
        if (text->property("truncated").toBool()) {
            box.setLeft(qMax(box.left(), text->property("leftPadding").toReal()));
            box.setRight(qMin(box.right(), text->width() - text->property("rightPadding").toReal()));
        }
        const QRectF area = text->mapRectToScene(box) & clip;
        if (area.isEmpty())
            return;
        const qreal space = QFontMetricsF(text->property("font").value<QFont>()).horizontalAdvance(u' ');
        shown << Shown{text, area, text->mapRectToScene(QRectF(0, 0, space, 1)).width()};
    }

    // Each two texts whose lines stand side by side, overlapping over at
    // least half the shorter one's height, with less than a space of the
    // smaller font between their letters: a reader takes them for one
    // text. A text inside another is its part, not its neighbour.
    void findCrowded()
    {
        constexpr qreal rounding = 0.01;
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const Shown &one = shown.at(i), &other = shown.at(j);
                if (within(one.item, other.item) || within(other.item, one.item))
                    continue;
                const qreal shared = qMin(one.area.bottom(), other.area.bottom()) - qMax(one.area.top(), other.area.top());
                if (shared < qMin(one.area.height(), other.area.height()) / 2)
                    continue;
                const bool oneFirst = one.area.center().x() <= other.area.center().x();
                const Shown &left = oneFirst ? one : other, &right = oneFirst ? other : one;
                const qreal gap = right.area.left() - left.area.right();
                const qreal space = qMin(one.space, other.space);
                if (gap >= space - rounding)
                    continue;
                report.crowded << Crowd{oneLine(left.item->property("text").toString()),
                                        oneLine(right.item->property("text").toString()), gap, space,
                                        describe(left.item), describe(right.item)};
            }
    }

    void look(QQuickItem *text)
    {
        const QString content = text->property("text").toString();
        if (content.trimmed().isEmpty())
            return;
        ++report.texts;
        const auto mode = QTextOption::WrapMode(text->property("wrapMode").toInt());
        const int lineCount = text->property("lineCount").toInt();
        const bool truncated = text->property("truncated").toBool();

        // The whole text's lines at the item's width, in the font it was set
        // in, without the item's line limit; laid out once, where asked for.
        std::optional<Lines> whole;
        bool laidOut = false;
        const auto wholeLines = [&]() -> const Lines * {
            if (!laidOut) {
                laidOut = true;
                QFont font;
                if (laidOutFont(text, &font)) {
                    const qreal width = text->width() - text->property("leftPadding").toReal()
                                        - text->property("rightPadding").toReal();
                    const QTextOption option = wrapOption(mode, text->property("renderType").toInt() != 1);
                    whole = isPlain(text, content) ? plainLines(content, font, width, option) : richLines(content, font, width, option);
                }
            }
            return whole ? &*whole : nullptr;
        };

        if (truncated) {
            // The nearest enclosing document other than the text's own.
            QString placed;
            for (QQuickItem *above = text->parentItem(); above && placed.isEmpty(); above = above->parentItem())
                if (documentOf(above) != documentOf(text))
                    placed = documentOf(above);
            Elision elision{oneLine(content), describe(text) + (placed.isEmpty() ? QString() : QStringLiteral(" in ") + placed)};
            // How far short it is cut: a title that needs a third line where
            // its page gives it two is cut as meant; one that would fit the
            // two is not.
            if (const Lines *lines = wholeLines())
                elision.linesNeeded = int(lines->starts.size());
            elision.maximumLineCount = text->property("maximumLineCount").toInt();
            report.elided << elision;
        }

        if (mode == QTextOption::NoWrap || lineCount < 2)
            return;

        const Lines *laid = wholeLines();
        if (!laid) {
            report.unverified << oneLine(content);
            return;
        }
        const Lines &lines = *laid;
        const qreal width = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();

        // A text cut short shows fewer lines than it has, never more; one
        // that is not must show exactly the lines laid out here.
        if (truncated ? lines.starts.size() < lineCount : lines.starts.size() != lineCount) {
            report.unverified << oneLine(content);
            return;
        }
        // A word broken where it would have fit its line whole is a fault; a
        // run wider than the line, broken at its end, is the last resort.
        for (int i = 1; i < lineCount; ++i) {
            const int at = lines.starts.at(i);
            if (lines.explicitBreak.at(i) || !splitsWord(lines.text, at))
                continue;
            const auto [from, to] = unbreakableRun(lines.text, at);
            if (lines.width(from, to) <= width)
                report.broken << Break{lines.text, at};
        }
    }
};

} // namespace

QString Break::shown() const
{
    int from = position;
    while (from > 0 && position - from < 24 && !text.at(from - 1).isSpace())
        --from;
    int to = position;
    while (to < text.size() && to - position < 24 && !text.at(to).isSpace())
        ++to;
    return text.mid(from, position - from) + u'|' + text.mid(position, to - position);
}

bool splitsWord(const QString &text, int position)
{
    if (position <= 0 || position >= text.size())
        return false;
    const QChar before = text.at(position - 1);
    const QChar after = text.at(position);
    if (before.isSpace() || after.isSpace())
        return false;
    if (wordCharacter(before) && wordCharacter(after))
        return true;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(position);
    return !finder.isAtBoundary();
}

Report check(QQuickItem *root)
{
    Walk walk;
    const QRectF all = !root                ? QRectF()
                       : root->window()     ? QRectF(QPointF(0, 0), root->window()->size())
                                            : root->mapRectToScene(root->boundingRect());
    walk.clips << std::pair{static_cast<QQuickItem *>(nullptr), all};
    if (root)
        walk.visit(root, all, 1.0);
    walk.findCovered(root ? root->window() : nullptr);
    walk.findCrowded();
    return walk.report;
}

} // namespace textcheck
