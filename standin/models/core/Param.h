#pragma once

#include <models/core/Node.h>
#include <models/core/Wire.h>

#include <QRegularExpression>

#include <optional>

namespace models {

// A device parameter: `{name, value}` (or, for a choice, an enumeration model
// with `index`), read from the device while a view of it is active and written
// to the device when the interface writes it.
//
// Only checked values leave the model: numbers parsed strictly in the C locale
// and within the data's range, texts within the data's length and free of line
// ends, control characters and the protocol's separators (and of the form
// the data's `pattern` gives), choices within the list. The protocol's rules
// are those of the family it is made in (Wire::of). A value that fails is
// not sent: the status line names the field, and the member shows the kept
// value again.
//
// A secret (password, PIN, key) is never read back and never shown in a log:
// the model knows only what the operator set in this run.
class Param : public Node
{
    Q_OBJECT
public:
    enum class Kind { Bool, Int, Real, Text, Choice };

    Param(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QString key() const { return deviceKey; }
    Kind kind() const { return valueKind; }
    // A value other than `kept` that a member passes through to tell its views
    // `kept` again, since a property map notifies only a change. A bool passes
    // through the other bool: a switch row takes anything but its own bool
    // for the operator's toggle and writes it to the device.
    static QVariant passingValue(const QVariant &kept);
    bool isSecret() const { return secret; }
    // A command rather than a setting: only ever set, never read.
    bool isWriteOnly() const { return writeOnly; }
    // Held by its section until the operator saves (`"deferred": true`): the
    // family's client leaves its writes alone and the section sends them.
    bool isDeferred() const { return deferred; }
    // The value as the device last reported it (what a view shows once a write
    // is undone).
    QVariant deviceSide() const { return deviceValue; }
    // Shows a value without writing it.
    void display(const QVariant &value) { show(value); }
    // Keys (lists mostly) that the device changes when it takes this value: read
    // again once it has, where a view shows them.
    QStringList refreshKeys() const { return refresh; }
    QString acceptedText() const { return confirmedText; }
    int pollMs() const { return poll; }
    QString member() const { return valueKey; }
    QString errorText() const { return refusedText; }
    QString timeoutText() const { return silentText; }

    // The value as the device sent it ("1", "12.5", "RTK", a code of a choice).
    void setFromDevice(const QString &wire);
    // The same, while a write of the view's value is still on its way.
    void keepDeviceValue(const QString &wire);
    // The device refused the last write, or did not answer: the member shows the
    // device's value again.
    void restore();
    // The connection ended: back to the data's value.
    void clear();

    // The wire form of a value the interface wrote, or nothing with the reason.
    std::optional<QString> toWire(const QVariant &value, QString *reason = nullptr) const;
    QVariant fromWire(const QString &wire) const;
    QString fieldName() const;
    // Writes as the interface does: checked, sent, shown.
    void write(const QVariant &value);

    Q_INVOKABLE void selected(int index);

signals:
    // The data names which of these the family's pages listen to.
    void error();
    void timeout();
    // A checked value to send.
    void writeRequested(const QString &wire);
    // A value that failed its check: the text names the field.
    void refused(const QString &text);
    // The device confirmed a write.
    void accepted();
    // The device's value arrived and is shown (after a query, or confirming a write).
    void received();
    // The member shows another value (or the same one again), whatever the cause.
    void changed();

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    void renotify();
    void show(const QVariant &value);

    QString deviceKey;
    QString valueKey;
    Kind valueKind = Kind::Text;
    double minimum;
    double maximum;
    int maxLength;
    int decimals;
    QStringList codes;
    Wire wireRules;
    QString refusedText;
    QString silentText;
    QString confirmedText;
    // A text must match this whole (data: `pattern`; `patternText` says why not).
    QRegularExpression pattern;
    QString patternText;
    QStringList refresh;
    bool secret;
    bool writeOnly;
    bool deferred;
    int poll;
    QVariant initial;
    QVariant deviceValue;
};

} // namespace models
