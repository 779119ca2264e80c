#pragma once

#include <QVariant>

namespace models {

// What the device model keeps between runs (language, connections), in a file
// of its own under the application data folder: the program's settings store
// holds only the interface style.
namespace Store {
QVariant value(const QString &key, const QVariant &fallback = {});
void setValue(const QString &key, const QVariant &value);
void remove(const QString &key);
}

} // namespace models
