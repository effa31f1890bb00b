// The per-user settings store: a missing file or a regular one, also behind a link, is read and
// written; a pipe, a link to one, a folder or a file of more than a mebibyte in its place is
// neither read nor written, the program starts with the defaults and says why once on standard
// error, and what is there stays as it was.

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/commandids.h"
#include "shell/usersettings.h"
#include "shelltest.h"

namespace {

// What stands in the store's place, or at the end of a link there: nothing, a file whose
// recent-file list names one game, such a file padded beyond the limit, a pipe or a folder.
enum class EStore { Missing, File, Large, Pipe, Folder };

// Makes the thing at strPath; false when it cannot be made.
bool MakeStore(EStore store, const QString& strPath)
{
    const QByteArray path = QFile::encodeName(strPath);
    const QByteArray list = "[Recent%20File%20List]\nFile1=/games/kept.kld\n";
    switch (store) {
    case EStore::Missing:
        return true;
    case EStore::File:
        WriteFile(strPath, list);
        return QFileInfo(strPath).size() == list.size();
    case EStore::Large:
        WriteFile(strPath, list + "[Padding]\nText=" +
                               QByteArray(CUserSettings::MAX_SETTINGS_SIZE, 'x') + "\n");
        return QFileInfo(strPath).size() > CUserSettings::MAX_SETTINGS_SIZE;
    case EStore::Pipe:
        return ::mkfifo(path.constData(), 0600) == 0;
    case EStore::Folder:
        return QDir().mkpath(strPath);
    }
    return false;
}

// The kind of file at the path, following links: S_IFREG, S_IFIFO and so on; 0 when there is none.
mode_t KindOf(const QString& strPath)
{
    struct stat st;
    return ::stat(QFile::encodeName(strPath).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Standard error, caught in a file while the object lives.
class CCaughtErrors
{
public:
    CCaughtErrors()
    {
        m_file.open();
        std::fflush(stderr);
        m_nSaved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CCaughtErrors() { Release(); }

    // Ends the catch and gives what was written.
    QString Release()
    {
        if (m_nSaved >= 0) {
            std::fflush(stderr);
            ::dup2(m_nSaved, STDERR_FILENO);
            ::close(m_nSaved);
            m_nSaved = -1;
        }
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    QTemporaryFile m_file;
    int m_nSaved = -1;
};

}  // namespace

class CUserSettingsTest : public QObject, private CShownFrame
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void StoreIsUsedOnlyWhenItIsAFile_data();
    void StoreIsUsedOnlyWhenItIsAFile();
    void StoreNeverGrowsPastWhatIsRead();

private:
    QTemporaryDir m_dir;
};

void CUserSettingsTest::StoreIsUsedOnlyWhenItIsAFile_data()
{
    QTest::addColumn<EStore>("store");
    QTest::addColumn<bool>("bLink");
    QTest::addColumn<bool>("bUsed");
    QTest::newRow("missing") << EStore::Missing << false << true;
    QTest::newRow("a file") << EStore::File << false << true;
    QTest::newRow("a link to a file") << EStore::File << true << true;
    QTest::newRow("a pipe") << EStore::Pipe << false << false;
    QTest::newRow("a link to a pipe") << EStore::Pipe << true << false;
    QTest::newRow("a folder") << EStore::Folder << false << false;
    QTest::newRow("a file over a mebibyte") << EStore::Large << false << false;
}

void CUserSettingsTest::StoreIsUsedOnlyWhenItIsAFile()
{
    QFETCH(EStore, store);
    QFETCH(bool, bLink);
    QFETCH(bool, bUsed);
    // A configuration folder of its own for each case.
    const QString strHome = m_dir.filePath(QTest::currentDataTag());
    UseScratchSettings(strHome);
    const QString strStore = CUserSettings::GetFileName();
    QVERIFY(strStore.startsWith(strHome + "/"));
    QVERIFY(QDir().mkpath(QFileInfo(strStore).absolutePath()));
    const QString strTarget =
        bLink ? m_dir.filePath(QTest::currentDataTag() + QString(".target")) : strStore;
    QVERIFY(MakeStore(store, strTarget));
    if (bLink)
        QVERIFY(QFile::link(strTarget, strStore));
    const mode_t kind = KindOf(strTarget);
    const qint64 nSize = QFileInfo(strTarget).size();

    // A whole run: the window reads the store when it is built and writes it when it closes.
    CCaughtErrors errors;
    QVERIFY(ShowFrame());
    const bool bListRead = m_pFrame->GetCommand(ID_FILE_MRU_FILE1)->isEnabled();
    m_pFrame->GetCommand(ID_APP_EXIT)->trigger();
    CloseFrame();
    const QString strErrors = errors.Release();

    QCOMPARE(bListRead, bUsed && store == EStore::File);
    QCOMPARE(QFileInfo(strStore).isSymLink(), bLink);
    if (bUsed) {
        QVERIFY2(strErrors.isEmpty(), qPrintable(strErrors));
        QCOMPARE(KindOf(strTarget), mode_t(S_IFREG));
        QVERIFY(CUserSettings().contains("Window/Geometry"));
        return;
    }
    // Told once, though the store was opened several times; left exactly as it was.
    QCOMPARE(strErrors.count(QStringLiteral("kelda: ")), 1);
    QVERIFY2(strErrors.contains(strStore), qPrintable(strErrors));
    QCOMPARE(KindOf(strTarget), kind);
    QCOMPARE(QFileInfo(strTarget).size(), nSize);
}

// A store just under the limit, with no room for what the window writes when it closes, is left
// as it was, so that the next start still reads all of it; standard error says so once.
void CUserSettingsTest::StoreNeverGrowsPastWhatIsRead()
{
    const QString strHome = m_dir.filePath("near the limit");
    UseScratchSettings(strHome);
    const QString strStore = CUserSettings::GetFileName();
    QVERIFY(QDir().mkpath(QFileInfo(strStore).absolutePath()));
    const QByteArray head = "[Recent%20File%20List]\nFile1=/games/kept.kld\n[Padding]\nText=";
    const QByteArray stored =
        head + QByteArray(CUserSettings::MAX_SETTINGS_SIZE - head.size() - 20, 'x') + "\n";
    WriteFile(strStore, stored);

    for (int nStart = 0; nStart < 2; ++nStart) {
        CCaughtErrors errors;
        QVERIFY(ShowFrame());
        QVERIFY(m_pFrame->GetCommand(ID_FILE_MRU_FILE1)->isEnabled());
        m_pFrame->GetCommand(ID_APP_EXIT)->trigger();
        CloseFrame();
        const QString strErrors = errors.Release();
        QCOMPARE(QFileInfo(strStore).size(), stored.size());
        QFile file(strStore);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == stored);
        // Said once in a run of the program (here the test's).
        const QString strTold = "kelda: The settings were not stored: \"" + strStore +
                                "\" would grow past 1 MiB, and the next start would not read it.\n";
        QCOMPARE(strErrors, nStart == 0 ? strTold : QString());
    }
}

QTEST_MAIN(CUserSettingsTest)
#include "usersettings_test.moc"
