#include <models/families/velmarModem/Types.h>
#include <models/families/velmarModem/FwLoader.h>
#include <models/families/velmarModem/Params.h>
#include <models/families/velmarModem/SimulatedModem.h>
#include <models/core/Node.h>
#include <models/simulation/DeviceStore.h>

namespace models::velmarModem {

void registerTypes()
{
    Node::registerType(QStringLiteral("modemParams"), &Params::create);
    Node::registerType(QStringLiteral("modemReset"), &Reset::create);
    Node::registerType(QStringLiteral("modemFwLoader"), &FwLoader::create);
    DeviceStore::setBehaviour(QStringLiteral("velmarModem"), &SimulatedModem::answer);
}

} // namespace models::velmarModem
