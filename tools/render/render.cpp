// Renders the program's window (or a gallery document) to a PNG, the way an
// operator would see it: the real start-up, then an optional language, a
// simulated device and a page, then a grab of the window.
#include "MainApplication.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

QQuickWindow *mainWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w))
            return quick;
    return nullptr;
}

QObject *mainModel(QQuickWindow *window)
{
    QQmlEngine *engine = qmlEngine(window);
    return engine ? engine->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>() : nullptr;
}

// Reads a member path such as "collection.language" of the model tree.
QObject *member(QObject *object, const QString &path)
{
    for (const QString &name : path.split(u'.')) {
        if (!object)
            return nullptr;
        object = object->property(name.toUtf8().constData()).value<QObject *>();
    }
    return object;
}

// Milliseconds since the process was started, dynamic loading included.
long long processAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the line
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs = boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6;
    return static_cast<long long>(nowMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK));
}

long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("out"), QStringLiteral("PNG file to write"), QStringLiteral("file")},
        {QStringLiteral("url"), QStringLiteral("window document to load instead of the main window"), QStringLiteral("url")},
        {QStringLiteral("lang"), QStringLiteral("language index (0 English, 1 Russian)"), QStringLiteral("n")},
        {QStringLiteral("wait"), QStringLiteral("milliseconds to let the window settle"), QStringLiteral("ms"), QStringLiteral("1200")},
        {QStringLiteral("size"), QStringLiteral("window size"), QStringLiteral("WxH")},
        {QStringLiteral("first-frame"), QStringLiteral("print the time to the first frame and the peak memory, then quit")},
    });
    parser.parse(args);

    const QUrl url = parser.isSet(QStringLiteral("url"))
        ? QUrl::fromUserInput(parser.value(QStringLiteral("url")), QDir::currentPath())
        : QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml"));
    MainApplication app(argc, argv, url);

    QQuickWindow *window = mainWindow();
    if (!window) {
        std::fprintf(stderr, "velmar-render: the window did not load: %s\n", qPrintable(url.toString()));
        return 1;
    }

    if (parser.isSet(QStringLiteral("first-frame"))) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
            std::printf("first-frame-ms %lld\n", processAgeMs());
            std::printf("peak-memory-kib %ld\n", peakMemoryKiB());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }, Qt::SingleShotConnection);
        return app.exec();
    }

    const QString size = parser.value(QStringLiteral("size"));
    if (!size.isEmpty())
        window->resize(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1, 1).toInt());

    QObject *model = mainModel(window);
    if (parser.isSet(QStringLiteral("lang")) && model)
        QMetaObject::invokeMethod(member(model, QStringLiteral("collection.language")), "selectLanguage",
                                  Q_ARG(int, parser.value(QStringLiteral("lang")).toInt()));

    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty()) {
        std::fprintf(stderr, "velmar-render: --out FILE is required\n");
        return 2;
    }
    int result = 1;
    QTimer::singleShot(parser.value(QStringLiteral("wait")).toInt(), &app, [&] {
        const QImage image = window->grabWindow();
        QDir().mkpath(QFileInfo(out).absolutePath());
        result = image.save(out) ? 0 : 1;
        std::fprintf(stderr, "velmar-render: %s %s (%dx%d)\n", result ? "could not write" : "wrote",
                     qPrintable(out), image.width(), image.height());
        QCoreApplication::exit(result);
    });
    app.exec();
    return result;
}
