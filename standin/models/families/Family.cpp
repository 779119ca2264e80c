#include <models/families/Family.h>
#include <models/families/Device.h>
#include <models/Main.h>
#include <models/core/Node.h>
#include <models/core/Param.h>

#include <QFile>
#include <QJsonDocument>
#include <QTimer>

namespace models {

namespace {
constexpr qsizetype maxLine = 4096;
} // namespace

namespace {
QJsonObject treeOf(const QString &name)
{
    QFile file(QStringLiteral(":/models/data/%1/tree.json").arg(name));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}
} // namespace

Family::Family(const QString &name, Main *main) : Family(name, treeOf(name), Protocol::fromResource(name), main) {}

Family::Family(const QString &name, const QJsonObject &tree, const Protocol &protocol, Main *main)
    : QObject(main), familyName(name), decoder(QStringDecoder::Utf8)
{
    root = Node::fromJson(tree, this);
    client = new Device(this, protocol);
    client->bind(root);
    for (const Param *param : root->findChildren<Param *>())
        if (param->isSecret() && !param->key().isEmpty())
            secretKeys.append(param->key());
    holdTimer = new QTimer(this);
    holdTimer->setSingleShot(true);
    holdTimer->setTimerType(Qt::PreciseTimer);
    connect(holdTimer, &QTimer::timeout, this, [this] {
        const QList<QByteArray> waiting = std::exchange(held, {});
        for (const QByteArray &bytes : waiting)
            write(bytes);
    });
}

Family::~Family() = default;

Family *Family::of(const QObject *object)
{
    for (; object; object = object->parent())
        if (auto *family = qobject_cast<Family *>(const_cast<QObject *>(object)))
            return family;
    return nullptr;
}

// The root model that adopted this family.
Main *Family::owner() const { return qobject_cast<Main *>(parent()); }

void Family::error(const QString &text)
{
    if (Main *main = owner())
        emit main->error(text);
}

void Family::message(const QString &text)
{
    if (Main *main = owner())
        emit main->message(text);
}

void Family::write(const QByteArray &bytes)
{
    if (holdTimer->isActive() && live) {
        held.append(bytes);
        return;
    }
    if (Main *main = owner(); main && live)
        main->writeRaw(bytes);
}

void Family::writeThenHold(const QByteArray &bytes, int ms)
{
    Main *main = owner();
    if (!main || !live)
        return;
    main->writeRaw(bytes);
    if (ms > 0)
        holdTimer->start(ms);
}

bool Family::namesSecret(const QString &text) const
{
    return std::any_of(secretKeys.cbegin(), secretKeys.cend(),
                       [&text](const QString &key) { return text.contains(key, Qt::CaseInsensitive); });
}

void Family::begin()
{
    if (live)
        return;
    live = true;
    decoder.resetState();
    pendingLine.clear();
    client->start();
    emit started();
}

void Family::end()
{
    if (!live)
        return;
    live = false;
    holdTimer->stop();
    held.clear();
    client->stop();
    root->resetActivity();
    emit ended();
}

void Family::take(const QByteArray &bytes)
{
    if (!live)
        return;
    pendingLine += decoder.decode(bytes);
    qsizetype end;
    while ((end = pendingLine.indexOf(u'\n')) >= 0) {
        QString line = pendingLine.left(end);
        pendingLine.remove(0, end + 1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        client->take(line);
        emit lineReceived(line);
        if (!live)
            return;
    }
    if (pendingLine.size() > maxLine)
        pendingLine = pendingLine.right(maxLine);
}

} // namespace models
