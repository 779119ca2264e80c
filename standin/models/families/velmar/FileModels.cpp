/*
 * Lists the files on a receiver, deletes them singly or as a batch, and starts or closes a
 * recording. FileList follows the family's lines for its total and asks for its key again on
 * reread(). RemoveFiles works on the FileList beside it and sends a batch one file at a time, each
 * answer leading to the next. Recording is itself a FileList whose first row names the file to
 * close. Changes are not written into the rows here; the lists are read again after a request.
 */
#include <models/families/velmar/FileModels.h>
#include <models/families/velmar/DeviceCommand.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>
#include <models/core/LanguageWatch.h>

#include <QJsonArray>
#include <QMetaProperty>

namespace models::velmar {

// --- FileList ---------------------------------------------------------------

FileList::FileList(const QJsonObject &json, QObject *parent, Family *family) : DeviceList(json, parent), family(family)
{
    attach();
}

QObject *FileList::create(const QJsonObject &json, QObject *parent, const QString &)
{
    return new FileList(json, parent, Family::of(parent));
}

void FileList::attach()
{
    if (!family)
        return;
    connect(family, &Family::lineReceived, this, &FileList::take);
    // The total belongs to the connection, so it falls to 0 when that ends.
    connect(family, &Family::ended, this, [this] { setTotal(0); });
}

void FileList::take(const QString &line)
{
    if (!family || !family->device())
        return;
    const Protocol::Message m = family->device()->protocol().parse(line);
    if (m.kind == Protocol::End && m.key == key())
        setTotal(std::max(m.value.toInt(), count()));
}

void FileList::setTotal(int total)
{
    if (held == total)
        return;
    held = total;
    emit totalChanged();
}

QStringList FileList::names() const
{
    QStringList out;
    // The first role holds the file's name, and the names keep the order of the rows;
    // Recording::closeFile() relies on the first.
    const QString keyRole = roles().value(0);
    for (int row = 0; row < count(); ++row)
        out.append(value(row, keyRole).toString());
    return out;
}

void FileList::reread()
{
    if (family && family->device())
        family->device()->read(key());
}

// --- RemoveFiles ------------------------------------------------------------

RemoveFiles::RemoveFiles(const QJsonObject &json, QObject *parent, Family *family)
    : QObject(parent),
      command(new DeviceCommand(json.value(QStringLiteral("key")).toString(), family, this)),
      listMember(json.value(QStringLiteral("list")).toString(QStringLiteral("files")))
{
    // The list beside it, once the node above has made it.
    if (auto *node = qobject_cast<Node *>(parent))
        node->whenMade([this, node] { files = qobject_cast<FileList *>(node->value(listMember).value<QObject *>()); });
}

QObject *RemoveFiles::create(const QJsonObject &json, QObject *parent, const QString &)
{
    return new RemoveFiles(json, parent, Family::of(parent));
}

FileList *RemoveFiles::list() const { return files; }

bool RemoveFiles::process(const QString &name)
{
    // False means that nothing was sent, and neither removed() nor failed() follows. After true,
    // the outcome comes later through one of the reply's handlers.
    Family *family = command->family();
    if (!family || !family->isLive())
        return false;
    FileList *files = list();
    if (name.isEmpty()) {
        family->error(tr("No file is selected: nothing was deleted."));
        return false;
    }
    // The name must be in the list as shown now and must also fit the command's line unchanged.
    if (!files || !files->lists(name) || !command->carries(name)) {
        family->error(tr("\"%1\" is not a file of the list: nothing was deleted.").arg(name));
        return false;
    }
    // The list may be destroyed before the answer comes; the QPointer then reads as null.
    const QPointer<FileList> shown = files;
    const auto fails = [this, name] { emit failed(name); };
    return command->send(name, Device::reply(family, {.done =
                                                          [this, family, shown, name](const QString &) {
                                                              family->message(tr("%1 was deleted.").arg(name));
                                                              // The operator may have selected another file while
                                                              // waiting, and that selection must stay.
                                                              if (shown && shown->selectedName() == name)
                                                                  shown->setSelectedName(QString());
                                                              emit removed(name);
                                                          },
                                                      .refused =
                                                          [family, name, fails](const QString &reason) {
                                                              family->error(tr("The receiver did not delete %1: %2").arg(name, reason));
                                                              fails();
                                                          },
                                                      .silent = fails,
                                                      .ended = fails,
                                                      .settled =
                                                          [shown] {
                                                              if (shown)
                                                                  shown->reread();
                                                          },
                                                      .silentText = tr("The receiver did not answer the deletion of %1.").arg(name)}));
}

void RemoveFiles::process(const QStringList &names)
{
    // One batch at a time: the queue, the counters and `active` are shared by the whole run.
    if (active) {
        qWarning("RemoveAll: a removal is under way; the new one is not started");
        return;
    }
    queue.clear();
    // Empty, repeated and unsendable names are left out before the count is announced: {a, a, "",
    // b} gives a queue of 2.
    for (const QString &name : names)
        if (!name.isEmpty() && command->carries(name) && !queue.contains(name))
            queue.append(name);
    failures = 0;
    done = 0;
    // A new number for the run lets next() tell its own answers from those of an earlier one.
    ++generation;
    active = true;
    emit runningChanged();
    // The count goes out before the first step(), so a progress display knows its total from the
    // start.
    emit count(int(queue.size()));
    Family *family = command->family();
    if (!family || !family->isLive()) {
        if (family)
            family->error(tr("No receiver is connected: nothing was deleted."));
        queue.clear();
        // end() still runs, so a listener that saw runningChanged() also gets finished().
        end();
        return;
    }
    next();
}

void RemoveFiles::next()
{
    // The loop goes round only for files that need no waiting; once a command is sent, its
    // callback calls next(). `active` is tested each time because a slot on step() may call
    // cancel().
    while (active && !queue.isEmpty()) {
        const QString name = queue.takeFirst();
        FileList *files = list();
        // Gone since the names were taken: there is nothing left to delete.
        if (files && !files->lists(name)) {
            // It counts as a step, so progress still adds up, but neither as done nor as failed.
            emit step();
            continue;
        }
        const quint64 run = generation;
        // The callback keeps the run's number: if run 3 is cancelled, the generation becomes 4 and
        // a late answer holding 3 is ignored.
        const bool sent = command->send(name, [this, run](DeviceCommand::Outcome outcome, const QString &) {
            if (run != generation || !active)
                return;
            // When the request was ended without an answer, the remaining files are not tried;
            // they are dropped and just the current one counts as failed.
            if (outcome == DeviceCommand::Ended) {
                ++failures;
                queue.clear();
                end();
                return;
            }
            // Refused and silent both count as failures, and the batch goes on with the next file.
            outcome == DeviceCommand::Done ? ++done : ++failures;
            emit step();
            next();
        });
        if (sent)
            return;
        // A false send() brings no callback, so the failure and its step are counted here.
        ++failures;
        emit step();
    }
    // A cancel() from a slot has already ended the run.
    if (active)
        end();
}

void RemoveFiles::cancel()
{
    if (!active)
        return;
    // A deletion already sent is not called back; the new number merely makes its answer ignored,
    // and the reread in end() shows what is left.
    ++generation;
    queue.clear();
    end();
}

void RemoveFiles::end()
{
    if (!active)
        return;
    // Cleared before the signals, so a cancel() from one of their slots returns at once.
    active = false;
    emit runningChanged();
    if (Family *family = command->family(); family && family->isLive()) {
        // Failures take precedence: with 5 deleted and 1 failed, the text tells of the 1.
        if (failures > 0)
            family->error(tr("%1 files were not deleted.").arg(failures));
        else if (done > 0)
            family->message(tr("Files deleted: %1.").arg(done));
    }
    // The list is read once for the whole batch, not after each file.
    if (FileList *files = list())
        files->reread();
    emit finished();
}

// --- Recording --------------------------------------------------------------

Recording::Recording(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : FileList(json, parent, family),
      period(Node::build(json.value(QStringLiteral("startPeriod")), this, context).value<QObject *>()),
      closeParam(qobject_cast<Param *>(Node::build(json.value(QStringLiteral("closeMessages")), this, context).value<QObject *>())),
      start(new DeviceCommand(json.value(QStringLiteral("startKey")).toString(), family, this)),
      close(new DeviceCommand(json.value(QStringLiteral("closeKey")).toString(), family, this))
{
    // Further keys to read again after a start or a close, besides this list's own.
    for (const QJsonValue &key : json.value(QStringLiteral("reread")).toArray())
        alsoReread.append(key.toString());
    // std::exchange stores the new state in `was` and returns the old one, so writingChanged()
    // goes out when writing() flips and not at each change of the count.
    connect(this, &DeviceList::countChanged, this, [this, was = false]() mutable {
        if (std::exchange(was, writing()) != writing())
            emit writingChanged();
    });
    if (closeParam) {
        // The parameter's notify signal is looked up by property name and tied to
        // closeMessagesChanged() by its text, so renaming either breaks the link without a compile
        // error.
        const QMetaProperty member = closeParam->metaObject()->property(closeParam->metaObject()->indexOfProperty("value"));
        connect(closeParam, member.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSignal("closeMessagesChanged()")));
    }
    // noData() is translated when read, so views must read it again in the new language.
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &Recording::noDataChanged);
}

