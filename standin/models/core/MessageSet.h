#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QStringList>

namespace models {

// The choice of output messages a receiver sends on one of its ports. The
// picker flips single messages with `select(row)` and clears the choice with
// `unselectAll()`; the family model sends `selectedItems` to the receiver and
// puts in what the receiver reports with `setSelection()`.
class MessageSet : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QStringList selectedItems READ selectedItems NOTIFY selectedItemsChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
public:
    enum Role { NameRole = Qt::UserRole, DescriptionRole, SelectedRole, GroupRole };

    struct Message
    {
        QString name;
        QString description;
        QString group;
    };

    explicit MessageSet(QObject *parent = nullptr);

    // Rows are {"name", "description", "group"}; "tr:" texts are shown translated
    // in `context` and again after a language change. "selected" lists the names
    // chosen at first, "limit" caps the size of the choice (0: no cap).
    static MessageSet *fromJson(const QJsonObject &json, QObject *parent, const QString &context);

    int count() const { return int(messages.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows of one group are kept together, groups in the order they first appear,
    // so that the list shows one section per group. The choice keeps the names
    // that are still offered.
    void setMessages(const QList<Message> &messages);
    QList<Message> messageList() const { return messages; }

    // The names in list order.
    QStringList selectedItems() const;
    bool isSelected(const QString &name) const { return chosen.contains(name); }
    // Names the set does not offer are dropped, with an `error` text.
    void setSelection(const QStringList &names);

    int limit() const { return maximum; }
    void setLimit(int limit);

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void unselectAll();

signals:
    void countChanged();
    void selectedItemsChanged();
    void limitChanged();
    void error(const QString &text);

private:
    void retranslate();
    int rowOf(const QString &name) const;

    QList<Message> messages;
    QSet<QString> chosen;
    int maximum = 0;
    QJsonArray sourceRows; // as given, to translate again
    QString context;
};

} // namespace models
