/*
 * Asks an NTRIP caster for its source table over a TCP socket and turns the reply into rows.
 * update() reads the form and connects, send() writes the request, and take() examines the
 * collected reply afresh whenever bytes arrive. A request that runs to its end leaves through
 * finish() or fail(), which both call drop() to release the socket and then emit requestEnded();
 * reset() drops it without that signal. A null `socket` means that no request is running, and the
 * handlers test it because a call before them may have ended the request.
 */
#include <models/families/javad/NtripSourceTable.h>
#include <models/engine/Family.h>
#include <models/core/ListModel.h>
#include <models/core/Loopback.h>
#include <models/core/Node.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QQmlPropertyMap>
#include <QRegularExpression>
#include <QTcpSocket>

namespace models::javad {

namespace {

// How much may arrive without a complete status line, or without the blank line that ends the
// head, before the reply is given up.
constexpr qsizetype maxHead = 16 * 1024;
constexpr qsizetype maxField = 100;

// A text of the caster's, as it may be shown: no control characters, no line
// ends, not longer than a row can hold.
QString plain(const QByteArray &bytes)
{
    // Control characters are removed, not replaced, so a tab inside "A\tB" leaves "AB". The cut
    // comes last and so counts just the characters that are kept.
    QString text = QString::fromUtf8(bytes).trimmed();
    text.removeIf([](QChar ch) { return ch.category() == QChar::Other_Control || ch == QChar::LineSeparator
                                        || ch == QChar::ParagraphSeparator; });
    return text.left(maxField);
}

// The body of a chunked reply, once its last chunk has come.
std::optional<QByteArray> dechunk(const QByteArray &data, bool *broken)
{
    // No value with `broken` unset means that more bytes are needed; with it set, the data can
    // never become valid. Decoding starts from the first chunk on each call, so nothing has to be
    // remembered between arrivals.
    QByteArray out;
    qsizetype at = 0;
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", at);
        if (lineEnd < 0)
            return std::nullopt;
        bool ok = false;
        // The size is hexadecimal and may be followed by an extension after a semicolon: "1a;x=y"
        // gives 26.
        const qlonglong size = data.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) {
            *broken = true;
            return std::nullopt;
        }
        at = lineEnd + 2;
        if (size == 0)
            return out;
        if (data.size() < at + size + 2)
            return std::nullopt;
        out += data.mid(at, size);
        // Steps over the data and the line end behind it. In "4\r\nSTR;\r\n0\r\n" the first data
        // starts at 3, so the next size line starts at 9, and its 0 ends the body.
        at += size + 2;
    }
}

} // namespace

// Without settings in the data a request has 10 seconds, 2 MiB and 5000 rows. `family` may be
// null, so its uses are guarded.
NtripSourceTable::NtripSourceTable(const QJsonObject &json, QObject *parent, Family *family)
    : DeviceList(json, parent),
      family(family),
      errors(new ListModel({QStringLiteral("name")}, this)),
      timeoutMs(json.value(QStringLiteral("timeoutMs")).toInt(10000)),
      maxBytes(json.value(QStringLiteral("maxBytes")).toInteger(2 * 1024 * 1024)),
      maxRows(json.value(QStringLiteral("maxRows")).toInt(5000))
{
    const QJsonObject form = json.value(QStringLiteral("form")).toObject();
    hostMember = form.value(QStringLiteral("host")).toString(QStringLiteral("casterHostName"));
    addressMember = form.value(QStringLiteral("address")).toString(QStringLiteral("ipAddress"));
    portMember = form.value(QStringLiteral("port")).toString(QStringLiteral("port"));
    userMember = form.value(QStringLiteral("user")).toString(QStringLiteral("userName"));
    passwordMember = form.value(QStringLiteral("password")).toString(QStringLiteral("password"));
    versionMember = form.value(QStringLiteral("version")).toString(QStringLiteral("version"));
    // A missing `version2` means that index 1 alone selects NTRIP 2.
    for (const QJsonValue &index : json.value(QStringLiteral("version2")).toArray(QJsonArray{1}))
        versionTwoIndexes.append(index.toInt());

    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this,
            [this] { fail(tr("The caster %1 did not answer within %2 s").arg(host).arg(timeoutMs / 1000.0)); });
    // The table belongs to the connection it was asked in.
    if (family)
        connect(family, &Family::ended, this, &NtripSourceTable::reset);
    // The form's entries it reads, once the form has made them all.
    if (auto *node = qobject_cast<Node *>(parent))
        node->whenMade([this, node] {
            // A member that is absent or is no property map is stored as null; formText() then
            // gives an empty text for it.
            for (const QString &member : {hostMember, addressMember, portMember, userMember, passwordMember, versionMember})
                entries.insert(member, qobject_cast<QQmlPropertyMap *>(node->value(member).value<QObject *>()));
        });
}

