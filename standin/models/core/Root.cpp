/*
 * Finds the nearest root model by climbing from an object through its parents, itself included.
 */
#include <models/core/Root.h>

namespace models {

Root *Root::of(const QObject *object)
{
    for (; object; object = object->parent())
        if (auto *root = qobject_cast<Root *>(const_cast<QObject *>(object)))
            return root;
    return nullptr;
}

} // namespace models
