/*
 * Simulates a receiver's recording memory without a timer: the calls that query, set, list,
 * remove, turn off or read first take the recorder's mutex and advance it to the current clock, so
 * that file changes due since the last call happen before the answer is formed. The private
 * helpers take no lock and rely on their caller holding it. A file is kept as name, size, creation
 * time and seed, and its bytes are computed from seed and offset when asked for.
 */
#include <models/simulation/javad/Recorder.h>
#include <models/core/Clock.h>

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace models::javad {

namespace {

// Guards the map of recorders; what is inside a recorder has its own mutex.
QMutex registryMutex;

QHash<QString, std::shared_ptr<Recorder>> &registry()
{
    static QHash<QString, std::shared_ptr<Recorder>> recorders;
    return recorders;
}

qint64 now() { return Clock::msecsSinceEpoch(); }

// A SplitMix64 step: it scatters the input bits over the whole word, so consecutive inputs give
// unrelated looking results. The arithmetic is unsigned because it has to wrap.
quint64 mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<bool> readFlag(const QString &text)
{
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace

std::shared_ptr<Recorder> Recorder::of(const QString &serial, const QJsonObject &deviceData, const QJsonObject &portData)
{
    QMutexLocker lock(&registryMutex);
    // A reference into the map, so filling it also stores it; the lock must last as long as the
    // reference, since another insertion can move the entries. The JSON data counts on the first
    // call for a serial number, and later calls get the existing recorder whatever they pass.
    std::shared_ptr<Recorder> &recorder = registry()[serial];
    if (!recorder)
        recorder.reset(new Recorder(deviceData.value(QStringLiteral("recorder")).toObject(), portData));
    return recorder;
}

void Recorder::forgetAll()
{
    QMutexLocker lock(&registryMutex);
    // Whoever still holds a recorder keeps it alive with its files; the next call of `of` makes a
    // new one.
    registry().clear();
}

Recorder::Recorder(const QJsonObject &data, const QJsonObject &portData)
    : memory(qint64(data.value(QStringLiteral("memory")).toDouble(512.0 * 1024 * 1024))),
      bytesPerSecond(qint64(data.value(QStringLiteral("bytesPerSecond")).toDouble(6000))),
      period(data.value(QStringLiteral("afrm")).toObject().value(QStringLiteral("period")).toInt(60)),
      count(data.value(QStringLiteral("afrm")).toObject().value(QStringLiteral("count")).toInt(0))
{
    for (const QJsonValue &v : data.value(QStringLiteral("slots")).toArray()) {
        const QJsonObject s = v.toObject();
        slotList.append({s.value(QStringLiteral("id")).toString(), s.value(QStringLiteral("record")).toBool(),
                      s.value(QStringLiteral("prefix")).toString(), s.value(QStringLiteral("period")).toDouble(1.0),
                      QString()});
    }
    for (const QJsonArray &list : {data.value(QStringLiteral("files")).toArray(),
                                   portData.value(QStringLiteral("files")).toArray()}) {
        for (const QJsonValue &v : list) {
            const QJsonObject f = v.toObject();
            const QDateTime created = QDateTime::fromString(f.value(QStringLiteral("date")).toString(), Qt::ISODate);
            // A file without a valid date counts as created now. The time goes into the seed, so
            // the bytes of such a file depend on when the recorder was made.
            const qint64 at = created.isValid() ? created.toMSecsSinceEpoch() : now();
            const QString name = f.value(QStringLiteral("name")).toString();
            files.append({name, qint64(f.value(QStringLiteral("size")).toDouble()), at, seedOf(name, at)});
        }
    }
}

// Name and creation time alone decide the bytes, which lets `content` reproduce a file without a
// recorder.
quint64 Recorder::seedOf(const QString &name, qint64 created)
{
    quint64 h = 1469598103934665603ull; // FNV-1a
    for (const char c : name.toUtf8()) {
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    return mix(h ^ quint64(created));
}

// Counter-based, so any range of a file can be made without the rest.
void Recorder::fill(quint64 seed, qint64 offset, char *out, qint64 length)
{
    qint64 i = 0;
    while (i < length) {
        const qint64 at = offset + i;
        // Each word covers eight bytes of the file. Offset 13 lies in word 1 at byte 5, so bytes 5
        // to 7 of that word come first and word 2 follows from its byte 0.
        const quint64 word = mix(seed ^ quint64(at / 8) * 0xD1B54A32D192ED03ull);
        for (int b = int(at % 8); b < 8 && i < length; ++b, ++i)
            out[i] = char(word >> (8 * b));
    }
}

QByteArray Recorder::content(const QString &name, const QDateTime &created, qint64 offset, qint64 length)
{
    QByteArray out(length, Qt::Uninitialized);
    fill(seedOf(name, created.toMSecsSinceEpoch()), offset, out.data(), length);
    return out;
}

// Does not advance the recording or check the free memory: the next call that advances counts the
// new size and may end the recording because of it.
void Recorder::addFile(const QString &name, qint64 size, const QDateTime &created)
{
    QMutexLocker lock(&mutex);
    files.append({name, size, created.toMSecsSinceEpoch(), seedOf(name, created.toMSecsSinceEpoch())});
}

qint64 Recorder::rate(const Slot &s) const
{
    // Halving the period doubles the rate: 6000 bytes per second become 12000 at a period of 0.5
    // and 3000 at 2. The lower bound keeps a zero period from the device data out of the division.
    return qint64(bytesPerSecond / std::max(0.05, s.period));
}

// The pointer leads into the list and must not be kept across an append or a removal.
Recorder::File *Recorder::file(const QString &name)
{
    for (File &f : files)
        if (f.name == name)
            return &f;
    return nullptr;
}

Recorder::Slot *Recorder::slot(const QString &id)
{
    for (Slot &s : slotList)
        if (s.id.compare(id, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// "slot.a.period" gives slot a and the member "period". Null means either a key of another shape
// or an unknown slot.
Recorder::Slot *Recorder::slotMember(const QString &key, QString *member)
{
    const QStringList parts = key.split(u'.');
    if (parts.size() != 3 || parts[0] != QLatin1String("slot"))
        return nullptr;
    *member = parts[2];
    return slot(parts[1]);
}

qint64 Recorder::used() const
{
    qint64 total = 0;
    for (const File &f : files)
        total += f.size;
    return total;
}

// Log files are named by prefix, month, day and a letter: log0312a, log0312b, ...
QString Recorder::newName(const QString &prefix, qint64 at) const
{
    const QString stem = prefix + QDateTime::fromMSecsSinceEpoch(at, QTimeZone::UTC).toString(QStringLiteral("MMdd"));
    for (int n = 0;; ++n) {
        // The letters a to z serve for n up to 25, then 26 gives z1 and 27 gives z2. The name of a
        // removed file is free again.
        const QString name = stem + (n < 26 ? QString(QChar(u'a' + n)) : QStringLiteral("z%1").arg(n - 25));
        const bool taken = std::any_of(files.cbegin(), files.cend(), [&](const File &f) { return f.name == name; });
        if (!taken)
            return name;
    }
}

void Recorder::openFiles(qint64 at)
{
    for (Slot &s : slotList) {
        if (!s.record)
            continue;
        s.current = newName(s.prefix, at);
        s.since = at;
        // Listed at once with size zero, so that the next slot with the same prefix finds the name
        // taken and gets another letter.
        files.append({s.current, 0, at, seedOf(s.current, at)});
    }
}

void Recorder::close(Slot &s, qint64 at)
{
    if (s.current.isEmpty())
        return;
    // The size follows from the elapsed time: 6000 bytes per second over 60000 ms make 360000
    // bytes. A clock that went back counts as no time.
    if (File *f = file(s.current))
        f->size = rate(s) * std::max<qint64>(0, at - s.since) / 1000;
    s.current.clear();
}

void Recorder::closeFiles(qint64 at)
{
    for (Slot &s : slotList)
        close(s, at);
}

void Recorder::start(qint64 at)
{
    recording = true;
    done = 0;
    nextRotation = at + qint64(period) * 1000;
    openFiles(at);
}

void Recorder::stop(qint64 at)
{
    closeFiles(at);
    recording = false;
}

// Brings the recording to the time `at`: closed and opened files, sizes.
void Recorder::advance(qint64 at)
{
    // Catches up on every change that is due, each at its own time rather than at `at`, so closed
    // files get a full period's size. With a period of 60 and a call 150 s after the start, files
    // close at 60 and 120 s and the open one holds 30 s; with a count of 2 the recording ends at
    // 120 s instead.
    while (recording && at >= nextRotation) {
        const qint64 rotation = nextRotation;
        closeFiles(rotation);
        // A count of zero sets no limit, and `done` then stays as it is.
        if (count > 0 && ++done >= count) {
            recording = false;
            break;
        }
        openFiles(rotation);
        nextRotation = rotation + qint64(period) * 1000;
    }
    for (Slot &s : slotList)
        if (File *f = s.current.isEmpty() ? nullptr : file(s.current))
            f->size = rate(s) * std::max<qint64>(0, at - s.since) / 1000;
    // A full memory ends the recording.
    if (recording && used() >= memory)
        stop(at);
}

std::optional<QString> Recorder::query(const QString &key)
{
    QMutexLocker lock(&mutex);
    advance(now());
    if (key == QLatin1String("afrm.mode"))
        return flag(recording);
    if (key == QLatin1String("afrm.period"))
        return QString::number(period);
    if (key == QLatin1String("afrm.count"))
        return QString::number(count);
    // The file being written still counts as remaining: a count of 3 with one file completed gives
    // 2.
    if (key == QLatin1String("afrm.countRemains"))
        return QString::number(recording && count > 0 ? std::max(0, count - done) : 0);
    // Sizes are brought up to date before the memory is checked, so the total can pass the limit;
    // the free space then reads zero.
    if (key == QLatin1String("mem.free"))
        return QString::number(std::max<qint64>(0, memory - used()));
    if (key == QLatin1String("mem.total"))
        return QString::number(memory);
    QString member;
    Slot *s = slotMember(key, &member);
    if (!s)
        return std::nullopt;
    if (member == QLatin1String("record"))
        return flag(s->record);
    if (member == QLatin1String("prefix"))
        return s->prefix;
    if (member == QLatin1String("period"))
        return QString::number(s->period, 'f', 2);
    if (member == QLatin1String("currentName"))
        return s->current;
    if (member == QLatin1String("currentSize")) {
        const File *f = s->current.isEmpty() ? nullptr : file(s->current);
        return QString::number(f ? f->size : 0);
    }
    return std::nullopt;
}

std::optional<QString> Recorder::set(const QString &key, const QString &value)
{
    QMutexLocker lock(&mutex);
    const qint64 at = now();
    // Time that has already passed is settled under the old settings before a new one is taken.
    advance(at);
    bool ok = false;
    if (key == QLatin1String("afrm.mode")) {
        const std::optional<bool> on = readFlag(value);
        if (!on)
            return QStringLiteral("bad value");
        // Asking for the state it is already in is accepted and changes nothing, so a second "1"
        // does not restart the files or the count.
        if (*on && !recording) {
            if (std::none_of(slotList.cbegin(), slotList.cend(), [](const Slot &s) { return s.record; }))
                return QStringLiteral("no slot records");
            if (used() >= memory)
                return QStringLiteral("memory full");
            start(at);
        } else if (!*on && recording) {
            stop(at);
        }
        return QString();
    }
    if (key == QLatin1String("afrm.period")) {
        const int seconds = value.toInt(&ok);
        if (!ok || seconds < 1 || seconds > 86400)
            return QStringLiteral("out of range");
        // A running recording changes files at the new period from its last change.
        if (recording)
            nextRotation += (qint64(seconds) - period) * 1000;
        // Assigned after the shift above, which needs the old value: going from 60 to 90 moves the
        // next change 30 s later.
        period = seconds;
        return QString();
    }
    if (key == QLatin1String("afrm.count")) {
        const int files = value.toInt(&ok);
        if (!ok || files < 0 || files > 9999)
            return QStringLiteral("out of range");
        // A running recording ends after the file that reaches the new count.
        count = files;
        return QString();
    }
    QString member;
    Slot *s = slotMember(key, &member);
    if (!s)
        return std::nullopt;
    // Another member name of a known slot is refused here, even one that `query` does not know.
    if (member != QLatin1String("record") && member != QLatin1String("prefix") && member != QLatin1String("period"))
        return QStringLiteral("read only");
    // The size of an open file is worked out from its start with the slot's present rate, so a new
    // period would rescale what is already written.
    if (recording)
        return QStringLiteral("recording");
    if (member == QLatin1String("record")) {
        const std::optional<bool> on = readFlag(value);
        if (!on)
            return QStringLiteral("bad value");
        s->record = *on;
    } else if (member == QLatin1String("prefix")) {
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]{1,20}$"));
        if (!valid.match(value).hasMatch())
            return QStringLiteral("bad prefix");
        s->prefix = value;
    } else {
        const double seconds = value.toDouble(&ok);
        // NaN would pass both range comparisons, hence the separate test for a finite number.
        if (!ok || !std::isfinite(seconds) || seconds < 0.05 || seconds > 3600)
            return QStringLiteral("out of range");
        s->period = seconds;
    }
    return QString();
}

std::optional<QList<QStringList>> Recorder::list(const QString &key)
{
    QMutexLocker lock(&mutex);
    advance(now());
    // A known key without entries gives an empty list, which differs from the nothing returned for
    // an unknown key.
    QList<QStringList> rows;
    if (key == QLatin1String("log.files")) {
        for (const File &f : std::as_const(files))
            rows.append({f.name, QString::number(f.size),
                         QDateTime::fromMSecsSinceEpoch(f.created, QTimeZone::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm"))});
        return rows;
    }
    if (key == QLatin1String("log.slots")) {
        for (const Slot &s : std::as_const(slotList)) {
            const File *f = s.current.isEmpty() ? nullptr : file(s.current);
            // The last column tells whether a file is open, not whether the slot is set to record.
            rows.append({s.id.toUpper(), s.current, f ? QString::number(f->size) : QString(), flag(!s.current.isEmpty())});
        }
        return rows;
    }
    return std::nullopt;
}

QString Recorder::remove(const QString &name)
{
    QMutexLocker lock(&mutex);
    advance(now());
    // Open files are looked up by name as they grow and close, so their entries must stay; closed
    // ones can go while the recording runs.
    if (std::any_of(slotList.cbegin(), slotList.cend(), [&](const Slot &s) { return s.current == name; }))
        return QStringLiteral("file in use");
    const qsizetype before = files.size();
    files.removeIf([&](const File &f) { return f.name == name; });
    return files.size() == before ? QStringLiteral("no such file") : QString();
}

// Unlike `set`, this works on a slot during a recording: its file closes at the size reached so
// far, and the other slots go on.
QString Recorder::turnOff(const QString &slotId)
{
    QMutexLocker lock(&mutex);
    const qint64 at = now();
    advance(at);
    Slot *s = slot(slotId);
    if (!s)
        return QStringLiteral("no such slot");
    close(*s, at);
    s->record = false;
    // Without this the recording would stay on with no slot left to write a file.
    if (recording && std::none_of(slotList.cbegin(), slotList.cend(), [](const Slot &x) { return x.record; }))
        stop(at);
    return QString();
}

bool Recorder::read(const QString &name, qint64 offset, qint64 length, QByteArray *out, QString *reason)
{
    QMutexLocker lock(&mutex);
    advance(now());
    const File *f = file(name);
    if (!f) {
        *reason = QStringLiteral("no such file");
        return false;
    }
    // An offset equal to the size is allowed and gives zero bytes, so reading up to the end
    // finishes without a refusal.
    if (offset < 0 || length < 0 || offset > f->size) {
        *reason = QStringLiteral("beyond the end");
        return false;
    }
    // For a file of 100 bytes, 20 bytes from offset 90 are cut to 10.
    const qint64 n = std::min(length, f->size - offset);
    out->resize(n);
    // The bytes do not depend on the size, so parts read from a growing file stay valid as it
    // grows.
    fill(f->seed, offset, out->data(), n);
    return true;
}

} // namespace models::javad
