/*
 * Checks that names are resolved to absolute paths under the user's data folder, here redirected
 * to a temporary one before the first lookup. The folder part must exist afterwards, and the
 * result must not change with the application's names.
 */
#include <settings/AppPath.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class AppPathTest : public QObject
{
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", home.path().toLocal8Bit()); }

    void namesResolveUnderOneAbsoluteFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("file") << "log.txt" << false;
        QTest::newRow("folder keeps its slash") << "crash_dumps/" << true;
        QTest::newRow("nested file") << "a/b/c.ini" << false;
    }

    void namesResolveUnderOneAbsoluteFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, isFolder);
        const QString path = settings::AppPath::root(name);
        QVERIFY(QDir::isAbsolutePath(path));
        QVERIFY(path.endsWith(name));
        QVERIFY(path.startsWith(home.path()));
        QCOMPARE(path.endsWith(u'/'), isFolder);
        // For a file, the parent is checked: "a/b/c.ini" requires a/b to exist, though not the
        // file itself.
        QVERIFY(QFileInfo(isFolder ? path : QFileInfo(path).absolutePath()).isDir());
    }

    void resultDoesNotDependOnTheApplicationNames()
    {
        const QString before = settings::AppPath::root(QStringLiteral("log.txt"));
        // Qt's own application data location contains both names, so a path built from it would
        // change here.
        QCoreApplication::setOrganizationName(QStringLiteral("Other"));
        QCoreApplication::setApplicationName(QStringLiteral("Else"));
        QCOMPARE(settings::AppPath::root(QStringLiteral("log.txt")), before);
    }
};

QTEST_GUILESS_MAIN(AppPathTest)
#include "tst_apppath.moc"
