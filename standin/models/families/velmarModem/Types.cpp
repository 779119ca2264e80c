#include <models/families/velmarModem/Types.h>
#include <models/families/velmarModem/FwLoader.h>
#include <models/families/velmarModem/Params.h>
#include <models/core/Node.h>

namespace models::velmarModem {

void registerTypes()
{
    Node::registerType(QStringLiteral("modemParams"), &Params::create);
    Node::registerType(QStringLiteral("modemFwLoader"), &FwLoader::create);
}

} // namespace models::velmarModem
