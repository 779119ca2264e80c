/*
 * Pairs three type names with the create functions that build their objects, and hands the whole
 * table to Node in a single call.
 */
#include <models/families/velmarModem/Types.h>
#include <models/families/velmarModem/ModemFwLoader.h>
#include <models/families/velmarModem/ModemTerminal.h>
#include <models/families/velmarModem/Params.h>
#include <models/core/Node.h>

namespace models::velmarModem {

void registerTypes()
{
    Node::registerTypes({
        {"modemParams", &Params::create},
        {"modemFwLoader", &ModemFwLoader::create},
        {"modemTerminal", &ModemTerminal::create},
    });
}

} // namespace models::velmarModem
