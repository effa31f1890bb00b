// The recent-file list as read back from the per-user settings, which anyone may have edited.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/recentfilelist.h"
#include "tests/scratchsettings.h"

// Puts raw values under the list's keys in a scratch settings store, has a new CRecentFileList
// read them and compares the names it reports, as bytes, with those expected. A second test goes
// the other way, adding names through one list and reading them through another. initTestCase
// redirects the store before either test runs, and both empty it first, as they share one folder.
class CRecentFileListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        UseScratchSettings(m_settingsDir.path());
    }
    void OnlyUsableEntriesAreRead_data();
    void OnlyUsableEntriesAreRead();
    void NamesComeBackAsGiven();

private:
    QTemporaryDir m_settingsDir;
};

namespace {

// The system's names of the list's files.
QByteArrayList Names(const QList<CFileName>& files)
{
    QByteArrayList names;
    for (const CFileName& file : files)
        names.append(file.GetBytes());
    return names;
}

QSettings UserSettings()
{
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("Kelda"));
}

// The bytes ff and fe occur nowhere in valid UTF-8, so this name would not survive a round trip
// through QString.
const QByteArray NOT_TEXT = "/games/bad\xff\xfe.kld";

}  // namespace

void CRecentFileListTest::OnlyUsableEntriesAreRead_data()
{
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QByteArrayList>("files");

    const QString a = QStringLiteral("/games/a.kld");
    const QString b = QStringLiteral("/games/b.kld");
    const QByteArray na = a.toUtf8(), nb = b.toUtf8();
    QTest::newRow("as written") << QVariantList{a, b} << QByteArrayList{na, nb};
    QTest::newRow("a gap") << QVariantList{a, QString(), b} << QByteArrayList{na, nb};
    QTest::newRow("twice the same") << QVariantList{a, b, a, b} << QByteArrayList{na, nb};
    QTest::newRow("neither text nor bytes")
        << QVariantList{7.5, QStringList{a, b}, b} << QByteArrayList{nb};
    QTest::newRow("bytes of a name that is not text")
        << QVariantList{NOT_TEXT, a, QByteArray()} << QByteArrayList{NOT_TEXT, na};
    QTest::newRow("a hundred thousand characters")
        << QVariantList{QString(100'000, 'x'), a} << QByteArrayList{na};
    // With the row above this brackets the length limit: 4096 characters are kept, 100,000 are
    // dropped.
    QTest::newRow("longest path") << QVariantList{QString(4096, 'y')}
                                  << QByteArrayList{QByteArray(4096, 'y')};
}

void CRecentFileListTest::OnlyUsableEntriesAreRead()
{
    QFETCH(QVariantList, stored);
    QFETCH(QByteArrayList, files);
    {
        // The inner block destroys this object, and so flushes the values, before the list reads
        // them.
        QSettings settings = UserSettings();
        settings.remove(QString());
        settings.beginGroup("Recent File List");
        // Keys count from 1: the row "a gap" writes File1, an empty File2 and File3, and File3
        // must still be read.
        for (int i = 0; i < stored.size(); ++i)
            settings.setValue(QStringLiteral("File%1").arg(i + 1), stored[i]);
    }
    QCOMPARE(Names(CRecentFileList(4).GetFiles()), files);
}

// A name that is no text comes back with its bytes; text is stored as text, as it always was.
void CRecentFileListTest::NamesComeBackAsGiven()
{
    UserSettings().remove(QString());
    CRecentFileList list(4);
    list.Add(CFileName(QStringLiteral("/games/a.kld")));
    list.Add(CFileName(NOT_TEXT));
    // Newest first, and read while list still exists, so Add itself must have stored both names.
    QCOMPARE(Names(CRecentFileList(4).GetFiles()), (QByteArrayList{NOT_TEXT, "/games/a.kld"}));
    QCOMPARE(UserSettings().value("Recent File List/File2").typeId(), QMetaType::QString);
}

QTEST_MAIN(CRecentFileListTest)
#include "recentfilelist_test.moc"
