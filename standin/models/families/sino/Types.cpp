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
        {"sinoMessages", &SinoMessages::create},
        {"sinoOutputTable", &SinoOutputTable::create},
        {"sinoPorts", &SinoPorts::create},
        {"sinoBasePosition", &SinoBasePosition::create},
        {"sinoProfile", &SinoProfile::create},
    });
}

} // namespace models::sino
