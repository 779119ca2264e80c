#include <models/shell/MainToolbar.h>
#include <models/core/Enums.h>

#include <iterator>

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
    qobject_cast<ToolbarImages *>(imageSet)->setCurrent(page);
    emit lastActivePageChanged();
}

void MainToolbar::update()
{
    qobject_cast<ToolbarImages *>(imageSet)->connectionChanged();
}

ToolbarImages::ToolbarImages(QObject *parent) : Node(this, parent), current(int(Enums::LastActivePage::Connect))
{
    connectionChanged();
}

void ToolbarImages::setCurrent(int page)
{
    current = page;
    connectionChanged();
}

// The current page's button is filled with the style's secondary colour, on
// which the light icons of the dark toolbar do not show: it gets the dark
// "A" icon, also under the pointer.
void ToolbarImages::connectionChanged()
{
    static const char *const names[] = {"connection", "menu", "receiverParams", "terminal",
                                        "satellites", "logfiles", "tools"};
    for (int page = 0; page < int(std::size(names)); ++page) {
        const QString name = QLatin1String(names[page]);
        const QStringList icons = page == current
            ? QStringList{QStringLiteral("qrc:/assets/%1A.svg").arg(name), QStringLiteral("qrc:/assets/%1A.svg").arg(name)}
            : QStringList{QStringLiteral("qrc:/assets/%1U.svg").arg(name), QStringLiteral("qrc:/assets/%1F.svg").arg(name)};
        if (value(name).toStringList() != icons)
            insert(name, icons);
    }
}

} // namespace models
