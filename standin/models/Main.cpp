#include "Main.h"
#include "Language.h"
#include "MainToolbar.h"
#include "Node.h"

#include <QTimer>

namespace models {

Main::Main(QObject *parent)
    : QObject(parent),
      tree(Node::fromResource(QStringLiteral(":/models/data/collection.json"), this)),
      toolbar(new MainToolbar(tree)),
      language(new Language(tree))
{
    tree->insert(QStringLiteral("mainToolbar"), QVariant::fromValue<QObject *>(toolbar));
    tree->insert(QStringLiteral("language"), QVariant::fromValue<QObject *>(language));
    tree->child(QStringLiteral("about"))->insert(QStringLiteral("date"), QStringLiteral(__DATE__));

    // Texts of the model follow the interface language.
    connect(this, &Main::appLanguageChanged, tree, &Node::retranslate);
}

Main::~Main() = default;

QObject *Main::collection() const { return tree; }

bool Main::isConnected() const { return !family.isEmpty(); }
bool Main::win32() const { return false; }
bool Main::isSino() const { return family == QLatin1String("sino"); }
bool Main::isJavad() const { return family == QLatin1String("javad"); }
bool Main::isVelmar() const { return family == QLatin1String("velmar"); }
bool Main::isVelmarModem() const { return family == QLatin1String("velmarModem"); }
bool Main::isDownloadMode() const { return false; }
bool Main::bluetooth() const { return false; }
bool Main::serialPort() const { return false; }

void Main::openNewPort() {}
void Main::openLastPort() {}
void Main::openRecentPort(int) {}

void Main::closeCurrentPort()
{
    if (family.isEmpty())
        return;
    family.clear();
    QTimer::singleShot(0, this, &Main::disconnected);
}

void Main::reconnect() {}
void Main::reconnectEx(int) {}
void Main::send(const QString &) {}

} // namespace models
