#pragma once

#include <models/core/DeviceList.h>
#include <models/engine/Device.h>

#include <QPointer>
#include <QStringList>

namespace models {
class Family;
class Param;
}

namespace models::velmar {

class DeviceCommand;

// The files a receiver lists (`files.list.files`): rows `name`, `size` (bytes
// as the device sends them, shown as a size, sorted as a number) and `date`.
// A receiver lists only so many files: the count at the end of its list is
// how many it holds (`total`), which may be more than the rows.
class FileList : public DeviceList
{
    Q_OBJECT
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
public:
    FileList(const QJsonObject &json, QObject *parent, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    int total() const { return held; }
    // The names of the listed files, in the order shown.
    Q_INVOKABLE QStringList names() const;
    bool lists(const QString &name) const { return names().contains(name); }

    // Asks the device for the list again (after a change made through a command).
    void reread();

signals:
    void totalChanged();

private:
    void attach();
    void take(const QString &line);
    void setTotal(int count);

    QPointer<Family> family;
    int held = 0;
};

// `files.list.removeFile` and `files.list.removeAll`: delete files of the
// list beside them (`list`). Only a name the list shows goes to the receiver,
// so an empty or stale name deletes nothing.
// process(name) deletes one file and ends with removed() or failed().
// process(names) deletes the given files one after the other: every one that
// starts ends with exactly one finished(), after the last file, on cancel(),
// or when the connection ends. count() tells how many files it goes through,
// step() each one done.
class RemoveFiles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    RemoveFiles(const QJsonObject &json, QObject *parent, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    bool running() const { return active; }
    Q_INVOKABLE bool process(const QString &name);
    Q_INVOKABLE void process(const QStringList &names);
    Q_INVOKABLE void cancel();

signals:
    void removed(const QString &name);
    void failed(const QString &name);
    void count(int n);
    void step();
    void finished();
    void runningChanged();

private:
    FileList *list() const;
    void next();
    void end();

    DeviceCommand *command;
    QString listMember;
    QPointer<FileList> files; // the list beside it (`list`)
    QStringList queue;
    int failures = 0;
    int done = 0;
    quint64 generation = 0; // an answer of a cancelled run counts no more
    bool active = false;
};

// `files.current`: the file the receiver writes (one row: `name`,
// `createTime`, `size`), how to start its default message set (`startPeriod`)
// and to close the file, and whether closing also stops those messages
// (`closeMessages`, a parameter of the receiver).
class Recording : public FileList
{
    Q_OBJECT
    Q_PROPERTY(bool writing READ writing NOTIFY writingChanged)
    Q_PROPERTY(QString noData READ noData NOTIFY noDataChanged)
    Q_PROPERTY(QObject *startPeriod READ startPeriod CONSTANT)
    Q_PROPERTY(bool closeMessages READ closeMessages WRITE setCloseMessages NOTIFY closeMessagesChanged)
public:
    Recording(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    bool writing() const { return count() > 0; }
    QString noData() const;
    QObject *startPeriod() const { return period; }
    bool closeMessages() const;
    void setCloseMessages(bool on);

    Q_INVOKABLE void startDefaultMessages();
    Q_INVOKABLE void closeFile();

signals:
    void writingChanged();
    void noDataChanged();
    void closeMessagesChanged();

private:
    void rereadAll();
    // A command's end: `doneText` or the refusal or silence reported, and
    // every list it changes read again.
    Device::Reply ends(Family *family, const QString &doneText, const QString &refusedText, const QString &silentText);

    QObject *period;
    Param *closeParam;
    DeviceCommand *start;
    DeviceCommand *close;
    QStringList alsoReread; // keys of lists the commands change besides this one
};

} // namespace models::velmar
