/*
 * Builds trees of model objects from JSON and keeps their members current. build() turns one value
 * into a text, list or object, and fill() runs it over the members of a node, so the two call each
 * other down the tree; where "@type" names a registered factory, that makes the object instead.
 * Factories therefore have to be registered before a tree that uses them is built. fill() also
 * records what changes later: texts to translate, readings, and members that follow a sibling.
 * Unknown types end the program through qFatal().
 */
#include <models/core/Node.h>
#include <models/core/DeviceList.h>
#include <models/core/ListModel.h>
#include <models/core/Figures.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaProperty>

namespace models {

namespace {

const QString trPrefix = QStringLiteral("tr:");

// Looks into arrays but not into objects: a nested object becomes a model object of its own, which
// retranslate() reaches as a child.
bool isTranslatable(const QJsonValue &json)
{
    if (json.isString())
        return json.toString().startsWith(trPrefix);
    if (json.isArray()) {
        const QJsonArray array = json.toArray();
        return std::any_of(array.begin(), array.end(), [](const QJsonValue &v) { return isTranslatable(v); });
    }
    return false;
}

// Calls its function on a signal named at run time: a property map's members
// are dynamic, so their notifications are known only by their meta-methods.
class Watch : public QObject
{
    Q_OBJECT
public:
    Watch(std::function<void()> call, QObject *parent) : QObject(parent), call(std::move(call)) {}
public slots:
    // follow() finds this slot by the text "fire()", so a new name has to be changed there too.
    void fire() { call(); }

private:
    std::function<void()> call;
};

} // namespace

// Passing `this` makes the property map build on Node's own meta-object, so that its signals and
// invokable methods work next to the dynamic members.
Node::Node(QObject *parent) : QQmlPropertyMap(this, parent) {}

static QHash<QString, Node::Factory> &factories()
{
    // Made on first use, so types can be registered during static initialisation in whatever order
    // that runs.
    static QHash<QString, Node::Factory> registry;
    return registry;
}

void Node::registerType(const QString &type, Factory factory)
{
    factories().insert(type, std::move(factory));
}

void Node::registerTypes(std::initializer_list<std::pair<const char *, Factory>> types)
{
    for (const auto &[type, factory] : types)
        registerType(QLatin1String(type), factory);
}

void Node::update()
{
    views.open();
    emit activated();
}

void Node::idle()
{
    if (views.close())
        emit idled();
}

void Node::resetActivity()
{
    if (views.closeAll())
        emit idled();
    for (QObject *object : children())
        if (auto *node = qobject_cast<Node *>(object))
            node->resetActivity();
}

QVariant Node::build(const QJsonValue &json, QObject *parent, const QString &context)
{
    if (json.isString()) {
        const QString text = json.toString();
        // "tr:Save" looks up "Save" in the context; without a translation, "Save" itself is shown.
        if (text.startsWith(trPrefix))
            return QCoreApplication::translate(context.toUtf8().constData(), text.mid(trPrefix.size()).toUtf8().constData());
        return text;
    }
    if (json.isArray()) {
        QVariantList list;
        // Objects inside an array are made under the same parent as the list's owner; the list
        // only holds pointers to them.
        for (const QJsonValue &v : json.toArray())
            list.append(build(v, parent, context));
        return list;
    }
    if (!json.isObject())
        return json.toVariant();

    const QJsonObject object = json.toObject();
    const QString type = object.value(QStringLiteral("@type")).toString();
    // Applies to this object and is handed down to what lies below it, until an object names its
    // own.
    const QString ownContext = object.value(QStringLiteral("@context")).toString(context);
    if (type == QLatin1String("list"))
        return QVariant::fromValue<QObject *>(ListModel::fromJson(object, parent, ownContext));
    if (const auto factory = factories().constFind(type); factory != factories().cend())
        return QVariant::fromValue<QObject *>((*factory)(object, parent, ownContext));
    // "reading" and "derived" are handled by fill(), for members only; inside an array they come
    // here and are fatal unless a factory has that name.
    if (!type.isEmpty() && type != QLatin1String("enum") && type != QLatin1String("node"))
        qFatal("model data names an unknown type \"%s\"", qPrintable(type));
    Node *node = type == QLatin1String("enum") ? new EnumNode(parent) : new Node(parent);
    node->fill(object, ownContext);
    return QVariant::fromValue<QObject *>(node);
}

bool Node::isDerived(const QJsonValue &json)
{
    return json.toObject().value(QStringLiteral("@type")).toString() == QLatin1String("derived");
}

void Node::fill(const QJsonObject &json, const QString &context)
{
    trContext = context;
    filling = true;
    ownActivity = json.value(QStringLiteral("@activity")).toString() == QLatin1String("own");
    QList<std::pair<QString, QJsonObject>> derived;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key().startsWith(u'@'))
            continue;
        if (it.key() == QLatin1String("commands") && it.value().isObject()) {
            // Each of type "action", which the request engine registers.
            const QJsonObject commands = it.value().toObject();
            const auto factory = factories().constFind(QStringLiteral("action"));
            if (factory == factories().cend())
                qFatal("model data: commands without the type \"action\"");
            // Each command becomes a child known by its objectName; no member "commands" is
            // inserted.
            for (auto command = commands.begin(); command != commands.end(); ++command)
                (*factory)(command.value().toObject(), this, context)->setObjectName(command.key());
            continue;
        }
        if (isDerived(it.value())) {
            derived.append({it.key(), it.value().toObject()});
            continue;
        }
        // The source JSON is kept, since the translated text no longer tells what to look up.
        if (isTranslatable(it.value()))
            translatable.insert(it.key(), it.value());
        const QJsonObject member = it.value().toObject();
        if (member.value(QStringLiteral("@type")).toString() == QLatin1String("reading")) {
            readingMembers.insert(it.key(), member);
            insert(it.key(), member.value(QStringLiteral("value")).toVariant());
            continue;
        }
        insert(it.key(), build(it.value(), this, context));
    }
    // After the loop: the sibling a member follows may come later in the data.
    for (const auto &[member, rule] : std::as_const(derived))
        follow(member, rule);
    // Cleared first, so that a function which calls whenMade() on this node again has its argument
    // run at once instead of queued. The exchange empties the list, so no function runs twice.
    filling = false;
    for (const auto &then : std::exchange(afterFill, {}))
        then();
}

