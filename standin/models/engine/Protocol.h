#pragma once

#include <models/core/Wire.h>

#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

namespace models {

// The line protocol the simulated families speak, read from
// data/<family>/protocol.json: every message is a template with placeholders
// ({key}, {value}, {reason}, {fields}, {count}), and both ends, the family
// model and the simulated device, build and recognise lines from the same
// templates. See standin/PROTOCOL.md.
class Protocol
{
public:
    enum Kind { Query, Set, Answer, Refusal, List, Row, End, KindCount };

    struct Message
    {
        Kind kind = KindCount; // KindCount: not a line of the protocol
        QString key;
        QString value; // value, reason, fields or count, by kind
        bool isValid() const { return kind != KindCount; }
    };

    // A file the device sends in blocks beside the line protocol (data:
    // `fileRead`, `fileBlock`, `fileRefusal`; placeholders {name}, {offset},
    // {length} or {count}, {crc} and {reason}): the model asks for a part of
    // a file, and the device answers with a block's header, followed at once
    // by {count} bytes of data, or refuses.
    enum FileKind { FileRead, FileBlock, FileRefusal, FileKindCount };
    struct FileMessage
    {
        FileKind kind = FileKindCount; // FileKindCount: no file message
        QString name;
        qint64 offset = 0;
        qint64 count = 0; // the length asked for, or the bytes that follow
        quint32 crc = 0;  // the CRC-32 (IEEE) of the data
        QString reason;
        bool isValid() const { return kind != FileKindCount; }
    };

    Protocol() = default;
    explicit Protocol(const QJsonObject &json);
    static Protocol fromResource(const QString &family);

    bool isValid() const { return valid; }
    QByteArray format(Kind kind, const QString &key, const QString &value = {}) const;
    Message parse(const QString &line) const;
    bool carriesFiles() const { return !files[FileRead].isEmpty(); }
    // Empty where the protocol has no such message.
    QByteArray formatFile(const FileMessage &message) const;
    FileMessage parseFile(const QString &line) const;

    // Characters a text value may not hold: they would end or split a message.
    QString separators() const { return form.separators(); }
    // What the protocol carries, and how it joins a value of several parts.
    const Wire &wire() const { return form; }
    int timeoutMs() const { return timeout; }
    // The pause the device needs between two commands of a script.
    int commandGapMs() const { return gap; }
    QByteArray lineEnd() const { return end; }

private:
    QString templates[KindCount];
    QString prefixes[KindCount]; // the literal start of each template
    QRegularExpression patterns[KindCount];
    bool keyFirst[KindCount] = {};
    QString files[FileKindCount];
    QString filePrefixes[FileKindCount];
    QRegularExpression filePatterns[FileKindCount];
    QStringList fileFields[FileKindCount]; // the placeholders in the order they stand
    Wire form;
    QByteArray end = "\r\n";
    int timeout = 2000;
    int gap = 100;
    bool valid = false;
};

} // namespace models
