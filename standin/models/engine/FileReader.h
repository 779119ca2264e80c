#pragma once

#include <models/engine/Device.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

namespace models {

class Family;

// A file of the device's, copied in blocks beside the line protocol
// (Protocol::FileMessage). Each block asked for is a request of the family's
// device: it ends with its data, the device's refusal, the link's end, or
// silence counted from the last byte of the transfer, so a slow link with
// several large blocks in flight keeps them all. The device answers the
// blocks in the order asked.
class FileReader
{
public:
    // The largest block either end accepts: a header that announces more is
    // not followed, so a damaged header cannot swallow the line protocol for long.
    static constexpr qint64 maxBlock = 1024 * 1024;

    // What came for a block: its header's name, offset and CRC, and its data.
    struct Block
    {
        QString name;
        qint64 offset = 0;
        quint32 crc = 0;
        QByteArray data;
        // The header announced more than any block holds: no data was taken.
        bool oversized = false;
        // The data is what its header's CRC says.
        bool intact() const;
    };
    // Done with the block, Refused with the device's reason, Silent or Ended.
    using Reply = std::function<void(Device::Outcome outcome, const Block &block, const QString &reason)>;

    FileReader(Device *device, Family *family);

    // Asks for `length` bytes of `name` from `offset`; false when no device is
    // connected or the protocol carries no files.
    bool read(const QString &name, qint64 offset, qint64 length, QObject *context, Reply reply);
    // A line of the link: true where it was a block's header or a refusal.
    bool take(const QString &line);
    // Bytes of the link that are not lines: the data of the block announced.
    void takeData(const QByteArray &bytes);
    // A block's data is on its way.
    bool receiving() const { return inBlock; }
    // The connection ended: a block half received is given up.
    void stop();

    static quint32 crc32(const char *data, qsizetype size, quint32 crc = 0);

private:
    Device *device;
    Family *family;
    bool inBlock = false;
    qint64 expected = 0;
    Block arriving;
};

} // namespace models