NtripSourceTable::~NtripSourceTable()
{
    // A connected socket emits disconnected() while it is destroyed. As a child it is deleted
    // after this class's own members are gone, when closed() could no longer run.
    if (socket)
        socket->disconnect(this); // its child socket goes with it, telling no one
}

QObject *NtripSourceTable::create(const QJsonObject &json, QObject *parent, const QString &)
{
    return new NtripSourceTable(json, parent, Family::of(parent));
}

QObject *NtripSourceTable::errorList() const { return errors; }

// An entry of the NTRIP form this table belongs to, as text.
QString NtripSourceTable::formText(const QString &member) const
{
    const QQmlPropertyMap *entry = entries.value(member);
    return entry ? entry->value(QStringLiteral("value")).toString() : QString();
}

bool NtripSourceTable::versionTwo() const
{
    const QQmlPropertyMap *version = entries.value(versionMember);
    // A form without a version entry asks in the NTRIP 2 way.
    return !version || versionTwoIndexes.contains(version->value(QStringLiteral("index")).toInt());
}

void NtripSourceTable::reset()
{
    // Emits busyChanged() if a request was running, but not requestEnded(): a dropped request has
    // no outcome to report.
    drop();
    clear();
    errors->setRows({});
}

void NtripSourceTable::update()
{
    // Ends a running request first, so there is at most one socket and its late signals cannot
    // reach the new request.
    reset();
    host = formText(hostMember).trimmed();
    // The address is used just when the host name is empty or blank.
    if (host.isEmpty())
        host = formText(addressMember).trimmed();
    if (host.isEmpty())
        return fail(tr("No caster host name or IP address is set"));
    bool ok = false;
    const uint number = formText(portMember).trimmed().toUInt(&ok);
    // The upper bound has to be tested before the cast below: 70000 parses well, but as a quint16
    // it would wrap to 4464.
    if (!ok || number == 0 || number > 65535)
        return fail(tr("The caster port \"%1\" is not a port number").arg(plain(formText(portMember).toUtf8())));
    port = quint16(number);

    socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &NtripSourceTable::send);
    connect(socket, &QTcpSocket::readyRead, this, [this] { take(false); });
    connect(socket, &QTcpSocket::disconnected, this, &NtripSourceTable::closed);
    // A close by the caster is also how a reply can end, so it goes to closed() and not straight
    // to an error. In the default case the error text is read before fail() lets go of the socket.
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        switch (error) {
        case QAbstractSocket::RemoteHostClosedError:
            return closed();
        case QAbstractSocket::ConnectionRefusedError:
            return fail(tr("The caster %1:%2 refused the connection").arg(host).arg(port));
        case QAbstractSocket::HostNotFoundError:
            return fail(tr("The caster host %1 is not known").arg(host));
        default:
            return fail(tr("The caster %1:%2 could not be reached: %3").arg(host).arg(port).arg(socket->errorString()));
        }
    });
    // Covers the whole request, from connecting to the last byte. Arriving data does not restart
    // it, so a caster that trickles its reply is cut off as well.
    deadline.start(timeoutMs);
    socket->connectToHost(host, Loopback::reach(host, port));
    emit busyChanged();
}

