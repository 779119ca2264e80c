#pragma once

#include <models/core/Node.h>

namespace models {

// A node whose switches (every bool member) outlive the connection and the
// run: they are kept under the data's "@store" and read back when the node is
// built. Panels that open and close by the operator's hand use it, so the
// next connection shows them as they were left.
class KeptNode : public Node
{
    Q_OBJECT
public:
    KeptNode(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

protected:
    template<class Derived>
    KeptNode(Derived *derived, QObject *parent) : Node(derived, parent) {}
    // Fills the node from its data and takes back what was kept.
    void fillKept(const QJsonObject &json, const QString &context);
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    QString store;
};

} // namespace models
