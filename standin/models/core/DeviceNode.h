#pragma once

#include <models/core/Node.h>

#include <QSet>

namespace models {

class Param;

// A section model whose settings are members of its own: a member given in
// data as a parameter with `"inline": true` shows the parameter's value in
// place (`antenna.height`, not `antenna.height.value`), and a write of the
// member is the parameter's write, checked and sent as any other. Whatever
// the device answers to the parameters directly below the node (inline or
// not) comes out as the node's `accepted`, `refused` and `silent`, so a model
// class turns them into the signals its pages listen to.
class DeviceNode : public Node
{
    Q_OBJECT
public:
    DeviceNode(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    // The parameter of a member, inline or not; null when the member is none.
    Param *param(const QString &member) const;

signals:
    // The device confirmed, refused, or did not answer a write of a member.
    void accepted(const QString &member);
    void refused(const QString &member);
    void silent(const QString &member);

protected:
    template<class Derived>
    DeviceNode(Derived *derived, const QJsonObject &json, QObject *parent, const QString &context)
        : Node(derived, parent)
    {
        build(json, context);
    }
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    void build(const QJsonObject &json, const QString &context);
    void mirror(const QString &member);

    QHash<QString, Param *> params;
    QSet<QString> inlined;
    QString writing; // the member whose write is under way
};

} // namespace models
