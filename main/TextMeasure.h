#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// How much room a text takes in a font, measured where Qt itself breaks its
// lines as a text item wraps between words (Unicode line breaking, and after
// any space): after a hyphen or a slash, never at a no-break space. A measure
// and a drawing so never disagree about where a line may end.
//
// A room is the text's advance rounded up and a pixel more: a text item
// places its glyphs at whole pixels its own way, and a box exactly as wide as
// the advance may wrap the last letter. An empty text takes no room.
// Results are kept per font and text; a font's texts are forgotten together
// once there are many (values that change live are measured anew each time).
class Q_DECL_EXPORT TextMeasure : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextMeasure(QObject *parent = nullptr);

    // How wide `text` is set on one line, unrounded.
    Q_INVOKABLE qreal advance(const QFont &font, const QString &text);
    // The room `text` takes whole on one line.
    Q_INVOKABLE qreal whole(const QFont &font, const QString &text);
    // The room of its widest run that no line may break.
    Q_INVOKABLE qreal widestRun(const QFont &font, const QString &text);
    // The room it takes on two lines, broken where the wider of them is
    // narrowest: a box that wide shows it whole on two lines, as a text that
    // wraps fills its first line before it starts the second. A text with no
    // break takes its whole room, one with a line end inside its room at that end.
    Q_INVOKABLE qreal twoLines(const QFont &font, const QString &text);
    // How wide the widest line of `text` is, unrounded, where a text item that
    // wraps between words sets it in lines `width` wide.
    Q_INVOKABLE qreal widestLine(const QFont &font, const QString &text, qreal width);
    // The height a line takes in `font`, from one baseline to the next.
    Q_INVOKABLE qreal lineHeight(const QFont &font);
    // `font` at another size, all else kept.
    Q_INVOKABLE QFont resized(const QFont &font, qreal pointSize) const;

    // The runs of `text` between the places a line may break, each without the
    // spaces a line drops at its end.
    Q_INVOKABLE static QStringList runs(const QFont &font, const QString &text);

    // Texts kept per font before the font's are forgotten.
    static constexpr int kept = 2048;

private:
    struct Measured
    {
        qreal advance = -1;
        qreal widestRun = -1;
        qreal twoLines = -1;
    };
    struct Font
    {
        QFontMetricsF metrics;
        QHash<QString, Measured> texts;
    };

    Font &fontOf(const QFont &font);
    Measured &measured(Font &font, const QString &text);

    QHash<QFont, Font> fonts;
};
