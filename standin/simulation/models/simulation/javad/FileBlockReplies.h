#pragma once

#include <models/families/javad/FileBlocks.h>

// The simulated receiver's side of the file messages: what it sends back to
// a request for a part of a file.
namespace models::javad::FileBlocks {

// The header line of a block, to be followed by its data.
QByteArray blockHeader(const QString &name, qint64 offset, const QByteArray &data);
QByteArray refusal(const QString &name, const QString &reason);

} // namespace models::javad::FileBlocks
