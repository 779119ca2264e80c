#include <models/shell/MainToolbar.h>
#include <models/core/Enums.h>

namespace models {

MainToolbar::MainToolbar(QObject *parent)
    : QObject(parent), current(int(Enums::LastActivePage::Connect)), previous(-1), imageSet(new ToolbarImages(this))
{
}

void MainToolbar::setLastActivePage(int page)
{
    if (page == current)
        return;
    previous = current;
    current = page;
    emit lastActivePageChanged();
}

void MainToolbar::update()
{
    qobject_cast<ToolbarImages *>(imageSet)->connectionChanged();
}

ToolbarImages::ToolbarImages(QObject *parent) : Node(this, parent)
{
    connectionChanged();
}

void ToolbarImages::connectionChanged()
{
    const auto pair = [](const QString &name) {
        return QStringList{QStringLiteral("qrc:/assets/%1U.svg").arg(name),
                           QStringLiteral("qrc:/assets/%1F.svg").arg(name)};
    };
    for (const char *name : {"connection", "menu", "receiverParams", "terminal", "satellites", "logfiles", "tools"})
        insert(QLatin1String(name), pair(QLatin1String(name)));
}

} // namespace models
