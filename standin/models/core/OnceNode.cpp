/*
 * Makes a OnceNode and fills it from its JSON before returning it.
 */
#include <models/core/OnceNode.h>

namespace models {

QObject *OnceNode::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *node = new OnceNode(parent);
    node->fill(json, context);
    return node;
}

} // namespace models
