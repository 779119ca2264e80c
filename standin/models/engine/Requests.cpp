/*
 * Keeps a queue of requests for each key, stamped by a clock that starts with the object. Requests
 * leave through answered(), oldest(), expired() or takeAll(), which hand them to the caller
 * without telling anyone; only settle() runs replies, for ends put off with endLater(). A key
 * stays in the table only while its queue holds something, so a plain lookup shows whether it is
 * waiting.
 */
#include <models/engine/Requests.h>

#include <algorithm>

namespace models {

bool Request::named(const QString &value) const
{
    return (kind == Command && matchValue && this->value == value) || (!answer.isEmpty() && answer == value);
}

void Request::tell(Device::Outcome outcome, const QString &text) const
{
    // The pointer turns null when its object is destroyed, so the reply is dropped then; a request
    // given no context is not told either.
    if (reply && context)
        reply(outcome, text);
}

Requests::Requests(int timeoutMs)
    : timeoutMs(timeoutMs)
{
    clock.start();
}

void Requests::add(const QString &key, Request request)
{
    request.since = clock.elapsed();
    request.deadline = request.since + timeoutMs;
    pending[key].append(std::move(request));
}

bool Requests::writing(const QString &key) const
{
    const QList<Request> waiting = pending.value(key);
    return std::any_of(waiting.cbegin(), waiting.cend(), [](const Request &r) { return r.kind == Request::Write; });
}

bool Requests::late(const QString &key, const QString &value) const
{
    const auto it = pending.constFind(key);
    // A key with nothing waiting is not late: its line is simply unasked.
    return it != pending.cend()
        && std::none_of(it->cbegin(), it->cend(), [&value](const Request &r) { return r.takes(value); });
}

std::optional<Request> Requests::answered(const QString &key, const QString &value)
{
    const auto it = pending.constFind(key);
    if (it == pending.cend())
        return std::nullopt;
    // With commands "1" and "2" waiting, both matching by value, an answer "2" ends the second,
    // while "3" names neither and falls to the first.
    auto found = std::find_if(it->cbegin(), it->cend(), [&value](const Request &r) { return r.named(value); });
    // A block waiting for its own acknowledgement is no answer's fallback.
    if (found == it->cend())
        found = std::find_if(it->cbegin(), it->cend(), [&value](const Request &r) { return r.takes(value); });
    if (found == it->cend())
        return std::nullopt;
    return take(key, found - it->cbegin());
}

std::optional<Request> Requests::oldest(const QString &key)
{
    return take(key, 0);
}

std::optional<Request> Requests::take(const QString &key, qsizetype at)
{
    const auto it = pending.find(key);
    if (it == pending.end())
        return std::nullopt;
    Request request = it->takeAt(at);
    if (it->isEmpty())
        pending.erase(it);
    return request;
}

void Requests::extend(const QString &key)
{
    const qint64 now = clock.elapsed();
    if (const auto it = pending.find(key); it != pending.end())
        for (Request &request : *it) {
            request.since = now;
            request.deadline = now + timeoutMs;
        }
}

void Requests::postpone(qint64 ms)
{
    // Only the part of the hold-up after a request was made kept its answer
    // unread: before that there was nothing of it to read.
    const qint64 now = clock.elapsed();
    // For a hold-up of 500 ms, a request made 200 ms ago gains 200 and one made 900 ms ago gains
    // 500.
    for (QList<Request> &requests : pending)
        for (Request &request : requests)
            request.deadline += std::clamp(now - request.since, qint64(0), ms);
}

QList<std::pair<QString, Request>> Requests::expired()
{
    const qint64 now = clock.elapsed();
    QList<std::pair<QString, Request>> out;
    for (auto it = pending.begin(); it != pending.end();) {
        // Stops at the first request still in time, so none overtakes an older one of its key.
        while (!it->isEmpty() && it->constFirst().deadline <= now)
            out.append({it.key(), it->takeFirst()});
        it = it->isEmpty() ? pending.erase(it) : std::next(it);
    }
    return out;
}

QList<Request> Requests::takeAll()
{
    QList<Request> all;
    for (const QList<Request> &requests : std::exchange(pending, {}))
        all.append(requests);
    return all;
}

void Requests::endLater(const Request &request, Device::Outcome outcome, const QString &text)
{
    ending.append({request, outcome, text});
}

void Requests::settle()
{
    // The list is emptied before any reply runs, so a reply that calls endLater() adds to the next
    // round instead of changing the list being walked.
    for (const auto &[request, outcome, text] : std::exchange(ending, {}))
        request.tell(outcome, text);
}

} // namespace models
