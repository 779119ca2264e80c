#include <models/families/Types.h>
#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/position/DistToLast.h>
#include <models/position/ScatterPlot.h>

namespace models {

void registerModelTypes()
{
    static const bool once = [] {
        Node::registerType(QStringLiteral("param"), &Param::create);
        Node::registerType(QStringLiteral("deviceList"), &DeviceList::create);
        Node::registerType(QStringLiteral("scatterPlot"), &position::ScatterPlot::create);
        Node::registerType(QStringLiteral("distToLast"), &position::DistToLast::create);
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace models
