#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QTextDocument>

// Received text on its way into the terminal's text area. It waits here and
// goes in a frame at a time, as much of it as the area lays out in a few
// milliseconds, so a fast link cannot hold up the window and the area catches
// up when the link calms down. Only the newest `bufferSize` characters ever
// matter, so no more wait; what the area holds is the same as if every read
// had been appended at once.
//
// The text never passes through the script engine: at 1 MB/s its copies kept
// the engine's garbage collector running every few frames.
class TerminalFeed : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // What emits responsedRawData(QString): the main model.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    // The text area: a TextEdit or TextArea. It draws a character its font
    // lacks as that font's missing-glyph mark, without looking for another font,
    // and lays every line out left to right.
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged)
    // Whether text is taken at all (the terminal plays and the area is shown).
    Q_PROPERTY(bool accepting READ accepting WRITE setAccepting NOTIFY acceptingChanged)
    Q_PROPERTY(int bufferSize READ bufferSize WRITE setBufferSize NOTIFY bufferSizeChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    // Characters since the last line end: a longer run is broken, as one
    // paragraph of the text area is laid out anew whenever it grows or
    // loses its start.
    static constexpr int longestLine = 2048;

    explicit TerminalFeed(QObject *parent = nullptr);

    QObject *source() const { return sourceObject; }
    void setSource(QObject *source);
    QObject *target() const { return targetObject; }
    void setTarget(QObject *target);
    bool accepting() const { return accept; }
    void setAccepting(bool accepting);
    int bufferSize() const { return size; }
    void setBufferSize(int size);
    bool waiting() const { return !pending.isEmpty(); }

    // Forgets the waiting text and where the last line stood.
    Q_INVOKABLE void drop();
    // Puts as much of the waiting text into the area as one frame allows.
    Q_INVOKABLE void append();

signals:
    void sourceChanged();
    void targetChanged();
    void acceptingChanged();
    void bufferSizeChanged();
    void waitingChanged();
    // Text went into the area; `lineEnded` when it ended with a line end.
    void appended(bool lineEnded);

private slots:
    void take(const QString &text);

private:
    QString lines(QString text);
    int cutAt(int excess, int max) const;
    void keepLeftToRight();
    int targetLength() const;
    void setPending(QString text);

    QPointer<QObject> sourceObject;
    QPointer<QObject> targetObject;
    QPointer<QTextDocument> document;
    QMetaObject::Connection sourceConnection;
    bool accept = true;
    int size = 0;
    QString pending;
    // Characters put in at a time, and how long a frame goes on putting them
    // in: about 5 ms, the rest of the frame lays the text out and draws it.
    static constexpr qsizetype block = 2048;
    static constexpr qint64 budgetNs = 5'000'000;
    // The last text appended ended with CR: a LF opening the next one belongs
    // to the same line end.
    bool afterCR = false;
    int lineLength = 0;
};
