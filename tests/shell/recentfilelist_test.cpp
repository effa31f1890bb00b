// The recent-file list as read back from the per-user settings, which anyone may have edited.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/recentfilelist.h"
#include "tests/scratchsettings.h"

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

private:
    QTemporaryDir m_settingsDir;
};

void CRecentFileListTest::OnlyUsableEntriesAreRead_data()
{
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QStringList>("files");

    const QString a = QStringLiteral("/games/a.kld");
    const QString b = QStringLiteral("/games/b.kld");
    QTest::newRow("as written") << QVariantList{a, b} << QStringList{a, b};
    QTest::newRow("a gap") << QVariantList{a, QString(), b} << QStringList{a, b};
    QTest::newRow("twice the same") << QVariantList{a, b, a, b} << QStringList{a, b};
    QTest::newRow("not text") << QVariantList{QByteArray("/games/c.kld"), 7.5, QStringList{a, b}, b}
                              << QStringList{b};
    QTest::newRow("a hundred thousand characters") << QVariantList{QString(100'000, 'x'), a}
                                                   << QStringList{a};
    QTest::newRow("longest path") << QVariantList{QString(4096, 'y')} << QStringList{QString(4096, 'y')};
}

void CRecentFileListTest::OnlyUsableEntriesAreRead()
{
    QFETCH(QVariantList, stored);
    QFETCH(QStringList, files);
    {
        QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Kelda"));
        settings.remove(QString());
        settings.beginGroup("Recent File List");
        for (int i = 0; i < stored.size(); ++i)
            settings.setValue(QStringLiteral("File%1").arg(i + 1), stored[i]);
    }
    QCOMPARE(CRecentFileList(4).GetFiles(), files);
}

QTEST_MAIN(CRecentFileListTest)
#include "recentfilelist_test.moc"
