#pragma once

#include <QObject>
#include <QTimer>

namespace models {

// A long device operation that a page shows in a progress dialog: a download,
// a firmware load, a removal, saving changes. Every start ends exactly once,
// by `finished`, `failed` or `cancelled`, each followed by `ended`; a watchdog
// fails an operation whose steps stop coming, so a dialog without Cancel never
// stays open for good.
class Operation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    explicit Operation(QObject *parent = nullptr);

    int count() const { return total; }
    int current() const { return done; }
    bool running() const { return active; }
    QString error() const { return failure; }

    // How long the operation may go without a step before it fails; 10 s by
    // default. 0: never, for an operation whose every step ends by a time-out
    // of its own.
    void setTimeout(int milliseconds);
    int timeout() const { return limit; }

    // Calls while not running are ignored: an end comes only once per start.
    void start(int count);
    void setCount(int count);
    void advance(int steps = 1);
    void setCurrent(int current);
    void finish();
    void fail(const QString &text);
    Q_INVOKABLE void cancel();

signals:
    void started();
    void step(int current);
    void finished();
    void failed(const QString &text);
    void cancelled();
    void ended();
    void countChanged();
    void currentChanged();
    void runningChanged();
    void errorChanged();

private:
    void stop();
    void watch();

    QTimer watchdog;
    int limit = 10000;
    int total = 0;
    int done = 0;
    bool active = false;
    QString failure;
};

} // namespace models
