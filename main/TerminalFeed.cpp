#include "TerminalFeed.h"

#include <QFont>
#include <QMetaMethod>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// `at` moved back off the middle of a character of two UTF-16 units.
qsizetype characterStart(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate() ? at - 1 : at;
}

// Whether the area, holding the text from `block` on, lays it out left to
// right. It takes one direction from the first paragraph with a character of
// a strong direction before any NUL, looking one UTF-16 unit at a time; text
// without one reads left to right. Only a few thousand characters are looked
// at: noise without a single letter in them is rare.
bool opensLeftToRight(QTextBlock block)
{
    for (int looked = 0; block.isValid() && looked < 4096; block = block.next()) {
        const QString text = block.text();
        looked += int(text.size()) + 1;
        for (QChar c : text) {
            if (c.isNull())
                break;
            switch (c.direction()) {
            case QChar::DirL:
                return true;
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
                return false;
            default:
                break;
            }
        }
    }
    return true;
}

} // namespace

TerminalFeed::TerminalFeed(QObject *parent) : QObject(parent) {}

void TerminalFeed::setSource(QObject *source)
{
    if (source == sourceObject)
        return;
    disconnect(sourceConnection);
    sourceObject = source;
    if (source) {
        const QMetaObject *meta = source->metaObject();
        const int signal = meta->indexOfSignal("responsedRawData(QString)");
        if (signal < 0)
            qWarning("TerminalFeed: %s has no signal responsedRawData(QString)", meta->className());
        else
            sourceConnection = connect(source, meta->method(signal), this,
                                       metaObject()->method(metaObject()->indexOfSlot("take(QString)")));
    }
    emit sourceChanged();
}

void TerminalFeed::setTarget(QObject *target)
{
    if (target == targetObject)
        return;
    targetObject = target;
    if (target) {
        // Binary noise decodes to characters of every script. Looking for
        // another font for each that the area's own font lacks, and shaping
        // it in that font, cost a fast link whole frames and kept every font
        // found loaded; drawn as the area's font's own missing-glyph mark
        // they cost little. The text itself stays as received. The family
        // the area names is kept; the size still comes from the window.
        QFont ownGlyphsOnly;
        ownGlyphsOnly.setFamilies(target->property("font").value<QFont>().families());
        ownGlyphsOnly.setStyleStrategy(QFont::NoFontMerging);
        target->setProperty("font", ownGlyphsOnly);
        // The area is only ever written by the feed: an undo history of its
        // inserts and removals would grow with every byte a device sends.
        if (auto *quickDocument = target->property("textDocument").value<QQuickTextDocument *>()) {
            document = quickDocument->textDocument();
            document->setUndoRedoEnabled(false);
        }
    }
    emit targetChanged();
}

void TerminalFeed::setAccepting(bool accepting)
{
    if (accepting == accept)
        return;
    accept = accepting;
    emit acceptingChanged();
}

void TerminalFeed::setBufferSize(int bufferSize)
{
    if (bufferSize == size)
        return;
    size = bufferSize;
    emit bufferSizeChanged();
}

void TerminalFeed::setPending(QString text)
{
    const bool was = waiting();
    pending = std::move(text);
    if (was != waiting())
        emit waitingChanged();
}

void TerminalFeed::drop()
{
    setPending({});
    afterCR = false;
    lineLength = 0;
}

void TerminalFeed::take(const QString &text)
{
    if (!accept)
        return;
    if (size <= 0) {
        drop();
        if (targetObject && targetLength() > 0)
            QMetaObject::invokeMethod(targetObject, "clear");
        return;
    }
    QString joined = pending + text;
    if (joined.size() > size)
        joined.remove(0, joined.size() - size + (joined.at(joined.size() - size).isLowSurrogate() ? 1 : 0));
    setPending(std::move(joined));
}

