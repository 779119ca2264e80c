// Runs the program's real start-up and shutdown, then does one thing a test
// asks for: log from many threads, change the language (also while closing),
// tell where the window lies, or crash.
#include "MainApplication.h"

#include <models/Main.h>

#include <QFile>
#include <QFontInfo>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

int languageChanges = 0;

// Destroyed with the main window, that is while the application is closing.
class ShutdownLanguageChange : public QObject
{
public:
    using QObject::QObject;
    ~ShutdownLanguageChange() override
    {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
};

// Every document the engine is asked for, from whichever thread asks.
class DocumentLog : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile) {
            QMutexLocker lock(&mutex);
            urls.insert(url.toString());
        }
        return url;
    }
    QStringList documents()
    {
        QMutexLocker lock(&mutex);
        QStringList sorted(urls.cbegin(), urls.cend());
        sorted.sort();
        return sorted;
    }

private:
    QMutex mutex;
    QSet<QString> urls;
};

QObject *modelOf(QQuickWindow *window)
{
    return qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>();
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const int urlAt = args.indexOf(QStringLiteral("--url"));
    const QUrl url = urlAt >= 0 ? QUrl::fromLocalFile(args.value(urlAt + 1))
                                : QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml"));
    DocumentLog documents;
    const bool logDocuments = args.contains(QStringLiteral("--documents"));
    int result;
    {
        MainApplication app(argc, argv, url, [&](QQmlEngine *engine) {
            if (logDocuments)
                engine->addUrlInterceptor(&documents);
        });
        std::printf("style %s\n", qPrintable(QQuickStyle::name()));

        QQuickWindow *window = nullptr;
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if ((window = qobject_cast<QQuickWindow *>(w)))
                break;

        if (window && args.contains(QStringLiteral("--language"))) {
            auto *model = qobject_cast<models::Main *>(modelOf(window));
            QObject::connect(model, &models::Main::appLanguageChanged, &app, [] { ++languageChanges; });
            QTimer::singleShot(0, &app, [] {
                QEvent change(QEvent::LanguageChange);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
            });
            new ShutdownLanguageChange(window);
        }
        if (window && args.contains(QStringLiteral("--threads"))) {
            QList<QThread *> threads;
            for (int t = 0; t < 8; ++t)
                threads << QThread::create([t] {
                    for (int i = 0; i < 500; ++i)
                        qInfo("thread %d line %d of a message long enough to interleave", t, i);
                });
            for (QThread *thread : threads)
                thread->start();
            for (QThread *thread : threads) {
                thread->wait();
                delete thread;
            }
        }
        // The shared libraries in the process once the window is up.
        if (window && args.contains(QStringLiteral("--libraries"))) {
            QFile maps(QStringLiteral("/proc/self/maps"));
            if (maps.open(QIODevice::ReadOnly)) {
                QSet<QByteArray> seen;
                for (const QByteArray &line : maps.readAll().split('\n')) {
                    const QByteArray file = line.mid(line.lastIndexOf(' ') + 1);
                    if (file.contains(".so") && !seen.contains(file)) {
                        seen.insert(file);
                        std::printf("library %s\n", file.constData());
                    }
                }
            }
        }
        // The document that implements the page's probe control, which names its style.
        if (window && args.contains(QStringLiteral("--control-style"))) {
            QObject *control = window->findChild<QObject *>(QStringLiteral("styleProbe"));
            QObject *background = control ? control->property("background").value<QObject *>() : nullptr;
            const QQmlContext *context = background ? qmlContext(background) : nullptr;
            std::printf("control %s\n", context ? qPrintable(context->baseUrl().toString()) : "none");
        }
        // The font a page's controls and texts are drawn with, and the
        // weights of its family.
        if (window && args.contains(QStringLiteral("--fonts"))) {
            QObject *control = window->findChild<QObject *>(QStringLiteral("styleProbe"));
            const QFont application = QGuiApplication::font();
            std::printf("font application %s\n", qPrintable(QFontInfo(application).family()));
            if (control)
                std::printf("font control %s\n", qPrintable(QFontInfo(control->property("font").value<QFont>()).family()));
            QFont bold = application;
            bold.setBold(true);
            std::printf("font bold %s %s\n", qPrintable(QFontInfo(bold).family()), qPrintable(QFontInfo(bold).styleName()));
        }
        // Where the window lies once it is shown, on the screen it is on:
        // the part of it left to windows, the window, its frame and its
        // minimum size; and the desktop entry the program names.
        if (window && args.contains(QStringLiteral("--geometry")))
            QTimer::singleShot(250, &app, [window] {
                const auto print = [](const char *name, const QRect &r) {
                    std::printf("%s %d %d %d %d\n", name, r.x(), r.y(), r.width(), r.height());
                };
                print("screen", window->screen()->availableGeometry());
                print("window", window->geometry());
                print("frame", window->frameGeometry());
                std::printf("minimum %d %d\n", window->minimumWidth(), window->minimumHeight());
                std::fflush(stdout);
            });
        if (args.contains(QStringLiteral("--desktop-file")))
            std::printf("desktop %s\n", qPrintable(QGuiApplication::desktopFileName()));
        if (window && args.contains(QStringLiteral("--crash")))
            QTimer::singleShot(0, &app, [] { std::raise(SIGSEGV); });

        QTimer::singleShot(300, &app, &QCoreApplication::quit);
        result = app.exec();
        // What the start loaded, the out-of-sight pages made meanwhile included.
        for (const QString &document : documents.documents())
            std::printf("document %s\n", qPrintable(document));
    }
    std::printf("languageChanges %d\n", languageChanges);
    return result;
}
