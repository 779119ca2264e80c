/*
 * Stores passwords in memory and, where available, in the system keychain. put() updates memory
 * first and then starts a keychain job; get() answers from memory and asks the keychain only for a
 * key not yet known. Keychain jobs finish later through the event loop, and a failed write leaves
 * the password in memory for this run.
 */
#include <models/link/Secrets.h>

#include <qt6keychain/keychain.h>

#include <QDebug>
#include <QPointer>

namespace models {

namespace {
const QString service = QStringLiteral("VelmarGNSS");
}

Secrets::Secrets(QObject *parent) : QObject(parent) {}

bool Secrets::usesKeychain()
{
    // Decided at the first call and kept, so a later change of the environment has no effect.
    if (keychain < 0)
        keychain = qEnvironmentVariable("VELMAR_KEYCHAIN") != QLatin1String("off") && QKeychain::isAvailable() ? 1 : 0;
    return keychain == 1;
}

void Secrets::put(const QString &key, const QString &password)
{
    // value() gives an empty string for an unknown key too. Without contains(), an empty password
    // for such a key would return here and its keychain entry would not be deleted.
    if (memory.value(key) == password && memory.contains(key))
        return;
    memory.insert(key, password);
    if (!usesKeychain())
        return;
    if (password.isEmpty()) {
        auto *job = new QKeychain::DeletePasswordJob(service, this);
        job->setKey(key);
        job->start();
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(service, this);
    job->setInsecureFallback(false); // never a plain-text file instead
    job->setKey(key);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [](QKeychain::Job *j) {
        if (j->error() != QKeychain::NoError)
            qWarning() << "the keychain did not keep a password:" << j->errorString();
    });
    job->start();
}

void Secrets::get(const QString &key, QObject *context, std::function<void(const QString &)> done)
{
    if (memory.contains(key) || !usesKeychain()) {
        const QString password = memory.value(key);
        // Queued even though the answer is known, so `done` does not run inside get(), and not at
        // all once `context` is gone.
        QMetaObject::invokeMethod(context, [done, password] { done(password); }, Qt::QueuedConnection);
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(service, this);
    job->setInsecureFallback(false);
    job->setKey(key);
    QPointer<QObject> guard(context);
    connect(job, &QKeychain::Job::finished, this, [this, key, guard, done](QKeychain::Job *j) {
        const QString password = j->error() == QKeychain::NoError
                                     ? static_cast<QKeychain::ReadPasswordJob *>(j)->textData()
                                     : QString();
        // An empty result is not remembered, so the next get() asks the keychain again.
        if (!password.isEmpty())
            memory.insert(key, password);
        if (guard)
            done(password);
    });
    job->start();
}

} // namespace models
