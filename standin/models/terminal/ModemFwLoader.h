#pragma once

#include <QObject>

namespace models {

class Node;

// The modem's firmware loader, one object for the modem's Tools page and the
// Tools panel of terminal mode: `start(url)` uploads a file, `cancel()` gives
// up, `progress` holds the figures (`curSize`, `fileSize`, `countValids`,
// `countRepeats`, `countBlocks`), and `readyOccured()`, then `errorOccured(text)`
// or `successOccured()` tell how it goes.
//
// The block-wise transfer belongs to the modem's own protocol; until it is
// there, an upload is refused with a reason and nothing is written.
class ModemFwLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *progress READ progress CONSTANT)
public:
    explicit ModemFwLoader(QObject *parent = nullptr);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QObject *progress() const;

    Q_INVOKABLE void start(const QUrl &url);
    // Nothing runs that could be given up, so there is nothing to stop yet.
    Q_INVOKABLE void cancel() {}

signals:
    void readyOccured();
    void errorOccured(const QString &text);
    void successOccured();

private:
    void resetProgress(qint64 fileSize);

    Node *figures;
};

} // namespace models
