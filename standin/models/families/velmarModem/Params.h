#pragma once

#include <models/core/ListModel.h>
#include <models/core/Param.h>
#include <models/core/Node.h>

#include <QPointer>
#include <QTimer>

namespace models {
class Param;
class Family;
}

namespace models::velmarModem {

// The modem's pending parameter changes: an edit of a section is held here
// as a row (parameter, the modem's value, the new value) until the operator
// saves; writing the modem's value back removes the row. `save()` sends one
// set per row, counts the answers in `prgPos`, collects what the modem
// refuses in `errors` and ends with `prgResetOccured`.
class Changes : public ListModel
{
    Q_OBJECT
    Q_PROPERTY(int prgPos READ prgPos NOTIFY prgPosChanged)
    Q_PROPERTY(QStringList errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit Changes(QObject *parent = nullptr);

    int prgPos() const { return position; }
    QStringList errors() const { return refusals; }
    bool saving() const { return !queue.isEmpty() || current; }

    // A checked value the operator set (its wire form).
    void record(Param *param, const QString &wire);
    // The modem reported a value of a parameter.
    void received(Param *param);
    // The connection ended: nothing is pending any more.
    void clearAll();
    void attach(Family *family);

    Q_INVOKABLE void save();
    Q_INVOKABLE void errorsReset();

signals:
    void prgPosChanged();
    void errorsChanged();
    void savingChanged();
    void prgResetOccured();

private:
    struct Pending
    {
        QPointer<Param> param;
        QString wire;
    };

    int rowOf(const Param *param) const;
    QVariantMap rowFor(Param *param, const QString &wire) const;
    static QString shown(const Param *param, const QVariant &value);
    void sendNext();
    void finishCurrent(const QString &refusal);
    void setPosition(int value);

    QList<Pending> pending; // in the order of the rows
    QList<Pending> queue;   // what a save still has to send
    QPointer<Param> current;
    QString currentTitle;
    QStringList refusals;
    int position = 0;
    QPointer<Family> owner;
};

// `receiver.velmarModem.params`: the modem's information, ADC readings and
// parameter sections. Edits of the sections wait in `changes`; the receive
// and transmit frequencies must lie within the modem's bounds (`uhf.flow`,
// `uhf.fupp`).
class Params : public Node
{
    Q_OBJECT
public:
    Params(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Changes *changes() const { return pendingChanges; }

    // Reads the modem's configuration again: every section and the information.
    Q_INVOKABLE void requestConfig();

private:
    void hook(QObject *object);
    void written(Param *param, const QString &wire);
    bool withinBounds(Param *param, const QString &wire, QString *text) const;
    // A bound's value, or NaN where it has none.
    static double bound(const Param *param);

    Family *const family;
    Changes *pendingChanges;
    QList<QPointer<Param>> held;
    // A parameter's band: the two parameters beside it that bound it.
    QHash<const Param *, std::pair<QPointer<const Param>, QPointer<const Param>>> bands;
    bool hooked = false;
};

} // namespace models::velmarModem
