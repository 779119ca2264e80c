/*
 * Holds one fetch function for the whole program in a function-local static, so set() works even
 * while other static objects are still being built.
 */
#include <models/families/velmar/FirmwareSource.h>

namespace models::velmar::FirmwareSource {

namespace {

Fetch &server()
{
    static Fetch registered;
    return registered;
}

} // namespace

void set(Fetch fetch) { server() = std::move(fetch); }

std::optional<QByteArray> fetch(const QString &fileName, int bytes)
{
    if (!server())
        return std::nullopt;
    return server()(fileName, bytes);
}

} // namespace models::velmar::FirmwareSource
