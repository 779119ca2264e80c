#include <models/core/Node.h>
#include <models/core/ListModel.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace models {

namespace {

const QString trPrefix = QStringLiteral("tr:");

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

} // namespace

Node::Node(QObject *parent) : QQmlPropertyMap(this, parent) {}

static QHash<QString, Node::Factory> &factories()
{
    static QHash<QString, Node::Factory> registry;
    return registry;
}

void Node::registerType(const QString &type, Factory factory)
{
    factories().insert(type, std::move(factory));
}

void Node::update()
{
    ++users;
    emit activated();
}

void Node::idle()
{
    if (users == 0)
        return;
    if (--users == 0)
        emit idled();
}

void Node::resetActivity()
{
    const bool wasActive = users > 0;
    users = 0;
    if (wasActive)
        emit idled();
    for (QObject *object : children())
        if (auto *node = qobject_cast<Node *>(object))
            node->resetActivity();
}

QVariant Node::build(const QJsonValue &json, QObject *parent, const QString &context)
{
    if (json.isString()) {
        const QString text = json.toString();
        if (text.startsWith(trPrefix))
            return QCoreApplication::translate(context.toUtf8().constData(), text.mid(trPrefix.size()).toUtf8().constData());
        return text;
    }
    if (json.isArray()) {
        QVariantList list;
        for (const QJsonValue &v : json.toArray())
            list.append(build(v, parent, context));
        return list;
    }
    if (!json.isObject())
        return json.toVariant();

    const QJsonObject object = json.toObject();
    const QString type = object.value(QStringLiteral("@type")).toString();
    const QString ownContext = object.value(QStringLiteral("@context")).toString(context);
    if (type == QLatin1String("list"))
        return QVariant::fromValue<QObject *>(ListModel::fromJson(object, parent, ownContext));
    if (const auto factory = factories().constFind(type); factory != factories().cend())
        return QVariant::fromValue<QObject *>((*factory)(object, parent, ownContext));
    if (!type.isEmpty() && type != QLatin1String("enum") && type != QLatin1String("node"))
        qFatal("model data names an unknown type \"%s\"", qPrintable(type));
    Node *node = type == QLatin1String("enum") ? new EnumNode(parent) : new Node(parent);
    node->fill(object, ownContext);
    return QVariant::fromValue<QObject *>(node);
}

void Node::fill(const QJsonObject &json, const QString &context)
{
    trContext = context;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key().startsWith(u'@'))
            continue;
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
    auto *node = new Node(parent);
    node->fill(json, json.value(QStringLiteral("@context")).toString(QStringLiteral("models")));
    return node;
}

void Node::retranslate()
{
    for (auto it = translatable.cbegin(); it != translatable.cend(); ++it)
        insert(it.key(), build(it.value(), this, trContext));
    for (const QString &key : keys()) {
        QObject *object = value(key).value<QObject *>();
        if (auto *node = qobject_cast<Node *>(object))
            node->retranslate();
        else if (auto *list = qobject_cast<ListModel *>(object))
            list->retranslate();
    }
}

Node *Node::child(const QString &key) const
{
    return qobject_cast<Node *>(value(key).value<QObject *>());
}

void EnumNode::selected(int index)
{
    emit chosen(index);
}

} // namespace models