QObject *Recording::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Recording(json, parent, context, Family::of(parent));
}

QString Recording::noData() const { return tr("No file is being written"); }

bool Recording::closeMessages() const
{
    return closeParam && closeParam->value(QStringLiteral("value")).toBool();
}

void Recording::setCloseMessages(bool on)
{
    // Through the parameter, as a view writes it: checked and sent.
    if (closeParam && on != closeMessages())
        closeParam->setProperty("value", on);
}

void Recording::rereadAll()
{
    reread();
    if (Family *family = start->family(); family && family->device())
        for (const QString &key : std::as_const(alsoReread))
            family->device()->read(key);
}

Device::Reply Recording::ends(Family *family, const QString &doneText, const QString &refusedText,
                              const QString &silentText)
{
    // Starting and closing differ in their texts alone; both settle with a reread of the list and
    // the further keys.
    return Device::reply(family, {.done = [family, doneText](const QString &) { family->message(doneText); },
                                  .settled = [this] { rereadAll(); },
                                  .refusedText = refusedText,
                                  .silentText = silentText});
}

void Recording::startDefaultMessages()
{
    Family *family = start->family();
    const auto *choice = qobject_cast<const QQmlPropertyMap *>(period);
    if (!family || !family->isLive() || !choice)
        return;
    const int index = choice->value(QStringLiteral("index")).toInt();
    const QVariantList values = choice->value(QStringLiteral("values")).toList();
    // value() gives an empty text for an index outside the list, where at() must not be called:
    // with two periods, index 2 gives "".
    const QString seconds = values.value(index).toString();
    const bool sent = start->send(seconds, ends(family, tr("The receiver started its default message set and a new file."),
                                                tr("The receiver did not start recording: %1"),
                                                tr("The receiver did not answer the start of recording.")));
    // No reply handler runs for a command that was not sent, so the error is told here.
    if (!sent)
        family->error(tr("The period \"%1\" cannot be sent.").arg(seconds));
}

void Recording::closeFile()
{
    Family *family = close->family();
    if (!family || !family->isLive())
        return;
    // Taken before the command goes out, because the list may have changed by the time of the
    // answer. The name serves the text alone and is not sent.
    const QString name = names().value(0);
    close->send(QStringLiteral("1"), ends(family, tr("The receiver closed %1.").arg(name), tr("The receiver did not close the file: %1"),
                                          tr("The receiver did not answer closing the file.")));
}

} // namespace models::velmar
