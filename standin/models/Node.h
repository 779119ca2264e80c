#pragma once

#include <QHash>
#include <QJsonValue>
#include <QQmlPropertyMap>

namespace models {

// A model object whose members are data: every key is a notifying property the
// interface binds to. Built from the JSON resources of the stand-in, so a page
// model is a few lines of data rather than a class of accessors.
//
// It is also an activity model: `update()` when its view becomes active,
// `idle()` when it is left; `expanded` is an ordinary key where a section has it.
class Node : public QQmlPropertyMap
{
    Q_OBJECT
public:
    explicit Node(QObject *parent = nullptr);

    Q_INVOKABLE void update();
    Q_INVOKABLE void idle();
    bool isActive() const { return active; }

    // Builds a value of the tree: objects become nodes (or the special types
    // named by "@type"), arrays lists, "tr:" strings translated texts.
    static QVariant build(const QJsonValue &json, QObject *parent, const QString &context);
    static Node *fromResource(const QString &path, QObject *parent);

    // Members given as "tr:Text" are shown translated, again after a language change.
    void retranslate();
    Node *child(const QString &key) const;

signals:
    void activated();
    void idled();

protected:
    template<class Derived>
    Node(Derived *derived, QObject *parent) : QQmlPropertyMap(derived, parent) {}
    void fill(const QJsonObject &json, const QString &context);

private:
    QHash<QString, QJsonValue> translatable;
    QString trContext;
    bool active = false;
};

// An enumeration model whose choice the device takes at once: the picker writes
// `index` and then calls `selected(index)`.
class EnumNode : public Node
{
    Q_OBJECT
public:
    explicit EnumNode(QObject *parent = nullptr) : Node(this, parent) {}

    Q_INVOKABLE void selected(int index);

signals:
    void chosen(int index);
};

} // namespace models
