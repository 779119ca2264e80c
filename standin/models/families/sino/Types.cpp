/*
 * Gives Node the names of the Sino model types, each with the static create() that makes its
 * object from JSON, a parent and a context.
 */
#include <models/families/sino/Types.h>
#include <models/families/sino/BasePosition.h>
#include <models/families/sino/Messages.h>
#include <models/families/sino/Ports.h>
#include <models/families/sino/Profile.h>
#include <models/core/Node.h>

namespace models::sino {

void registerTypes()
{
    Node::registerTypes({
        {"sinoMessages", &Messages::create},
        {"sinoOutputTable", &OutputTable::create},
        {"sinoPorts", &Ports::create},
        {"sinoBasePosition", &BasePosition::create},
        {"sinoProfile", &Profile::create},
    });
}

} // namespace models::sino