// Line ends as the area shows them (one character each), and no run of text
// without one longer than longestLine.
QString TerminalFeed::lines(QString text)
{
    if (afterCR && text.startsWith(u'\n'))
        text.remove(0, 1);
    if (text.isEmpty())
        return text;
    afterCR = text.endsWith(u'\r');
    static const QRegularExpression lineEnd(QStringLiteral("\r\n?"));
    text.replace(lineEnd, QStringLiteral("\n"));
    QString out;
    out.reserve(text.size() + text.size() / longestLine + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype newline = text.indexOf(u'\n', start);
        const qsizetype end = newline < 0 ? text.size() : newline;
        while (end - start > longestLine - lineLength) {
            const qsizetype cut = std::max(start, characterStart(text, start + longestLine - lineLength));
            out += QStringView(text).sliced(start, cut - start);
            out += u'\n';
            start = cut;
            lineLength = 0;
        }
        out += QStringView(text).sliced(start, end - start);
        lineLength += int(end - start);
        if (newline < 0)
            return out;
        out += u'\n';
        lineLength = 0;
        start = newline + 1;
    }
}

int TerminalFeed::targetLength() const
{
    return targetObject ? targetObject->property("length").toInt() : 0;
}

// Every paragraph reads left to right, as a terminal's lines do. Left to
// itself the area takes one direction for all of them from the first strong
// character it holds, so binary noise that opens with a Hebrew or Arabic
// letter would set every line against the right edge. The last paragraph's
// format passes to each new one the inserted text starts.
void TerminalFeed::keepLeftToRight()
{
    if (!document)
        return;
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    if (end.blockFormat().layoutDirection() == Qt::LeftToRight)
        return;
    QTextBlockFormat leftToRight;
    leftToRight.setLayoutDirection(Qt::LeftToRight);
    end.mergeBlockFormat(leftToRight);
}

// Where the oldest text ends: `excess` characters in, or in a large buffer at
// the end of that line, as a line that loses its start is laid out anew, and
// one that goes whole is not. Of the line ends within one longest line from
// there, the first after which the text opens left to right is taken: the
// direction the area takes from its first letters then stays left to right,
// and each change of it would lay out all the area holds anew (tens of
// milliseconds for a full buffer of binary noise).
int TerminalFeed::cutAt(int excess, int max) const
{
    if (!document)
        return excess;
    if (max < 4 * longestLine)
        return document->characterAt(excess).isLowSurrogate() ? excess + 1 : excess;
    const QTextBlock next = document->findBlock(excess).next();
    const auto inReach = [excess](const QTextBlock &line) { return line.isValid() && line.position() - excess <= longestLine + 1; };
    if (!inReach(next))
        return excess;
    for (QTextBlock line = next; inReach(line); line = line.next())
        if (opensLeftToRight(line))
            return line.position();
    return next.position();
}

void TerminalFeed::append()
{
    if (!targetObject)
        return;
    // Blocks go in while the frame's few milliseconds last: how long a block
    // takes depends on what it holds (binary noise costs several times what
    // NMEA does), so the time is looked at after each one rather than guessed
    // from the last frame. The oldest text goes once, after the last block.
    QElapsedTimer clock;
    clock.start();
    const int max = size;
    bool any = false;
    bool lineEnded = false;
    while (waiting() && (!any || clock.nsecsElapsed() < budgetNs)) {
        const qsizetype n = pending.size() <= block ? pending.size() : std::max<qsizetype>(1, characterStart(pending, block));
        QString text = lines(pending.first(n));
        setPending(pending.sliced(n));
        if (max <= 0 || text.isEmpty())
            continue;
        if (text.size() > max) {
            QMetaObject::invokeMethod(targetObject, "clear");
            const qsizetype from = text.size() - max;
            text = text.sliced(from + (text.at(from).isLowSurrogate() ? 1 : 0));
        }
        keepLeftToRight();
        QMetaObject::invokeMethod(targetObject, "insert", Q_ARG(int, targetLength()), Q_ARG(QString, text));
        any = true;
        lineEnded = text.endsWith(u'\n');
    }
    if (!any)
        return;
    const int length = targetLength();
    if (length > max)
        QMetaObject::invokeMethod(targetObject, "remove", Q_ARG(int, 0), Q_ARG(int, cutAt(length - max, max)));
    emit appended(lineEnded);
}
