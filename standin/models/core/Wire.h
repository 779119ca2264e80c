#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <optional>

namespace models {

// How a family's line protocol carries keys and values: the characters that
// split a message, and those that join the parts of a value made of several
// (a position's coordinates, a message's port and name), outermost first.
// Whatever a model sends passes carries() here, and a value of several parts
// is made by join() here, so both agree with the protocol's data.
class Wire
{
public:
    enum Part {
        // A key: one word of letters, digits, `_` and `.`.
        Key,
        // A value between separators: none of them, no line end, no control character.
        Value,
        // A value that runs to the line's end: it may hold the separators.
        LineRest,
    };

    // The data's `separators` (default ",") and `valueSeparators` (default ";").
    explicit Wire(const QJsonObject &json = {});

    QString separators() const { return splitting; }
    // The one check of a key or value on its way to a device.
    bool carries(const QString &text, Part part = Value) const;
    // `parts` joined with the value separator of `level` (0 the outermost);
    // nothing when a part would not reach the device as that one part.
    std::optional<QString> join(const QStringList &parts, int level = 0) const;
    QStringList split(const QString &value, int level = 0, Qt::SplitBehavior behavior = Qt::KeepEmptyParts) const;
    // The fields of a list's row, split where the protocol's first separator
    // stands (a row's `{fields}`).
    QStringList fields(const QString &row) const;

    // The rules of the family `object` belongs to, asked of its parents (so
    // they hold while the family's tree is being built); the default ones for
    // a model made alone.
    static Wire of(const QObject *object);
    // The form of a key, as a regular expression.
    static QString keyForm() { return QStringLiteral("[A-Za-z0-9_.]+"); }

private:
    QChar joiner(int level) const;

    QString splitting;
    QString joining;
};

// An object whose tree speaks a line protocol (a family).
class WireOwner
{
public:
    virtual ~WireOwner() = default;
    virtual Wire wire() const = 0;
};

} // namespace models

Q_DECLARE_INTERFACE(models::WireOwner, "velmar.models.WireOwner")
