#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <memory>
#include <optional>

namespace models::javad {

// A simulated Javad receiver's memory: its log files and its automatic
// recording (AFRM) into them, shared by every connection to that receiver, as
// a receiver keeps its files across connections and resets. Time moves the
// recording on: the file of each recording slot grows at the slot's rate, and
// at every AFRM period the files are closed and new ones opened until the
// count is used up. Safe to use from any thread.
class Recorder
{
public:
    // The receiver with this serial number, made from the family's device data
    // (`recorder` of device.json) and the simulated port's own (`files`).
    static std::shared_ptr<Recorder> of(const QString &serial, const QJsonObject &deviceData,
                                        const QJsonObject &portData);
    // Every simulated receiver forgets its recording and files (tests).
    static void forgetAll();

    // The value of a key this recorder keeps, or nothing when it is not one.
    std::optional<QString> query(const QString &key);
    // Takes a value of one of its keys: nothing when the key is not one,
    // else the refusal's reason, empty when it is taken.
    std::optional<QString> set(const QString &key, const QString &value);
    std::optional<QList<QStringList>> list(const QString &key);
    QString remove(const QString &name);     // the refusal's reason, or empty
    QString turnOff(const QString &slotId);  // the same
    // `length` bytes (fewer at the end of the file) from `offset`; false with a
    // reason when there is no such file or the offset lies beyond its end.
    bool read(const QString &name, qint64 offset, qint64 length, QByteArray *out, QString *reason);

    // A file of `size` bytes, as if recorded earlier (tests, benchmarks).
    void addFile(const QString &name, qint64 size, const QDateTime &created);
    // The bytes a file of that name and creation time holds, from `offset`.
    static QByteArray content(const QString &name, const QDateTime &created, qint64 offset, qint64 length);

private:
    struct File
    {
        QString name;
        qint64 size;
        qint64 created; // ms since the epoch, UTC
        quint64 seed;
    };
    struct Slot
    {
        QString id;
        bool record;
        QString prefix;
        double period; // seconds between records
        QString current; // the file being written, or empty
        qint64 since = 0;
    };

    explicit Recorder(const QJsonObject &deviceData, const QJsonObject &portData);
    void advance(qint64 now);
    void start(qint64 now);
    void stop(qint64 now);
    void openFiles(qint64 now);
    void closeFiles(qint64 now);
    void close(Slot &slot, qint64 now);
    qint64 rate(const Slot &slot) const;
    File *file(const QString &name);
    Slot *slot(const QString &id);
    // The slot a "slot.<id>.<member>" key names, and the member.
    Slot *slotMember(const QString &key, QString *member);
    qint64 used() const;
    QString newName(const QString &prefix, qint64 now) const;
    static quint64 seedOf(const QString &name, qint64 created);
    static void fill(quint64 seed, qint64 offset, char *out, qint64 length);

    QMutex mutex;
    QList<File> files;
    QList<Slot> slotList;
    qint64 memory;
    qint64 bytesPerSecond;
    bool recording = false;
    int period;
    int count;
    int done = 0; // files completed by the running recording
    qint64 nextRotation = 0;
};

} // namespace models::javad