void NtripSourceTable::send()
{
    const QString user = formText(userMember);
    // An IPv6 address needs brackets to set its colons apart from the port's: "::1" with port 2101
    // becomes "[::1]:2101".
    const QByteArray hostHeader = (host.contains(u':') ? u'[' + host + u']' : host).toUtf8() + ':' + QByteArray::number(port);
    const QByteArray agent = "User-Agent: NTRIP " + QCoreApplication::applicationName().toUtf8() + '/'
                             + QCoreApplication::applicationVersion().toUtf8() + "\r\n";
    QByteArray request;
    if (versionTwo())
        request = "GET / HTTP/1.1\r\nHost: " + hostHeader + "\r\nNtrip-Version: Ntrip/2.0\r\n" + agent;
    else
        request = "GET / HTTP/1.0\r\n" + agent;
    // The header is left out when no user is set; a password alone is not sent.
    if (!user.isEmpty())
        request += "Authorization: Basic " + (user + u':' + formText(passwordMember)).toUtf8().toBase64() + "\r\n";
    request += "Connection: close\r\n\r\n";
    socket->write(request);
}

void NtripSourceTable::take(bool atEnd)
{
    // After the caster has closed, this can be called once more for a request that has already
    // ended.
    if (!socket)
        return;
    reply += socket->readAll();
    if (reply.size() > maxBytes)
        return fail(tr("The caster's reply is larger than %1 KB; it was not read").arg(maxBytes / 1024));
    const qsizetype firstLine = reply.indexOf('\n');
    if (firstLine < 0) {
        // A short reply without a line end is left waiting. If the caster has closed, closed()
        // finds the socket still set and reports the failure.
        if (reply.size() > maxHead)
            fail(tr("The caster's reply is not a source table"));
        return;
    }

    // The status line tells at once whether a table is coming.
    const QByteArray status = reply.left(firstLine).trimmed();
    // Older casters answer "SOURCETABLE 200 OK" in place of an HTTP status line, so a missing
    // match is not an error yet. It also decides below whether a content type is required.
    static const QRegularExpression http(QStringLiteral("^HTTP/1\\.[01] (\\d{3})\\b"));
    const QRegularExpressionMatch match = http.match(QString::fromLatin1(status));
    if (match.hasMatch()) {
        const int code = match.captured(1).toInt();
        if (code == 401)
            return fail(tr("The caster refused the user name or password (401 Unauthorized)"));
        if (code != 200)
            return fail(tr("The caster answered \"%1\"").arg(plain(status)));
    } else if (status.startsWith("ERROR")) {
        return fail(tr("The caster answered \"%1\"").arg(plain(status)));
    } else if (!status.startsWith("SOURCETABLE 200")) {
        return fail(tr("The caster's reply is not a source table"));
    }

    // The blank line is looked for with CRLF first and then with bare LF; the body starts 4 or 2
    // bytes after the position found.
    qsizetype headEnd = reply.indexOf("\r\n\r\n");
    qsizetype bodyStart = headEnd + 4;
    if (headEnd < 0) {
        headEnd = reply.indexOf("\n\n");
        bodyStart = headEnd + 2;
    }
    if (headEnd < 0) {
        if (reply.size() > maxHead)
            fail(tr("The caster's reply is not a source table"));
        return;
    }
    // -1 stands for a reply that names no length, which is different from a named length of 0.
    qlonglong length = -1;
    bool chunked = false;
    QByteArray type;
    // The status line is skipped. Names and values are lower-cased, so the comparisons ignore the
    // caster's spelling, and trimming removes the CR that splitting at LF leaves behind.
    for (const QByteArray &line : reply.left(headEnd).split('\n').mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed().toLower();
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "transfer-encoding")
            chunked = value.contains("chunked");
        else if (name == "content-type")
            type = value;
    }
    // Gives up on the announced length before the bytes have come. Replies that announce none are
    // held by the check on the collected size above.
    if (length > maxBytes)
        return fail(tr("The caster's reply is larger than %1 KB; it was not read").arg(maxBytes / 1024));
    // Applies to HTTP replies alone; the SOURCETABLE status line has already said what follows.
    if (match.hasMatch() && !type.contains("gnss/sourcetable") && !type.contains("text/plain"))
        return fail(tr("The caster's reply is not a source table"));

    const QByteArray body = reply.mid(bodyStart);
    // Chunking takes precedence over a length, and a length over the end marker. Only a reply with
    // neither may be ended by the caster closing the connection; the other two must be complete by
    // their own count.
    if (chunked) {
        bool broken = false;
        const std::optional<QByteArray> whole = dechunk(body, &broken);
        if (broken)
            return fail(tr("The caster's reply is not a source table"));
        if (whole)
            return finish(*whole);
    } else if (length >= 0) {
        if (body.size() >= length)
            return finish(body.left(length));
    } else if (body.contains("ENDSOURCETABLE") || atEnd) {
        return finish(body);
    }
    if (atEnd)
        fail(tr("The caster's reply ended before the end of its source table"));
}

