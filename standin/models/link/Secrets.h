#pragma once

#include <QHash>
#include <QObject>

#include <functional>

namespace models {

// Where the connection passwords go: the system keychain (through QtKeychain)
// when a keychain service answers, and in any case this process's memory.
// Nothing here writes a password to a file or to the log.
class Secrets : public QObject
{
    Q_OBJECT
public:
    explicit Secrets(QObject *parent = nullptr);

    void put(const QString &key, const QString &password);
    // Calls `done` with the password (empty when none is known), at once when it
    // is in memory, else once the keychain has answered.
    void get(const QString &key, QObject *context, std::function<void(const QString &)> done);

    // Whether the keychain is used (false when no service answers, or when the
    // environment variable VELMAR_KEYCHAIN is "off", as the tests set it).
    bool usesKeychain();

private:
    QHash<QString, QString> memory;
    int keychain = -1; // unknown, no, yes
};

} // namespace models
