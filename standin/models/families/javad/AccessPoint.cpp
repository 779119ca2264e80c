/*
 * Builds an access point's members from JSON into a child node and its keys into a separate
 * object, and serves both as properties of one plain object.
 */
#include <models/families/javad/AccessPoint.h>
#include <models/core/Node.h>

#include <QMetaProperty>

namespace models::javad {

AccessPoint::AccessPoint(const QJsonObject &json, QObject *parent, const QString &context)
    : QObject(parent)
{
    QJsonObject data = json;
    data.remove(QStringLiteral("@type"));
    data.insert(QStringLiteral("@context"), context);
    // The keys are taken out before the rest is built, so that their name never reaches the
    // members node.
    keyNode = Node::build(data.take(QStringLiteral("keys")), this, context).value<QObject *>();
    members = qobject_cast<Node *>(Node::build(data, this, context).value<QObject *>());
    // The data derives `modePassphrase` from the security mode; this follows it.
    const QMetaObject *meta = members->metaObject();
    // The property is looked up at run time because it comes from the data; without it nothing is
    // connected.
    const int derived = meta->indexOfProperty("modePassphrase");
    if (derived >= 0)
        connect(members, meta->property(derived).notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSignal("modePassphraseChanged()")));
}

QObject *AccessPoint::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new AccessPoint(json, parent, context);
}

QObject *AccessPoint::member(const char *name) const
{
    // A name the node does not hold gives null.
    return members->value(QLatin1String(name)).value<QObject *>();
}

bool AccessPoint::modePassphrase() const
{
    return members->value(QStringLiteral("modePassphrase")).toBool();
}

} // namespace models::javad