void NtripSourceTable::closed()
{
    if (!socket)
        return;
    // Takes what is still unread before judging the reply. A remote close can arrive both as an
    // error and as disconnected(); whichever comes second finds no socket.
    take(true);
    if (!socket)
        return;
    if (reply.isEmpty())
        return fail(tr("The caster %1:%2 closed the connection without an answer").arg(host).arg(port));
    fail(tr("The caster's reply is not a source table"));
}

void NtripSourceTable::finish(const QByteArray &body)
{
    QList<QVariantMap> rows;
    bool more = false;
    for (QByteArray line : body.split('\n')) {
        line = line.trimmed();
        if (!line.startsWith("STR;"))
            continue;
        // Field 1 is the mount point and field 3 the format: "STR;ABC;Town;RTCM 3;" gives ABC and
        // RTCM 3. Records with fewer than four fields are passed over.
        const QList<QByteArray> fields = line.split(';');
        const QString mountPoint = plain(fields.value(1));
        if (fields.size() < 4 || mountPoint.isEmpty())
            continue;
        // Tested when a further valid record turns up, so a table of exactly maxRows rows is not
        // reported as cut short.
        if (rows.size() == maxRows) {
            more = true;
            break;
        }
        rows.append({{QStringLiteral("mountPoint"), mountPoint}, {QStringLiteral("dataFormat"), plain(fields.value(3))}});
    }
    if (rows.isEmpty())
        return fail(tr("The caster's source table lists no mount points"));
    // The socket goes first, so busy() is already false when the rows appear.
    drop();
    setRows(rows);
    if (more)
        if (family)
            family->message(tr("The caster lists more mount points than the %1 shown").arg(maxRows));
    emit requestEnded();
}

void NtripSourceTable::fail(const QString &text)
{
    // Also serves failures before a socket exists. The text is set before requestEnded(), so a
    // listener finds it in place.
    drop();
    clear();
    errors->setRows({{{QStringLiteral("name"), text}}});
    emit requestEnded();
}

void NtripSourceTable::drop()
{
    deadline.stop();
    reply.clear();
    if (!socket)
        return;
    // The member is cleared before busyChanged(), because busy() reads it. Disconnecting precedes
    // abort(), which would otherwise emit disconnected() into closed(). Deletion is deferred since
    // this often runs inside one of the socket's own signals.
    QTcpSocket *old = socket;
    socket = nullptr;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
    emit busyChanged();
}

} // namespace models::javad
