// The Android manifest in the resources: how the application presents itself
// and which settings its activity keeps through configuration changes.
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The reader resolves prefixes to namespaces, so attributes are looked up by this address and not
// by the text "android:".
const QString androidNs = QStringLiteral("http://schemas.android.com/apk/res/android");

// The attributes of every element, keyed "element/attribute" (android: attributes
// without their prefix); meta-data entries as "meta:NAME".
QHash<QString, QString> read(const QByteArray &text, QStringList *elements)
{
    // A later entry with the same key replaces the earlier one. Attributes of a repeated element
    // therefore survive only from its last occurrence, while the elements list keeps each
    // occurrence.
    QHash<QString, QString> values;
    QXmlStreamReader xml(text);
    // atEnd() is also true after a parse error, so malformed text ends the loop instead of
    // repeating it forever.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString element = xml.name().toString();
        *elements << element;
        const QXmlStreamAttributes attributes = xml.attributes();
        // Stored like other elements, the meta-data entries would overwrite each other under
        // "meta-data/name". Keyed by their own name, the entry named android.app.lib_name is found
        // as "meta:android.app.lib_name" with its value.
        if (element == QLatin1String("meta-data")) {
            values.insert(QStringLiteral("meta:") + attributes.value(androidNs, QStringLiteral("name")).toString(),
                          attributes.value(androidNs, QStringLiteral("value")).toString());
            continue;
        }
        // name() gives the local name without prefix, so android:label on the activity element
        // becomes "activity/label".
        for (const QXmlStreamAttribute &attribute : attributes)
            values.insert(element + u'/' + attribute.name().toString(), attribute.value().toString());
        // These two also get a bare key holding their name, in addition to "action/name" and
        // "category/name".
        if (element == QLatin1String("action") || element == QLatin1String("category"))
            values.insert(element, attributes.value(androidNs, QStringLiteral("name")).toString());
    }
    // Entries read before the error stay in the result, so a caller has to look for this key
    // before relying on the rest.
    if (xml.hasError())
        values.insert(QStringLiteral("error"), xml.errorString());
    return values;
}

} // namespace

class AndroidManifestTest : public QObject
{
    Q_OBJECT
    QByteArray text;
    // Filled once in initTestCase() and only read by the tests after it.
    QHash<QString, QString> values;
    QStringList elements;

private slots:
    void initTestCase()
    {
        QFile manifest(QStringLiteral(":/main/android/AndroidManifest.xml"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        text = manifest.readAll();
        // If this function fails, Qt Test does not run the test functions, so no row is compared
        // with a manifest that was missing or only partly read.
        values = read(text, &elements);
        QVERIFY2(!values.contains(QStringLiteral("error")), qPrintable(values.value(QStringLiteral("error"))));
    }

    // Each pair becomes a row named after its key, so a failure report names the setting that
    // differs.
    void settings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QList<QPair<const char *, const char *>> rows = {
            {"application/label", "VelmarGNSS"},
            {"activity/label", "VelmarGNSS"},
            {"meta:android.app.lib_name", "VelmarGNSS"},
            {"meta:android.app.arguments", ""},
            {"meta:android.app.extract_android_style", "minimal"},
            {"activity/screenOrientation", "portrait"},
            {"activity/launchMode", "singleTop"},
            {"activity/configChanges",
             "orientation|uiMode|screenLayout|screenSize|smallestScreenSize|layoutDirection|locale|fontScale|keyboard|"
             "keyboardHidden|navigation|mcc|mnc|density"},
            {"activity/exported", "true"},
            {"action", "android.intent.action.MAIN"},
            {"category", "android.intent.category.LAUNCHER"},
            {"application/name", "org.qtproject.qt.android.bindings.QtApplication"},
            {"activity/name", "org.qtproject.qt.android.bindings.QtActivity"},
            {"supports-screens/smallScreens", "true"},
            {"supports-screens/normalScreens", "true"},
            {"supports-screens/largeScreens", "true"},
            {"supports-screens/anyDensity", "true"},
            {"manifest/installLocation", "auto"},
            {"manifest/versionCode", "1"},
            {"manifest/versionName", "1.0"},
            {"application/hardwareAccelerated", "true"},
            {"application/requestLegacyExternalStorage", "true"},
            {"application/allowNativeHeapPointerTagging", "false"},
            {"application/allowBackup", "true"},
            {"application/fullBackupOnly", "false"},
            {"application/icon", "@drawable/icon"},
        };
        for (const auto &[key, value] : rows)
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(value);
    }

    void settings()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // value() gives an empty string for an absent key, and "meta:android.app.arguments" is
        // expected to be empty. Without this check, a missing entry would pass that row.
        QVERIFY2(values.contains(key), qPrintable(key));
        QCOMPARE(values.value(key), value);
    }

    // The Android build inserts the permissions and features; none are listed here.
    void permissionsAreLeftToTheBuild()
    {
        // The placeholders are XML comments, which read() does not collect, so they are searched
        // for in the raw text.
        QVERIFY(text.contains("<!-- %%INSERT_PERMISSIONS -->"));
        QVERIFY(text.contains("<!-- %%INSERT_FEATURES -->"));
        QVERIFY(!elements.contains(QStringLiteral("uses-permission")));
        QVERIFY(!elements.contains(QStringLiteral("uses-feature")));
        // With a second activity, the "activity/..." keys would mix the attributes of both, and
        // the settings rows would no longer describe one element.
        QCOMPARE(elements.count(QStringLiteral("activity")), 1);
    }
};

QTEST_MAIN(AndroidManifestTest)
#include "tst_androidManifest.moc"
