#include <models/families/sino/Types.h>
#include <models/families/sino/BasePosition.h>
#include <models/families/sino/Messages.h>
#include <models/families/sino/Ports.h>
#include <models/families/sino/Profile.h>

namespace models {

void registerSinoTypes()
{
    Node::registerType(QStringLiteral("sinoMessages"), &SinoMessages::create);
    Node::registerType(QStringLiteral("sinoOutputTable"), &SinoOutputTable::create);
    Node::registerType(QStringLiteral("sinoPorts"), &SinoPorts::create);
    Node::registerType(QStringLiteral("sinoBasePosition"), &SinoBasePosition::create);
    Node::registerType(QStringLiteral("sinoProfile"), &SinoProfile::create);
}

} // namespace models
