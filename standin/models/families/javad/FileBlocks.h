#pragma once

#include <models/engine/FileReader.h>

#include <QByteArray>
#include <QString>

namespace models::javad {

// The Javad receiver's file messages (its protocol's `fileRead`, `fileBlock`
// and `fileRefusal`, see standin/PROTOCOL.md), built and read from the
// family's protocol data, for whoever stands at the receiver's end of the
// link: the simulated receiver and the tests' receivers. The model reads a
// file through its device's FileReader.
namespace FileBlocks {

constexpr qint64 maxBlock = FileReader::maxBlock;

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
