#include <models/families/Types.h>
#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/families/ModemTerminal.h>
#include <models/families/Scripts.h>
#include <models/terminal/Terminal.h>

namespace models {

void registerModelTypes()
{
    static const bool once = [] {
        Node::registerType(QStringLiteral("param"), &Param::create);
        Node::registerType(QStringLiteral("deviceList"), &DeviceList::create);
        Node::registerType(QStringLiteral("terminal"), &Terminal::create);
        Node::registerType(QStringLiteral("terminalConfig"), &TerminalConfig::create);
        Node::registerType(QStringLiteral("endLine"), &EndLine::create);
        Node::registerType(QStringLiteral("recent"), &Recent::create);
        Node::registerType(QStringLiteral("scripts"), &Scripts::create);
        Node::registerType(QStringLiteral("modemTerminal"), &ModemTerminal::create);
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace models
