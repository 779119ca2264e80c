#pragma once

#include <models/core/KeptNode.h>
#include <models/core/Node.h>

namespace models {

class Root;

// The terminal of a page set (`collection.terminal`) or of terminal mode: an
// activity model with `active` (received text is shown), `config`, `endLine`
// and `recent`, all given by data. The interface emits `cmdSent()` just before
// it sends a command or a script. With "@store" its `active` outlives the run.
class Terminal : public KeptNode
{
    Q_OBJECT
public:
    Terminal(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

signals:
    void cmdSent();
};

// The terminal's options. The operator's switches (every bool member) are kept
// between runs under the data's "@store"; `bufferSize`, the most characters
// the output area keeps, takes only whole numbers from 0 up.
class TerminalConfig : public KeptNode
{
    Q_OBJECT
public:
    TerminalConfig(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;
};

// The line end put behind a command: an enumeration (`index`, `values`) of the
// data's line ends and one custom entry whose text the operator types
// (`customSign`, with the escapes \r \n \t \\ and \xHH for control characters).
// The choice and the custom text are kept between runs.
class EndLine : public Node
{
    Q_OBJECT
public:
    EndLine(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    // The command and the chosen line end; CR LF whatever is chosen when forced.
    Q_INVOKABLE QString fullString(const QString &cmd, bool forceCRLF) const;
    // The custom text with its escapes turned into the characters they name.
    static QString unescape(const QString &text);

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    int count() const;
    void showCustom(int index);

    QString store;
    QStringList signs;
    int customIndex;
};

// The commands sent from one terminal, newest first (`values`), for the Up and
// Down keys, the wheel and the Recent commands list (`index` is the entry last
// picked there, or the command last sent). A repeated command moves to the top.
// Adding points `index` at the command sent without notifying it, so no
// `indexChanged` follows a send: a picked entry sent at once would otherwise be
// sent again. The list is kept between runs, without the
// commands that name a secret parameter of a device family.
class Recent : public Node
{
    Q_OBJECT
public:
    // `root` tells which commands name a secret, which are not kept.
    Recent(const QJsonObject &json, QObject *parent, const QString &context, Root *root);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QStringList commands() const;

    // The entry at `index`, or "" when there is none.
    Q_INVOKABLE QString selected() const;
    // The choice list calls this with the row it has just written into `index`.
    Q_INVOKABLE QString selected(int row) const;
    // The command sent before `text` (Up): the newest when `text` is not in the
    // list; the oldest stays the oldest.
    Q_INVOKABLE QString previous(const QString &text) const;
    // The command sent after `text` (Down): "" after the newest, `text` itself
    // when it is not in the list.
    Q_INVOKABLE QString next(const QString &text) const;
    Q_INVOKABLE void add(const QString &cmd);

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    void save() const;
    bool namesSecret(const QString &cmd) const;

    Root *const root;
    QString store;
    int maxCount;
};

} // namespace models
