#pragma once

#include <models/core/DeviceList.h>

#include <QHash>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QTimer>

#include <QTcpSocket>

namespace models {
class Family;
class ListModel;
} // namespace models

namespace models::javad {

// The source table of an NTRIP caster: the mount points and their data formats,
// asked of the caster that the NTRIP form beside it names (its host name or
// else its IP address, its port, user and password). Rows are the caster's
// `STR` records; the caster is a remote party, so its text is taken as plain
// text, its reply is capped in size and in rows, and every request ends with
// rows or with one text in `error`: a refused connection, an unknown host, a
// refused login, a reply that is no source table, or no answer in time.
//
// Data: `{"@type": "ntripSourceTable", "roles": ["mountPoint", "dataFormat"]}`;
// optional `form` (the names of the form's members: host, address, port, user,
// password, version), `version2` (the indexes of `version` that mean NTRIP 2),
// `timeoutMs`, `maxBytes` and `maxRows`.
class NtripSourceTable : public DeviceList
{
    Q_OBJECT
    Q_PROPERTY(QObject *error READ errorList CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    NtripSourceTable(const QJsonObject &json, QObject *parent, Family *family);
    ~NtripSourceTable() override;
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    // Empties the table and the errors and asks the caster again; a request
    // still running is dropped.
    Q_INVOKABLE void update();
    // Drops a running request and empties both lists.
    void reset();

    QObject *errorList() const;
    bool busy() const { return !socket.isNull(); }

signals:
    void busyChanged();
    // A request ended, with rows or with an error.
    void requestEnded();

private:
    QString formText(const QString &member) const;
    bool versionTwo() const;
    void send();
    void take(bool atEnd); // at the end: the caster has closed the connection
    void closed();
    void fail(const QString &text);
    void finish(const QByteArray &body);
    void drop();

    Family *const family;
    ListModel *errors;
    QString hostMember, addressMember, portMember, userMember, passwordMember, versionMember;
    QHash<QString, QPointer<QQmlPropertyMap>> entries; // the form's, by member
    QList<int> versionTwoIndexes;
    int timeoutMs;
    qsizetype maxBytes;
    int maxRows;

    QPointer<QTcpSocket> socket;
    QTimer deadline;
    QByteArray reply;
    QString host;
    quint16 port = 0;
};

} // namespace models::javad
