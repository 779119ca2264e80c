#include <models/Main.h>
#include <models/link/Connection.h>
#include <models/link/IoWorker.h>
#include <models/core/Clock.h>
#include <models/core/Figures.h>
#include <models/shell/Language.h>
#include <models/link/Logging.h>
#include <models/shell/MainToolbar.h>
#include <models/core/Node.h>
#include <models/link/Secrets.h>
#include <models/engine/Family.h>
#include <models/engine/Identification.h>
#include <models/Types.h>

#include <QDate>
#include <QDir>
#include <QLocale>

namespace models {

namespace {
constexpr qsizetype guiPortion = 256 * 1024; // bytes decoded per pass of the event loop
// How long a device has to say what it is once its link is open.
constexpr int identifyTimeoutMs = 4000;
} // namespace

Main::Main(QObject *parent)
    : Root(parent),
      tree((registerModelTypes(), Node::fromResource(QStringLiteral(":/models/data/collection.json"), this))),
      toolbar(new MainToolbar(tree)),
      language(new Language(tree)),
      secrets(new Secrets(this)),
      worker(new IoWorker),
      identification(new Identification(this)),
      decoder(QStringDecoder::Utf8)
{
    // The tree's texts were made before the language of the last run was
    // loaded: they follow it from the start.
    tree->retranslate();
    tree->insert(QStringLiteral("mainToolbar"), QVariant::fromValue<QObject *>(toolbar));
    tree->insert(QStringLiteral("language"), QVariant::fromValue<QObject *>(language));
    showBuildDate();

    ioThread.setObjectName(QStringLiteral("velmar-io"));
    worker->moveToThread(&ioThread);
    ioThread.start();

    connection = new Connection(secrets, tree);
    tree->insert(QStringLiteral("connection"), QVariant::fromValue<QObject *>(connection));
    Node *receiver = tree->child(QStringLiteral("receiver"));
    if (!receiver) {
        receiver = new Node(tree);
        tree->insert(QStringLiteral("receiver"), QVariant::fromValue<QObject *>(receiver));
    }
    logging = new Logging(worker, receiver);
    receiver->insert(QStringLiteral("logging"), QVariant::fromValue<QObject *>(logging));
    // The family trees live for the whole run: page sets being destroyed after
    // a disconnection still call idle() on them. A greeting is tried on them in
    // this order: the modem's also names its maker.
    for (const char *name : {"velmarModem", "javad", "sino", "velmar"})
        adopt(new Family(QLatin1String(name), this));

    connect(worker, &IoWorker::opened, this, &Main::onOpened);
    connect(worker, &IoWorker::failed, this, &Main::onFailed);
    connect(worker, &IoWorker::dataPending, this, &Main::onData);
    connect(logging, &Logging::savedBeforeClose, this, [this](const QString &path) {
        emit message(tr("Logging was stopped before the connection closed; the log is saved in %1.")
                         .arg(QDir::toNativeSeparators(path)));
    });

    reopenTimer.setTimerType(Qt::PreciseTimer); // never sooner than the device was given
    connect(&reopenTimer, &QTimer::timeout, this, &Main::reopenTick);

    // Texts of the model follow the interface language.
    connect(this, &Main::appLanguageChanged, tree, &Node::retranslate);
    connect(this, &Main::appLanguageChanged, connection, &Connection::retranslate);
    connect(this, &Main::appLanguageChanged, logging, &Logging::fileSizeChanged);
    connect(this, &Main::appLanguageChanged, this, &Main::showBuildDate);
}

void Main::showBuildDate()
{
    // The compiler writes the date in English, the day padded with a blank. A
    // fixed clock shows its own date: a build of another day shows the same.
    const QDate built = Clock::fixed()
        ? Clock::utc().date()
        : QLocale::c().toDate(QStringLiteral(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    tree->child(QStringLiteral("about"))->insert(QStringLiteral("date"), figures::date(built));
}

Main::~Main()
{
    // The log is saved, the link closed, and the I/O thread ends before the
    // model goes.
    QMetaObject::invokeMethod(worker, [w = worker] { w->shutdown(); }, Qt::BlockingQueuedConnection);
    ioThread.quit();
    ioThread.wait();
    delete worker;
}

QObject *Main::collection() const { return tree; }

bool Main::isConnected() const { return state == State::Connected; }

bool Main::win32() const
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool Main::isSino() const { return family == QLatin1String("sino"); }
bool Main::isJavad() const { return family == QLatin1String("javad"); }
bool Main::isVelmar() const { return family == QLatin1String("velmar"); }
bool Main::isVelmarModem() const { return family == QLatin1String("velmarModem"); }
bool Main::isDownloadMode() const
{
    return std::any_of(families.cbegin(), families.cend(), [](const Family *f) { return f->isTransferring(); });
}
bool Main::bluetooth() const { return currentSpec.kind == ConnectionSpec::Bluetooth; }
bool Main::serialPort() const { return currentSpec.kind == ConnectionSpec::Serial; }

Family *Main::familyModel(const QString &name) const
{
    for (Family *f : families)
        if (f->name() == name)
            return f;
    return nullptr;
}

QObject *Main::familyObject(const QString &name) const { return familyModel(name); }

void Main::adopt(Family *family)
{
    family->adoptBy(this);
    if (Family *old = familyModel(family->name())) {
        old->end();
        families.removeOne(old);
        old->deleteLater();
    }
    families.append(family);
    tree->child(QStringLiteral("receiver"))->insert(family->name(), QVariant::fromValue<QObject *>(family->tree()));
    connect(this, &Main::bytesReceived, family, &Family::take);
    // A family's tree hangs below the collection but is the family's child:
    // the collection's own retranslation does not reach it.
    connect(this, &Main::appLanguageChanged, family->tree(), &Node::retranslate);
    emit familyAdopted(family);
}

void Main::endFamilies()
{
    for (Family *f : families)
        f->end();
}

void Main::writeRaw(const QByteArray &bytes)
{
    // A family asks a device what it is while the link is being identified.
    if ((state != State::Connected && state != State::Identifying) || bytes.isEmpty())
        return;
    const quint64 id = linkId;
    QMetaObject::invokeMethod(worker, [w = worker, id, bytes] { w->write(id, bytes); }, Qt::QueuedConnection);
}

bool Main::namesSecret(const QString &text) const
{
    return std::any_of(families.cbegin(), families.cend(), [&text](const Family *f) { return f->namesSecret(text); });
}

bool Main::terminalMode() const
{
    const Node *mode = tree->child(QStringLiteral("terminalMode"));
    return mode && mode->value(QStringLiteral("active")).toBool();
}

void Main::openNewPort()
{
    reopening = false;
    const ConnectionSpec spec = connection->newSpec();
    if (!spec.isValid()) {
        emit error(tr("Choose the connection parameters first."));
        return;
    }
    ++openRequest;
    open(spec);
}

void Main::openLastPort()
{
    reopening = false;
    openWithSecrets(connection->lastSpec());
}

void Main::openRecentPort(int row)
{
    reopening = false;
    openWithSecrets(connection->recentList()->spec(row));
}

void Main::openWithSecrets(ConnectionSpec spec)
{
    if (!spec.isValid())
        return;
    const quint64 request = ++openRequest;
    if (spec.kind != ConnectionSpec::Network) {
        open(spec);
        return;
    }
    // The passwords come from the keychain, which answers later.
    secrets->get(spec.networkSecretKey(), this, [this, spec, request](const QString &password) mutable {
        spec.password = password;
        const auto go = [this, request](const ConnectionSpec &ready) {
            if (request == openRequest)
                open(ready);
        };
        if (!spec.proxyEnabled) {
            go(spec);
            return;
        }
        secrets->get(spec.proxySecretKey(), this, [spec, go](const QString &proxyPassword) mutable {
            spec.proxyPassword = proxyPassword;
            go(spec);
        });
    });
}

void Main::openLink(const LinkFactory &factory, const QString &label)
{
    ConnectionSpec spec;
    spec.kind = ConnectionSpec::Custom;
    spec.customLabel = label;
    openLink(factory, spec);
}

void Main::openLink(const LinkFactory &factory, const ConnectionSpec &spec)
{
    reopening = false;
    ++openRequest;
    open(spec, factory);
}

void Main::open(const ConnectionSpec &spec, const LinkFactory &factory)
{
    reopenTimer.stop();
    if (state != State::Idle)
        drop(true);
    state = State::Opening;
    currentSpec = spec;
    currentFactory = factory;
    decoder.resetState();
    const quint64 id = ++linkId;
    QMetaObject::invokeMethod(worker, [w = worker, id, spec, factory] { w->open(id, spec, factory); },
                              Qt::QueuedConnection);
}

void Main::drop(bool announce)
{
    const bool wasConnected = state == State::Connected;
    // Closing the connection never loses a log: it is saved first.
    if (logging->active())
        logging->stopBeforeClose();
    const quint64 id = linkId;
    QMetaObject::invokeMethod(worker, [w = worker, id] { w->close(id); }, Qt::QueuedConnection);
    ++linkId; // whatever the old link still sends is not this connection's
    state = State::Idle;
    identification->stop();
    family.clear();
    endFamilies();
    connection->setCurrent({});
    if (wasConnected && announce)
        QMetaObject::invokeMethod(this, &Main::disconnected, Qt::QueuedConnection);
}

void Main::closeCurrentPort()
{
    reopenTimer.stop();
    reopening = false;
    ++openRequest;
    if (state != State::Idle)
        drop(true);
}

void Main::reconnect()
{
    reconnectEx(0);
}

void Main::reconnectEx(int seconds)
{
    const bool open = state != State::Idle;
    const ConnectionSpec spec = open ? currentSpec : connection->lastSpec();
    if (!spec.isValid())
        return;
    if (open)
        drop(true);
    // The device restarts meanwhile: the connection is made again once it can answer.
    ++openRequest;
    reopenSpec = spec;
    reopenFromLast = !open;
    reopening = false;
    // Tests shorten the device's second (VELMARGNSS_RECONNECT_SECOND_MS); the
    // pages always ask for the wait the device needs.
    static const int secondMs = [] {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("VELMARGNSS_RECONNECT_SECOND_MS", &ok);
        return ok && ms >= 0 ? ms : 1000;
    }();
    // The operator sees the wait go by rather than a connect page that seems idle.
    reopenLeft = std::max(0, seconds);
    reopenCounted = reopenLeft > 0;
    if (reopenCounted)
        emit message(tr("Reconnect in %1s ...").arg(reopenLeft));
    reopenTimer.start(reopenCounted ? secondMs : 0);
}

void Main::reopenTick()
{
    if (--reopenLeft > 0) {
        emit message(tr("Reconnect in %1s ...").arg(reopenLeft));
        return;
    }
    reopenTimer.stop();
    if (reopenCounted)
        emit message(QString());
    if (reopenFromLast)
        openWithSecrets(reopenSpec); // its passwords are not at hand yet
    else
        open(reopenSpec, currentFactory);
    reopening = true;
}

void Main::send(const QString &text)
{
    if (state != State::Connected) {
        emit error(tr("No device is connected."));
        return;
    }
    const QByteArray bytes = text.toUtf8();
    const quint64 id = linkId;
    QMetaObject::invokeMethod(worker, [w = worker, id, bytes] { w->write(id, bytes); }, Qt::QueuedConnection);
}

void Main::onOpened(quint64 id)
{
    if (id != linkId || state != State::Opening)
        return;
    if (terminalMode()) {
        becomeConnected(QString());
        return;
    }
    state = State::Identifying;
    // Each family knows its device's greeting; when none has come in time,
    // the device is none of theirs.
    identification->start(families, identifyTimeoutMs, [this, id](Family *found, const QByteArray &rest) {
        if (id != linkId || state != State::Identifying)
            return;
        if (found) {
            becomeConnected(found->name());
            // What came after the greeting in the same read is the family's
            // first data: its model has not seen it yet.
            if (!rest.isEmpty())
                found->take(rest);
            return;
        }
        reopening = false;
        const QString port = currentSpec.shortText();
        drop(false);
        emit error(tr("The device on %1 was not recognised: use Terminal Mode for this device.").arg(port));
    });
}

void Main::onFailed(quint64 id, const QString &text)
{
    if (id != linkId || state == State::Idle)
        return;
    const bool wasConnected = state == State::Connected;
    if (logging->active())
        logging->stopBeforeClose();
    ++linkId;
    state = State::Idle;
    identification->stop();
    family.clear();
    endFamilies();
    connection->setCurrent({});
    emit error(std::exchange(reopening, false) ? tr("Reconnecting failed: %1").arg(text) : text);
    if (wasConnected)
        emit disconnected();
}

void Main::onData()
{
    bool more = false;
    const QList<IoWorker::Chunk> chunks = worker->take(guiPortion, &more);
    for (const IoWorker::Chunk &chunk : chunks) {
        if (chunk.link != linkId || state == State::Idle)
            continue;
        // A file coming from the device is data for its family, not text to show.
        if (isDownloadMode()) {
            emit bytesReceived(chunk.bytes);
            continue;
        }
        const QString text = decoder.decode(chunk.bytes);
        emit bytesReceived(chunk.bytes);
        if (!text.isEmpty())
            emit responsedRawData(text);
        if (state == State::Identifying)
            identification->take(chunk.bytes);
    }
    // What is left waits for the next pass, so the interface keeps its pace.
    if (more)
        QMetaObject::invokeMethod(this, &Main::onData, Qt::QueuedConnection);
}

void Main::becomeConnected(const QString &familyName)
{
    reopening = false;
    family = familyName;
    state = State::Connected;
    connection->setCurrent(currentSpec);
    connection->remember(currentSpec);
    if (Family *f = familyModel(familyName))
        f->begin();
    emit connected();
}

} // namespace models
