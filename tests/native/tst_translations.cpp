// Every text the interface marks for translation, and every "tr:" text of the
// stand-in's model data, has a finished Russian entry under the same context.
#include "test_paths.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Key = QPair<QString, QString>; // context, source

// Reads a .ts file: the key of every message, in the order written, and its
// finished translation (empty when it is unfinished or missing).
QList<QPair<Key, QString>> readCatalogue(const QString &path)
{
    // The context name stands once, ahead of its messages, so it is kept across them; a message is
    // appended only at its end tag, when its source and translation have been read.
    QList<QPair<Key, QString>> messages;
    QFile file(path);
    // A file that does not open gives an empty list, the same as a catalogue without messages.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.append({{context, source}, translation});
            continue;
        }
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read before the text, because readElementText moves the reader on
            // to the end tag, which carries no attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // Any type at all, such as "unfinished" or "vanished", makes the translation count as
            // none.
            translation = type.isEmpty() ? text : QString();
        }
    }
    // Malformed XML only warns: the messages completed before the error are still returned.
    if (xml.hasError())
        qWarning() << path << xml.errorString();
    return messages;
}

// Walks the JSON depth first and adds each "tr:" string to the set without its prefix. With the
// context "models", {"a": "tr:Mode", "b": {"@context": "Port", "c": ["tr:Speed"]}} gives (models,
// Mode) and (Port, Speed).
void collectModelTexts(const QJsonValue &value, const QString &context, QSet<Key> &out)
{
    if (value.isString() && value.toString().startsWith(QLatin1String("tr:")))
        out.insert({context, value.toString().mid(3)});
    else if (value.isArray())
        for (const QJsonValue &v : value.toArray())
            collectModelTexts(v, context, out);
    else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // Looked up before the members are walked, so it holds for all of them wherever it stands
        // in the object. An object without the key, or with one that is not a string, keeps the
        // context of its parent.
        const QString own = object.value(QLatin1String("@context")).toString(context);
        for (auto it = object.begin(); it != object.end(); ++it)
            collectModelTexts(it.value(), own, out);
    }
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT
    QHash<Key, bool> russian;
    // Every finished translation of a key, with the catalogue that gives it.
    QHash<Key, QList<QPair<QString, QString>>> given;

    void requireAll(const QSet<Key> &marked)
    {
        QStringList missing;
        // A key in no catalogue reads as false here, so absent and unfinished entries are reported
        // alike.
        for (const Key &key : marked)
            if (!russian.value(key))
                missing << key.first + QStringLiteral(": \"") + key.second + u'"';
        // A set has no fixed order; sorting keeps the failure message the same from run to run.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no Russian entry for\n  ") + missing.join(QStringLiteral("\n  "))));
    }

    // The texts lupdate finds with these arguments.
    void requireAllScanned(const QStringList &arguments)
    {
        // The directory is deleted when this method returns, so the scan has to be read before
        // then.
        QTemporaryDir dir;
        const QString scanned = dir.filePath(QStringLiteral("scan.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELMAR_LUPDATE),
                      QStringList{QStringLiteral("-silent")} + arguments + QStringList{QStringLiteral("-ts"), scanned});
        // Waits up to two minutes; a tool that cannot be started fails here too.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        QSet<Key> marked;
        // Only the keys matter: a fresh scan serves as the list of what is marked, not as a source
        // of translations.
        for (const auto &[key, translation] : readCatalogue(scanned))
            marked.insert(key);
        requireAll(marked);
    }

private slots:
    // Qt Test runs this before the other tests, which only read the two hashes filled here.
    void initTestCase()
    {
        QDirIterator it(paths::sourceDir(QStringLiteral("/i18n/ru")), {QStringLiteral("*.ts")});
        while (it.hasNext()) {
            const QString path = it.next();
            for (const auto &[key, translation] : readCatalogue(path)) {
                // One finished entry is enough: once a key is true, an unfinished entry for it in
                // a later catalogue leaves it true.
                russian.insert(key, russian.value(key) || !translation.isEmpty());
                if (!translation.isEmpty())
                    given[key].append({it.fileName(), translation});
            }
        }
    }

    // The catalogues are merged into one: of two different translations of
    // one text in one context only one would ever show.
    void noTextHasTwoDifferentTranslations()
    {
        // Each key's translations are compared with its first one, which finds any difference: A,
        // A, B conflicts through B. The first exists because a key enters the hash only together
        // with a translation.
        QStringList conflicts;
        for (auto it = given.cbegin(); it != given.cend(); ++it) {
            QStringList texts;
            for (const auto &[catalogue, text] : it.value())
                texts << catalogue + QStringLiteral(": \"") + text + u'"';
            const auto differs = [&](const QPair<QString, QString> &g) { return g.second != it.value().first().second; };
            if (std::any_of(it.value().cbegin(), it.value().cend(), differs))
                conflicts << it.key().first + QStringLiteral(": \"") + it.key().second + QStringLiteral("\" in ")
                                 + texts.join(QStringLiteral(", "));
        }
        conflicts.sort();
        QVERIFY2(conflicts.isEmpty(), qPrintable(QStringLiteral("translated differently\n  ") + conflicts.join(QStringLiteral("\n  "))));
    }

    void everyInterfaceTextHasItsRussianEntry()
    {
        requireAllScanned({QStringLiteral("-extensions"), QStringLiteral("qml,js"), paths::sourceDir(QStringLiteral("/main/Qml"))});
    }

    void everyModelMessageHasItsRussianEntry()
    {
        // The include path lets lupdate see the namespaces, which name the contexts.
        requireAllScanned({QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("-I"),
                           paths::sourceDir(QStringLiteral("/standin")), QStringLiteral("-I"),
                           paths::sourceDir(QStringLiteral("/standin/simulation")),
                           paths::sourceDir(QStringLiteral("/standin/models")),
                           paths::sourceDir(QStringLiteral("/standin/simulation"))});
    }

    void everyModelTextHasItsRussianEntry()
    {
        QSet<Key> marked;
        // Both folders are searched with their subfolders and gathered into one set, so a single
        // failure lists the missing texts of both.
        for (const char *folder : {"/standin/models/data", "/standin/simulation/data"}) {
            QDirIterator it(paths::sourceDir() + QLatin1String(folder), {QStringLiteral("*.json")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
                // A file that does not parse ends the test by name, rather than passing as one
                // without texts.
                QVERIFY2(!doc.isNull(), qPrintable(file.fileName()));
                // "models" is the context of texts with no "@context" on any object around them.
                collectModelTexts(doc.object(), QStringLiteral("models"), marked);
            }
        }
        requireAll(marked);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
