#pragma once

#include <QString>

namespace settings {

class AppPath
{
public:
    // Absolute path of `name` under the application data folder; a folder name
    // keeps its trailing slash. The folder (and a named folder) is created.
    static QString root(const QString &name);
};

} // namespace settings
