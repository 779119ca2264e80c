#pragma once

#include <QByteArray>
#include <QString>

namespace models::javad {

// The Javad simulation's file messages, beside its line protocol (see
// standin/PROTOCOL.md); both ends build and read them here:
//
//   model  -> device   %FRD,{name},{offset},{length}       send these bytes of the file
//   device -> model    %FBK,{name},{offset},{count},{crc}  and right after it exactly
//                                                          {count} bytes of data
//   device -> model    %FER,{name},{reason}                the request is refused
//
// {crc} is the CRC-32 (IEEE) of the data in hexadecimal. The device answers
// the requests in the order they came. The model asks and reads here; what
// the device sends back is built by the simulation.
namespace FileBlocks {

inline const QString requestTag = QStringLiteral("%FRD,");
inline const QString blockTag = QStringLiteral("%FBK,");
inline const QString refusalTag = QStringLiteral("%FER,");

// The largest block either end accepts: a header that announces more is not
// followed, so a damaged header cannot swallow the line protocol for long.
constexpr qint64 maxBlock = 1024 * 1024;

struct Message
{
    enum Kind { None, Request, Block, Refusal };
    Kind kind = None;
    QString name;
    qint64 offset = 0;
    qint64 count = 0; // the length asked for, or the bytes that follow
    quint32 crc = 0;
    QString reason;
};

QByteArray request(const QString &name, qint64 offset, qint64 length);
Message parse(const QString &line);

quint32 crc32(const char *data, qsizetype size, quint32 crc = 0);

} // namespace FileBlocks
} // namespace models::javad
