#include "TextCheck.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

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
};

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
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    Lines lines{text, {}, {}};
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int start = line.textStart();
        lines.starts << start;
        lines.explicitBreak << (start > 0 && text.at(start - 1) == QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

// Marked-up text (bold spans, line breaks) goes through a document.
Lines richLines(const QString &markup, const QFont &font, qreal width, const QTextOption &option)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setDefaultTextOption(option);
    document.setHtml(markup);
    document.setTextWidth(width);
    document.size(); // lays the document out
    Lines lines{document.toPlainText(), {}, {}};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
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

struct Walk
{
    Report report;

    void visit(QQuickItem *item, QRectF clip, qreal opacity)
    {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity <= 0.0)
            return;
        if (item->clip())
            clip &= item->mapRectToScene(item->clipRect());
        if (item->inherits("QQuickText") && item->width() > 0 && item->height() > 0
            && clip.intersects(item->mapRectToScene(item->boundingRect())))
            look(item);
        for (QQuickItem *child : item->childItems())
            visit(child, clip, opacity);
    }

    void look(QQuickItem *text)
    {
        const QString content = text->property("text").toString();
        if (content.trimmed().isEmpty())
            return;
        ++report.texts;
        if (text->property("truncated").toBool())
            report.elided << oneLine(content);

        const auto mode = QTextOption::WrapMode(text->property("wrapMode").toInt());
        const int lineCount = text->property("lineCount").toInt();
        if (mode == QTextOption::NoWrap || lineCount < 2)
            return;

        const QFont font = text->property("font").value<QFont>();
        const qreal width = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
        const bool native = text->property("renderType").toInt() == 1;
        const QTextOption option = wrapOption(mode, !native);
        const int format = text->property("textFormat").toInt();
        const bool plain = format == Qt::PlainText || format == Qt::MarkdownText
                           || (format == Qt::AutoText && !Qt::mightBeRichText(content));
        const Lines lines = plain ? plainLines(content, font, width, option) : richLines(content, font, width, option);

        // A text cut short shows fewer lines than it has, never more; one
        // that is not must show exactly the lines laid out here.
        const bool truncated = text->property("truncated").toBool();
        if (truncated ? lines.starts.size() < lineCount : lines.starts.size() != lineCount) {
            report.unverified << oneLine(content);
            return;
        }
        for (int i = 1; i < lineCount; ++i)
            if (!lines.explicitBreak.at(i) && splitsWord(lines.text, lines.starts.at(i)))
                report.broken << Break{lines.text, lines.starts.at(i)};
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
    if (root && root->window())
        walk.visit(root, QRectF(QPointF(0, 0), root->window()->size()), 1.0);
    else if (root)
        walk.visit(root, root->mapRectToScene(root->boundingRect()), 1.0);
    return walk.report;
}

} // namespace textcheck
