#include <models/families/Types.h>
#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/core/Param.h>

namespace models {

void registerModelTypes()
{
    static const bool once = [] {
        Node::registerType(QStringLiteral("param"), &Param::create);
        Node::registerType(QStringLiteral("deviceList"), &DeviceList::create);
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace models
