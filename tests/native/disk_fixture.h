#pragma once
// A small disk that fills up: a tmpfs of its own, mounted in the test
// program's own mount namespace (the tests run as root in the build root), so
// nothing outside the program sees it and it goes with the program. Where no
// namespace or tmpfs can be had, the file-size limit (RLIMIT_FSIZE) stands in:
// then a file cannot grow beyond what is left, rather than the disk filling.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

namespace fixture {

// Call first in main(), before any thread starts: a mount namespace belongs to
// the threads that share it, and the I/O and writer threads must see the disk.
inline bool &ownMountNamespace()
{
    static bool own = false;
    return own;
}

inline void enterOwnMountNamespace()
{
#ifdef Q_OS_LINUX
    ownMountNamespace() = ::unshare(CLONE_NEWNS) == 0;
    signal(SIGXFSZ, SIG_IGN); // the fallback's limit fails a write instead of ending the program
#endif
}

class SmallDisk
{
public:
    explicit SmallDisk(int kib = 512)
    {
#ifdef Q_OS_LINUX
        if (ownMountNamespace()) {
            const QByteArray options = "size=" + QByteArray::number(kib) + "k";
            mounted = ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                              options.constData()) == 0;
        }
#else
        Q_UNUSED(kib);
#endif
    }
    ~SmallDisk()
    {
        release();
#ifdef Q_OS_LINUX
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
#endif
    }

    // A real file system of its own, rather than the file-size limit.
    bool isTmpfs() const { return mounted; }
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // Leaves about `bytes` free: the disk is filled by a file of its own (or,
    // without a tmpfs, no file may grow beyond `bytes`).
    bool fill(qint64 bytes)
    {
#ifdef Q_OS_LINUX
        if (!mounted) {
            if (!limited && getrlimit(RLIMIT_FSIZE, &saved) != 0)
                return false;
            rlimit limit = saved;
            limit.rlim_cur = rlim_t(bytes);
            limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
            return limited;
        }
#endif
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        // Give back what should stay free, in whole pages.
        return filler.resize(std::max<qint64>(0, filler.size() - bytes));
    }

    // The disk has room again.
    void release()
    {
#ifdef Q_OS_LINUX
        if (limited) {
            setrlimit(RLIMIT_FSIZE, &saved);
            limited = false;
        }
#endif
        QFile::remove(filePath(QStringLiteral(".filler")));
    }

    // What is in the folder, the filler aside.
    QStringList entries() const
    {
        QStringList all = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        all.removeAll(QStringLiteral(".filler"));
        return all;
    }

private:
    QTemporaryDir dir;
    bool mounted = false;
#ifdef Q_OS_LINUX
    bool limited = false;
    rlimit saved{};
#endif
};

} // namespace fixture
