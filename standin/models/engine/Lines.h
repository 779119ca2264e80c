#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace models {

// What a device sends, split into lines on the bytes, so data announced
// between lines passes through untouched (a UTF-8 character never holds a
// line end). The family's lines and the greeting of a link just opened are
// both read here.
class Lines
{
public:
    // The longest unfinished line kept: beyond it only its last bytes stay,
    // so a device that never ends a line cannot fill the memory.
    static constexpr qsizetype maxLine = 4096;

    void append(const QByteArray &bytes) { buffer.append(bytes); }
    bool atEnd() const { return at >= buffer.size(); }
    // The next complete line, without its line end (LF or CR LF).
    std::optional<QString> next();
    // Up to `count` bytes as they are, for data that is not lines.
    QByteArray take(qsizetype count);
    // What has not been read yet.
    QByteArray rest() const { return buffer.mid(at); }
    // Forgets what was read; with `bound`, an unfinished line keeps only its
    // last maxLine bytes.
    void compact(bool bound = true);
    void clear();

private:
    QByteArray buffer;
    qsizetype at = 0;
};

} // namespace models
