#pragma once

#include <models/core/Node.h>

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace models {
class Action;
class Family;
class Operation;
}

namespace models::velmar {

// The progress of the firmware loader's running transfer: its total and how
// much is done (in KiB), and one finished() for every transfer that started.
class Progress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
public:
    explicit Progress(Operation *operation, QObject *parent);

    int size() const;
    int step() const;

signals:
    void sizeChanged();
    void stepChanged();
    void finished();

private:
    Operation *operation;
};

// `tools.fwLoader`: installs new firmware on the receiver in three stages.
// The firmware file (`fileName`) is first copied from the operator's disk or
// fetched from the firmware source into the program's own folder; then it is
// written into the folder the operator chose on the receiver's USB drive,
// under its own name only, and there only once it is whole; at last the
// receiver restarts to install it, and the model connects again once the
// receiver is back.
class ReceiverFwLoader : public Node
{
    Q_OBJECT
public:
    ReceiverFwLoader(const QJsonObject &json, QObject *parent, const QString &context, Family *family = nullptr);
    ~ReceiverFwLoader() override;
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    // Where the file is kept between the stages.
    QString storedPath() const;

    Q_INVOKABLE void copyFile(const QUrl &url);
    Q_INVOKABLE void downloadFile();
    Q_INVOKABLE void uploadFile(const QUrl &folder);
    Q_INVOKABLE void resetReceiver();
    Q_INVOKABLE void progressCancel();

signals:
    void error(const QString &text);
    void resetReceiverOccured();

private:
    // A transfer from `source` into `target`, in steps on the event loop.
    bool begin(std::unique_ptr<QIODevice> source, const QString &target);
    void transferStep();
    void ended();
    // The receiver took the command to install the firmware (data: the
    // command `install`).
    void installing();
    void refreshStages();
    void retranslateStages();
    QString baseName() const;
    Node *stage(const char *name) const;

    Family *const family;
    Action *install = nullptr; // the data's command that restarts the receiver into its new firmware
    Operation *operation;
    Progress *progressObject;
    std::unique_ptr<QIODevice> input;
    std::unique_ptr<QSaveFile> output;
    QTimer pace;
    int chunkBytes;
    int sourceBytes;
    int reconnectSeconds;
    int bluetoothReconnectSeconds;
    QString storeFolder;
};

} // namespace models::velmar
