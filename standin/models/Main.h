#pragma once

#include <QObject>

namespace models {

class Node;
class MainToolbar;
class Language;

// The root of the device model, published to the interface as `mainModel`.
class Main : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *collection READ collection CONSTANT)
public:
    explicit Main(QObject *parent = nullptr);
    ~Main() override;

    QObject *collection() const;

    Q_INVOKABLE bool isConnected() const;
    Q_INVOKABLE bool win32() const;
    Q_INVOKABLE bool isSino() const;
    Q_INVOKABLE bool isJavad() const;
    Q_INVOKABLE bool isVelmar() const;
    Q_INVOKABLE bool isVelmarModem() const;
    Q_INVOKABLE bool isDownloadMode() const;
    Q_INVOKABLE bool bluetooth() const;
    Q_INVOKABLE bool serialPort() const;

    Q_INVOKABLE void openNewPort();
    Q_INVOKABLE void openLastPort();
    Q_INVOKABLE void openRecentPort(int row);
    Q_INVOKABLE void closeCurrentPort();
    Q_INVOKABLE void reconnect();
    Q_INVOKABLE void reconnectEx(int seconds);
    Q_INVOKABLE void send(const QString &text);

signals:
    void connected();
    void disconnected();
    void error(const QString &text);
    void message(const QString &text);
    void responsedRawData(const QString &text);
    void appLanguageChanged();

private:
    Node *tree;
    MainToolbar *toolbar;
    Language *language;
    QString family; // "sino", "javad", "velmar", "velmarModem" while connected
};

} // namespace models
