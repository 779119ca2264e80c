/*
 * Plays a receiver's drive: listing, removing, starting and closing recordings, and the restarts
 * that end them. SimulatedFiles turns protocol lines into calls on a FileStore, which connections
 * with the same serial number share, and formats the results as replies. No timer runs behind a
 * recording: its size, and the change to a new file when the duration is over, are worked out from
 * the clock when someone asks.
 */
#include <models/simulation/velmar/SimulatedFiles.h>
#include <models/simulation/device/DeviceStore.h>
#include <models/core/Clock.h>

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QRandomGenerator>
#include <QTimeZone>

namespace models::velmar {

namespace {

// The receiver's own keys for its drive and its restarts.
const QString filesKey = QStringLiteral("files");
const QString removeKey = QStringLiteral("files.remove");
const QString currentKey = QStringLiteral("rec.current");
const QString startKey = QStringLiteral("rec.start");
const QString closeKey = QStringLiteral("rec.close");
const QString resetKey = QStringLiteral("rcv.reset");
const QString installKey = QStringLiteral("rcv.install");

// It lists no more files than this, and says how many it holds (the data
// of a simulated device may set both: "files": {"listed": n, "starting": n}).
constexpr int defaultListed = 50;
constexpr int defaultStarting = 14;

QString dateText(const QDateTime &utc) { return utc.toString(QStringLiteral("yyyy-MM-dd hh:mm")); }

} // namespace

// The drive of one simulated receiver, shared by the connections made to it
// (the links live in the I/O thread; tests may reach the same receiver from
// the main thread through a loopback server).
class FileStore
{
public:
    struct File
    {
        QString name;
        qint64 size = 0;
        QDateTime created; // UTC
    };

    // The first caller's configuration shapes the store; later callers with the same serial get
    // the existing one and their configuration is not looked at.
    static std::shared_ptr<FileStore> of(const QString &serial, const QJsonObject &config)
    {
        const QMutexLocker lock(&registryMutex);
        std::shared_ptr<FileStore> &store = registry()[serial];
        if (!store)
            store = std::make_shared<FileStore>(serial, config.value(QStringLiteral("listed")).toInt(defaultListed),
                                                config.value(QStringLiteral("starting")).toInt(defaultStarting));
        return store;
    }

    // Only the registry lets go of the stores. A SimulatedFiles made earlier holds on to its old
    // one, while one made afterwards starts with a fresh drive.
    static void resetAll()
    {
        const QMutexLocker lock(&registryMutex);
        registry().clear();
    }

    FileStore(const QString &serial, int listed, int starting) : listCap(std::max(0, listed))
    {
        // Older recordings, a few hours apart, the same for every run.
        QRandomGenerator random(qHash(serial));
        const QDateTime now = Clock::utc();
        for (int i = 0; i < starting; ++i) {
            // The first file is 6 to 10 hours old, the second 12 to 16, and so on. The spans never
            // overlap, so appending keeps the newest first.
            const QDateTime created = now.addSecs(-3600 * (6 * (i + 1) + int(random.bounded(5))));
            files.append({QStringLiteral("VR_%1.vmr").arg(created.toString(QStringLiteral("yyyyMMdd_hhmm"))),
                          200 * 1024 + qint64(random.bounded(40 * 1024 * 1024)), created});
        }
    }

    QList<QStringList> listed()
    {
        const QMutexLocker lock(&mutex);
        QList<QStringList> rows;
        // first() must not be asked for more than there is, hence the smaller of the two numbers.
        for (const File &f : std::as_const(files).first(std::min<qsizetype>(listCap, files.size())))
            rows.append({f.name, QString::number(f.size), dateText(f.created)});
        return rows;
    }

    // Counts beyond the cap: with 60 files and a cap of 50, the list has 50 rows and its End line
    // says 60.
    int total()
    {
        const QMutexLocker lock(&mutex);
        return int(files.size());
    }

    bool remove(const QString &name)
    {
        const QMutexLocker lock(&mutex);
        // The file being written is not in this list yet, so it cannot be removed before it is
        // closed.
        return files.removeIf([&name](const File &f) { return f.name == name; }) > 0;
    }

    // The file being written now, if any; a file longer than the duration
    // (minutes, 0: no limit) is closed and the next one begun.
    std::optional<File> current(int durationMin, const QString &prefix, const QString &nameMode)
    {
        const QMutexLocker lock(&mutex);
        if (!recording)
            return std::nullopt;
        const QDateTime now = Clock::utc();
        // The change happens only on a request. With a limit of 10 minutes and the first request
        // after 35, the closed file covers all 35 and the next one starts now. Closing must come
        // first, because it reads the recording that opening replaces.
        if (durationMin > 0 && recording->created.secsTo(now) >= qint64(durationMin) * 60) {
            closeLocked(now);
            openLocked(prefix, nameMode, period, now);
        }
        File shown = *recording;
        // The stored size stays 0 while recording; the copy handed out gets the current one.
        shown.size = sizeAt(now);
        return shown;
    }

    // False when a file is being written already.
    bool open(const QString &prefix, const QString &nameMode, int periodS)
    {
        const QMutexLocker lock(&mutex);
        if (recording)
            return false;
        openLocked(prefix, nameMode, periodS, Clock::utc());
        return true;
    }

