#include <models/families/Types.h>
#include <models/core/Action.h>
#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/families/javad/LogDownload.h>
#include <models/families/javad/RecordList.h>
#include <models/families/javad/ResetSection.h>

namespace models {

void registerModelTypes()
{
    static const bool once = [] {
        Node::registerType(QStringLiteral("param"), &Param::create);
        Node::registerType(QStringLiteral("deviceList"), &DeviceList::create);
        Node::registerType(QStringLiteral("action"), &Action::create);
        Node::registerType(QStringLiteral("javadDownload"), &javad::LogDownload::create);
        Node::registerType(QStringLiteral("javadRecords"), &javad::RecordList::create);
        Node::registerType(QStringLiteral("javadReset"), &javad::ResetSection::create);
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace models