void Node::whenMade(std::function<void()> then)
{
    if (filling)
        afterFill.append(std::move(then));
    else
        then();
}

void Node::follow(const QString &member, const QJsonObject &rule)
{
    const QString from = rule.value(QStringLiteral("from")).toString();
    auto *source = qobject_cast<QQmlPropertyMap *>(value(from).value<QObject *>());
    if (!source)
        qFatal("model data: \"%s\" follows \"%s\", which is no member object", qPrintable(member), qPrintable(from));
    const QString of = rule.value(QStringLiteral("of")).toString(QStringLiteral("value"));
    // Compared as texts, so a 1 in the data matches an index of 1 whatever numeric type holds it.
    // With "of" as "index" and "in" as [1], index 1 makes the member true and index 2 makes it
    // false.
    QStringList among;
    for (const QJsonValue &v : rule.value(QStringLiteral("in")).toArray())
        among.append(v.toVariant().toString());
    const auto compute = [this, source, member, of, among] {
        const QVariant now = source->value(of);
        const bool hit = now.isValid() && among.contains(now.toString());
        if (value(member) != QVariant(hit))
            insert(member, hit);
    };
    // Sets the first value; the connection below brings only later changes.
    compute();
    const QMetaObject *meta = source->metaObject();
    const int property = meta->indexOfProperty(of.toUtf8().constData());
    if (property < 0)
        qFatal("model data: \"%s\" has no member \"%s\"", qPrintable(from), qPrintable(of));
    // Belongs to this node. Qt cuts the connection when either end is destroyed, so `compute` is
    // not called for a source that is gone.
    auto *watch = new Watch(compute, this);
    connect(source, meta->property(property).notifySignal(), watch,
            watch->metaObject()->method(watch->metaObject()->indexOfSlot("fire()")));
}

Node *Node::fromResource(const QString &path, QObject *parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing model data %s", qPrintable(path));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("model data %s: %s", qPrintable(path), qPrintable(error.errorString()));
    return fromJson(doc.object(), parent);
}

Node *Node::fromJson(const QJsonObject &json, QObject *parent)
{
    const QString context = json.value(QStringLiteral("@context")).toString(QStringLiteral("models"));
    // A tree whose root has methods of its own names its type like any member.
    if (const auto factory = factories().constFind(json.value(QStringLiteral("@type")).toString());
        factory != factories().cend()) {
        // A factory that makes another kind of object can serve for a member but not for the root,
        // as the caller gets a Node.
        QObject *object = (*factory)(json, parent, context);
        if (auto *node = qobject_cast<Node *>(object))
            return node;
        qFatal("model data: the root type \"%s\" is no node", qPrintable(json.value(QStringLiteral("@type")).toString()));
    }
    auto *node = new Node(parent);
    node->fill(json, context);
    return node;
}

void Node::setReading(const QString &member, const QVariant &value)
{
    // The device's own text is kept because retranslate() has to format it afresh, not from the
    // text already shown. A member that is no reading has no data here and is inserted as it is.
    if (readingMembers.value(member).value(QStringLiteral("decimal")).toBool()) {
        decimalReadings.insert(member, value.toString());
        insert(member, figures::deviceDecimal(value.toString()));
    } else {
        insert(member, value);
    }
}

void Node::retranslate()
{
    for (auto it = translatable.cbegin(); it != translatable.cend(); ++it)
        insert(it.key(), build(it.value(), this, trContext));
    for (auto it = decimalReadings.cbegin(); it != decimalReadings.cend(); ++it)
        insert(it.key(), figures::deviceDecimal(it.value()));
    // Every member object is a child; a model type that is no node keeps its
    // data in nodes below it.
    const std::function<void(QObject *)> below = [&below](QObject *parent) {
        // Node::retranslate() goes further down by itself, so this walk descends only into objects
        // of other kinds; entering nodes here as well would translate them twice.
        for (QObject *object : parent->children()) {
            if (auto *node = qobject_cast<Node *>(object))
                node->retranslate();
            else if (auto *list = qobject_cast<ListModel *>(object))
                list->retranslate();
            else if (auto *deviceList = qobject_cast<DeviceList *>(object))
                deviceList->retranslate();
            else
                below(object);
        }
    };
    below(this);
}

// Null when the key is missing or its member is no node.
Node *Node::child(const QString &key) const
{
    return qobject_cast<Node *>(value(key).value<QObject *>());
}

// Only announces the choice: `index` is not written here and has to be set before the call.
void EnumNode::selected(int index)
{
    emit chosen(index);
}

} // namespace models

#include "Node.moc"
