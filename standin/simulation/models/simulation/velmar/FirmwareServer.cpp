/*
 * Builds a file from a header line with its name and random words seeded by that name. A length
 * shorter than the header still gives the whole header.
 */
#include <models/simulation/velmar/FirmwareServer.h>

#include <QRandomGenerator>

#include <algorithm>

namespace models::velmar::FirmwareServer {

QByteArray image(const QString &fileName, int bytes)
{
    QByteArray file = QByteArrayLiteral("VELMAR-FW ") + fileName.toUtf8() + '\n';
    QRandomGenerator random(qHash(fileName));
    file.reserve(std::max<int>(bytes, int(file.size())));
    while (file.size() < bytes) {
        const quint32 word = random.generate();
        // The last word is cut to the bytes still missing, so the length comes out exact.
        file.append(reinterpret_cast<const char *>(&word), std::min<qsizetype>(4, bytes - file.size()));
    }
    return file;
}

} // namespace models::velmar::FirmwareServer