    // False when no file is being written.
    bool close()
    {
        const QMutexLocker lock(&mutex);
        if (!recording)
            return false;
        closeLocked(Clock::utc());
        return true;
    }

private:
    // Call it with registryMutex held; the table has no lock of its own.
    static QHash<QString, std::shared_ptr<FileStore>> &registry()
    {
        static QHash<QString, std::shared_ptr<FileStore>> stores;
        return stores;
    }

    // The default messages: about 3 KiB a second at a 1 s period.
    qint64 sizeAt(const QDateTime &now) const
    {
        // Three bytes a millisecond, divided by the period: a minute gives 180000 bytes at 1 s and
        // 36000 at 5 s. There must be a recording.
        return recording->created.msecsTo(now) * 3 / std::max(1, period);
    }

    // The caller holds the mutex already; locking it again here would deadlock.
    void openLocked(const QString &prefix, const QString &nameMode, int periodS, const QDateTime &now)
    {
        // With "count" and the prefix "AB" the first file is AB_0001.vmr. Four digits are the
        // least, so the name grows after 9999. Other modes use the start time.
        const QString stem = nameMode == QLatin1String("count")
                                 ? QStringLiteral("%1").arg(++counter, 4, 10, QLatin1Char('0'))
                                 : now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
        recording = File{(prefix.isEmpty() ? QString() : prefix + u'_') + stem + QStringLiteral(".vmr"), 0, now};
        period = std::max(1, periodS);
    }

    // Also runs under the caller's lock and needs a recording. The size is fixed at this moment,
    // and prepending keeps the newest first.
    void closeLocked(const QDateTime &now)
    {
        File done = *recording;
        done.size = sizeAt(now);
        files.prepend(done);
        recording.reset();
    }

    static inline QMutex registryMutex;
    // Never changes after construction, unlike the members below, which the mutex guards.
    const int listCap;
    QMutex mutex;
    QList<File> files; // newest first
    std::optional<File> recording;
    int period = 1;
    int counter = 0;
};

SimulatedFiles::SimulatedFiles(const QJsonObject &device, QObject *parent)
    : DeviceBehaviour(parent),
      files(FileStore::of(device.value(QStringLiteral("serialNumber")).toString(), device.value(QStringLiteral("files")).toObject()))
{
}

void SimulatedFiles::resetAll() { FileStore::resetAll(); }

// Settings such as the prefix and duration live in the store and are read at each request, so a
// change counts from the next file begun.
bool SimulatedFiles::take(const QString &line, DeviceStore &store)
{
    const Protocol &protocol = store.protocol();
    const Protocol::Message m = protocol.parse(line);
    const auto answer = [&](const QString &value) { return protocol.format(Protocol::Answer, m.key, value); };
    const auto refuse = [&](const QString &reason) { return protocol.format(Protocol::Refusal, m.key, reason); };
    // The count in the End line is passed in separately, because the drive may hold more files
    // than it lists.
    const auto rows = [&](const QList<QStringList> &list, int held) {
        QByteArray out;
        for (const QStringList &row : list)
            out += protocol.format(Protocol::Row, m.key, row.join(protocol.separators().left(1)));
        return out + protocol.format(Protocol::End, m.key, QString::number(held));
    };
    const int delay = store.delayMs();

    if (m.kind == Protocol::List && m.key == filesKey) {
        reply(rows(files->listed(), files->total()), delay);
        return true;
    }
    if (m.kind == Protocol::List && m.key == currentKey) {
        // Asking may itself close a file and begin the next, so the name, prefix and duration
        // settings are needed here too.
        const std::optional<FileStore::File> file = files->current(
            store.value(QStringLiteral("rec.duration")).toInt(), store.value(QStringLiteral("rec.prefix")),
            store.value(QStringLiteral("rec.fnameMode")));
        QList<QStringList> list;
        if (file)
            list.append({file->name, file->created.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), QString::number(file->size)});
        reply(rows(list, int(list.size())), delay);
        return true;
    }
    if (m.kind != Protocol::Set)
        return false;
    if (m.key == removeKey) {
        reply(files->remove(m.value) ? answer(m.value) : refuse(QStringLiteral("no such file")), delay);
        return true;
    }
    if (m.key == startKey) {
        bool ok = false;
        const int period = m.value.toInt(&ok);
        // Text that is not a whole number is refused like zero or less, before the drive is
        // touched.
        if (!ok || period <= 0)
            reply(refuse(QStringLiteral("no such period")), delay);
        else if (!files->open(store.value(QStringLiteral("rec.prefix")), store.value(QStringLiteral("rec.fnameMode")), period))
            reply(refuse(QStringLiteral("a file is being written")), delay);
        else
            reply(answer(m.value), delay);
        return true;
    }
    if (m.key == closeKey) {
        reply(files->close() ? answer(m.value) : refuse(QStringLiteral("no file is being written")), delay);
        return true;
    }
    // Both work without a recording as well: close() then returns false, which does not matter
    // here.
    if (m.key == resetKey || m.key == installKey) {
        // A restart ends the recording: the file is kept as it is.
        files->close();
        reply(answer(m.value), delay, true);
        return true;
    }
    return false;
}

} // namespace models::velmar
