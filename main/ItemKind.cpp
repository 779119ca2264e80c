#include "ItemKind.h"

#include <QMetaObject>

#include <cstring>

namespace {

// The Qt types each kind is, the most derived first: a type belongs to the
// kind of the nearest of them it derives from.
struct Named
{
    const char *type;
    ItemKind::Kind kind;
};
constexpr Named types[] = {
    {"QQuickTextInput", ItemKind::Field},
    {"QQuickText", ItemKind::Text},
    {"QQuickTextEdit", ItemKind::Text},
    {"QQuickRow", ItemKind::Row},
    {"QQuickRowLayout", ItemKind::Row},
    {"QQuickBasePositioner", ItemKind::Positioner},
    {"QQuickLoader", ItemKind::Loader},
    {"QQuickPane", ItemKind::Frame},
    {"QQuickContainer", ItemKind::Frame},
    {"QQuickAbstractButton", ItemKind::Button},
    {"QQuickControl", ItemKind::Control},
};

ItemKind::Kind kindOf(const QMetaObject *meta)
{
    for (; meta; meta = meta->superClass())
        for (const Named &named : types)
            if (std::strcmp(meta->className(), named.type) == 0)
                return named.kind;
    return ItemKind::Other;
}

} // namespace

ItemKind::ItemKind(QObject *parent)
    : QObject(parent)
{
}

ItemKind::Kind ItemKind::of(QObject *item)
{
    if (!item)
        return Other;
    const QMetaObject *meta = item->metaObject();
    auto it = known.constFind(meta);
    if (it == known.constEnd())
        it = known.insert(meta, kindOf(meta));
    return *it;
}
