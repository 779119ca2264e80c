#pragma once

#include <models/core/ActiveViews.h>

#include <QHash>
#include <QJsonObject>

#include <functional>
#include <initializer_list>
#include <QJsonValue>
#include <QQmlPropertyMap>

namespace models {

// A model object whose members are data: every key is a notifying property the
// interface binds to. Built from the JSON resources of the stand-in, so a page
// model is a few lines of data rather than a class of accessors.
//
// It is also an activity model: `update()` when a view of it becomes active,
// `idle()` when that view is left; `expanded` is an ordinary key where a section
// has it. Several views may show one model (a page and its Android twin, a
// summary and a page), so it counts them: it stays active until the last one
// idles, and no view can stop another's data.
class Node : public QQmlPropertyMap
{
    Q_OBJECT
public:
    explicit Node(QObject *parent = nullptr);

    Q_INVOKABLE void update();
    Q_INVOKABLE void idle();
    bool isActive() const { return views.any(); }
    // A node whose data says `"@activity": "own"` (a section that its own view
    // opens and closes) is read and polled only through its own update(), not
    // through an active node above it.
    bool hasOwnActivity() const { return ownActivity; }
    int activeUsers() const { return views.count(); }
    // The connection ended: this node and every node below it have no users.
    void resetActivity();

    // Model types that data names by "@type": the factory builds the object from
    // its JSON (the "@type" key included) under `parent`.
    using Factory = std::function<QObject *(const QJsonObject &json, QObject *parent, const QString &context)>;
    static void registerType(const QString &type, Factory factory);
    // Several at once, as a family's Types.cpp lists its own.
    static void registerTypes(std::initializer_list<std::pair<const char *, Factory>> types);

    // Builds a value of the tree: objects become nodes (or the special types
    // named by "@type"), arrays lists, "tr:" strings translated texts.
    static QVariant build(const QJsonValue &json, QObject *parent, const QString &context);
    static Node *fromResource(const QString &path, QObject *parent);
    static Node *fromJson(const QJsonObject &json, QObject *parent);

    // Members given as "tr:Text" are shown translated, again after a language change.
    void retranslate();
    Node *child(const QString &key) const;
    // Runs `then` once every member of the node is made, at once for a node
    // made already: a member that works with a sibling is handed it there,
    // while the tree is built, and never looks for it afterwards.
    void whenMade(std::function<void()> then);

    // Members whose value follows a sibling's ("@type": "derived"):
    // `{"from": "mode", "of": "index", "in": [1]}` is true while the sibling
    // `mode` has its `index` among those listed, and false otherwise.
    static bool isDerived(const QJsonValue &json);

    // Members that show a value read from the device ("@type": "reading"):
    // member name -> its data (`key`, `poll`, `value` as the default).
    const QHash<QString, QJsonObject> &readings() const { return readingMembers; }
    // Shows what the device reported for a reading. A reading marked
    // `"decimal": true` is a number the device writes with a decimal point:
    // it is shown with the decimal mark of the interface language, and again
    // after a language change.
    void setReading(const QString &member, const QVariant &value);

signals:
    // Every update(), also from a further view: the data is read again.
    void activated();
    // The last view left.
    void idled();

protected:
    template<class Derived>
    Node(Derived *derived, QObject *parent) : QQmlPropertyMap(derived, parent) {}
    void fill(const QJsonObject &json, const QString &context);

private:
    void follow(const QString &member, const QJsonObject &rule);

    QHash<QString, QJsonValue> translatable;
    QHash<QString, QJsonObject> readingMembers;
    QHash<QString, QString> decimalReadings; // member -> the device's own text
    QString trContext;
    bool filling = false;
    QList<std::function<void()>> afterFill;
    ActiveViews views;
    bool ownActivity = false;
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
