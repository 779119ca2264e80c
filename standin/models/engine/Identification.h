#pragma once

#include <models/engine/Lines.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace models {

class Family;

// Which family the device on a link just opened is of. Each line it sends is
// tried on the families' greetings in the order they are given (the modem's
// greeting also names its maker), and the first family whose greeting it is
// takes the link, with whatever came after that line. A device that has not
// made itself known in time is none of theirs.
class Identification : public QObject
{
    Q_OBJECT
public:
    explicit Identification(QObject *parent = nullptr);

    // `family` is the device's, and `rest` what it sent after its greeting;
    // a null family: nothing was recognised within the time.
    using Found = std::function<void(Family *family, const QByteArray &rest)>;

    // Waits `ms` milliseconds for a greeting; each family asks its question
    // first where it has one. A new start takes the place of the last.
    void start(const QList<Family *> &families, int ms, Found found);
    void stop();
    bool isRunning() const { return running; }
    // What the device sent, as it came.
    void take(const QByteArray &bytes);

private:
    void finish(Family *family, const QByteArray &rest);

    QList<QPointer<Family>> candidates;
    Lines lines;
    QTimer timer;
    Found found;
    bool running = false;
};

} // namespace models
