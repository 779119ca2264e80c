/*
 * Plays the device's side of a firmware upload: fw.begin opens it, fw.block adds to it, and fw.end
 * or fw.abort closes it. answer() is static, so progress lives in the store: a non-empty @fw.size
 * marks an open upload, and the image is gathered as hex text until fw.end decodes and checks it.
 */
#include <models/simulation/velmarModem/SimulatedModem.h>
#include <models/simulation/device/DeviceStore.h>

namespace models::velmarModem {

std::optional<QByteArray> SimulatedModem::answer(DeviceStore &store, const Protocol::Message &set)
{
    const Protocol &p = store.protocol();
    const auto refuse = [&p, &set](const QString &reason) { return p.format(Protocol::Refusal, set.key, reason); };
    if (set.key == QLatin1String("fw.begin")) {
        bool ok = false;
        const qint64 size = set.value.toLongLong(&ok);
        if (!ok || size <= 0)
            return refuse(QStringLiteral("size"));
        store.setValue(QStringLiteral("@fw.size"), set.value);
        store.setValue(QStringLiteral("@fw.image"), QString());
        store.setValue(QStringLiteral("@fw.next"), QStringLiteral("0"));
        store.setValue(QStringLiteral("@fw.asked"), QString());
        // Number of 256-byte blocks, rounded up: 256 bytes give 1, 257 give 2.
        return p.format(Protocol::Answer, set.key, QString::number((size + 255) / 256));
    }
    if (set.key == QLatin1String("fw.block")) {
        const qsizetype semicolon = set.value.indexOf(u';');
        const int number = set.value.left(semicolon).toInt();
        const QString hex = set.value.mid(semicolon + 1);
        const int next = store.value(QStringLiteral("@fw.next")).toInt();
        // Blocks are appended, so one ahead of the expected number would leave a gap; an earlier
        // number passes as a repeat.
        if (store.value(QStringLiteral("@fw.size")).isEmpty() || semicolon < 0 || number > next)
            return refuse(QStringLiteral("order"));
        // A deterministic line fault: every fifth block from the fourth comes
        // through damaged the first time.
        const QString asked = store.value(QStringLiteral("@fw.asked"));
        // The bars on both sides keep 3 from matching inside |13|.
        const QString tag = u'|' + QString::number(number) + u'|';
        if (number % 5 == 3 && !asked.contains(tag)) {
            store.setValue(QStringLiteral("@fw.asked"), asked + tag);
            return refuse(QStringLiteral("crc"));
        }
        // A repeated block is acknowledged again but not appended twice.
        if (number == next) {
            store.setValue(QStringLiteral("@fw.image"), store.value(QStringLiteral("@fw.image")) + hex);
            store.setValue(QStringLiteral("@fw.next"), QString::number(next + 1));
        }
        return p.format(Protocol::Answer, set.key, QString::number(number));
    }
    if (set.key == QLatin1String("fw.end")) {
        const QByteArray image = QByteArray::fromHex(store.value(QStringLiteral("@fw.image")).toLatin1());
        const bool whole = image.size() == store.value(QStringLiteral("@fw.size")).toLongLong();
        // Closed before the verdict, so after a failed check too the upload must start again with
        // fw.begin.
        store.setValue(QStringLiteral("@fw.size"), QString());
        if (!whole || QString::number(qChecksum(image)) != set.value)
            return refuse(QStringLiteral("checksum"));
        return p.format(Protocol::Answer, set.key, QStringLiteral("ok"));
    }
    if (set.key == QLatin1String("fw.abort")) {
        // The other keys may stay, as fw.begin resets them.
        store.setValue(QStringLiteral("@fw.size"), QString());
        return p.format(Protocol::Answer, set.key, QStringLiteral("1"));
    }
    return std::nullopt;
}

} // namespace models::velmarModem
