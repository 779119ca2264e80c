/*
 * Bytes given to take() are split into lines and tried on the candidates until one claims a
 * greeting or the single-shot timer runs out; both ways end in finish(), which reports once and
 * leaves the object idle.
 */
#include <models/engine/Identification.h>
#include <models/engine/Family.h>

namespace models {

Identification::Identification(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { finish(nullptr, {}); });
}

void Identification::start(const QList<Family *> &families, int ms, Found then)
{
    stop();
    candidates.assign(families.cbegin(), families.cend());
    found = std::move(then);
    running = true;
    timer.start(ms);
    for (Family *family : families)
        family->greet();
}

void Identification::stop()
{
    running = false;
    timer.stop();
    lines.clear();
    candidates.clear();
    found = {};
}

void Identification::take(const QByteArray &bytes)
{
    if (!running)
        return;
    lines.append(bytes);
    while (const std::optional<QString> line = lines.next()) {
        for (Family *family : std::as_const(candidates))
            if (family && family->isGreeting(*line))
                return finish(family, lines.rest());
    }
    lines.compact();
}

void Identification::finish(Family *family, const QByteArray &rest)
{
    // The callback is moved out before stop() clears it and runs last, so it may call start()
    // again without its new state being wiped.
    const Found then = std::move(found);
    stop();
    if (then)
        then(family, rest);
}

} // namespace models
