#include "InterfaceFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace {

// A font of the resources, registered where it lies: the resource is stored
// uncompressed, so the font database and the glyph rasteriser read the pages
// they need from the library's image; by file name the whole file was
// unpacked onto the heap first.
int addResourceFont(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(path);
    return QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
}

} // namespace

// Every machine draws the interface with the same bundled font, whatever the
// system offers: the pages' columns are sized for its widths. Only the weights
// the pages use are registered.
void useInterfaceFont()
{
    const int regular = addResourceFont(QStringLiteral(":/assets/fonts/LiberationSans-Regular.ttf"));
    addResourceFont(QStringLiteral(":/assets/fonts/LiberationSans-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(regular);
    if (families.isEmpty()) {
        qWarning("the interface font could not be loaded; the system's font is used");
        return;
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({families.first()});
    QGuiApplication::setFont(font);
}
