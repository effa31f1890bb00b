// Start-up: a new untitled game, the saved game named on the command line, and a file that cannot
// be loaded, which ends the program without a window and changes nothing.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include "document/keldadoc.h"
#include "tests/seatstyles.h"
#include "engine/game.h"
#include "kelda/version.h"
#include "movelist/moveview.h"
#include "shell/keldaapp.h"
#include "shell/mainframe.h"
#include "shelltest.h"
#include "tests/succeeded.h"

namespace {

CKeldaApp* App() { return static_cast<CKeldaApp*>(qApp); }

// Runs the program itself on the offscreen platform with its settings in strSettings, the
// arguments as bytes (QProcess would pass them as text); its exit code, and what it wrote on
// standard error into strErrors. -1 when it could not be run or did not exit by itself.
int RunProgram(const QByteArrayList& args, const QString& strSettings, QString& strErrors)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + "/kelda");
    const QByteArray errors = QFile::encodeName(strSettings + "/stderr.txt");
    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& arg : args)
        argv.push_back(const_cast<char*>(arg.constData()));
    argv.push_back(nullptr);
    QByteArrayList environment{"QT_QPA_PLATFORM=offscreen",
                               "XDG_CONFIG_HOME=" + QFile::encodeName(strSettings)};
    for (const QString& strVariable : QProcess::systemEnvironment())
        if (!strVariable.startsWith("QT_QPA_PLATFORM=") &&
            !strVariable.startsWith("XDG_CONFIG_HOME="))
            environment.append(QFile::encodeName(strVariable));
    std::vector<char*> envp;
    for (const QByteArray& variable : environment)
        envp.push_back(const_cast<char*>(variable.constData()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int nSpawn =
        posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int nStatus = 0;
    if (nSpawn != 0 || ::waitpid(pid, &nStatus, 0) != pid)
        return -1;
    QFile file(QFile::decodeName(errors));
    strErrors = file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

}  // namespace

class CStartupTest : public QObject
{
    Q_OBJECT

public:
    explicit CStartupTest(const QString& strFolder) : m_strFolder(strFolder) {}

private slots:
    void ApplicationIdentity();
    void NoFileStartsUntitledNewGame();
    void BadFileEndsWithoutWindow_data();
    void BadFileEndsWithoutWindow();
    void SavedGameOpensAsSaved();
    void BadFileWithoutScreenExitsAtOnce();
    void NameThatIsNotTextReachesTheFile();

private:
    QString Path(const QString& strName) const { return m_strFolder + "/" + strName; }

    QString m_strFolder;
};

void CStartupTest::ApplicationIdentity()
{
    QCOMPARE(QCoreApplication::applicationName(), QString("Kelda"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString(KELDA_VERSION));
    QCOMPARE(QCoreApplication::organizationName(),
             QString("Local AppWizard-Generated Applications"));
    QVERIFY(!QApplication::windowIcon().isNull());
}

void CStartupTest::NoFileStartsUntitledNewGame()
{
    QString strError;
    QVERIFY(App()->ProcessShellCommand(QString(), strError));
    CMainFrame* pFrame = App()->GetMainFrame();
    QVERIFY(pFrame);
    QVERIFY(QTest::qWaitForWindowExposed(pFrame));
    QCOMPARE(pFrame->windowTitle(), QString("Untitled - Kelda"));
    QCOMPARE(pFrame->GetStatusText(), QString("Drag a piece to move it."));
    QCOMPARE(pFrame->GetMoveListView()->width(), 180);
    const CGame* pGame = App()->GetDocument()->GetGame();
    QCOMPARE(pGame->GetNumMoves(), 0);
    QCOMPARE(pGame->GetCurrentPlayer(), 1);
}

void CStartupTest::BadFileEndsWithoutWindow_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("missing") << "missing.kld" << QByteArray();
    QTest::newRow("not a game") << "letter.kld" << QByteArray("Dear Sir,\n");
}

void CStartupTest::BadFileEndsWithoutWindow()
{
    QFETCH(QString, strName);
    QFETCH(QByteArray, contents);
    if (!contents.isEmpty())
        WriteFile(Path(strName), contents);
    CMainFrame* pBefore = App()->GetMainFrame();
    CKeldaDoc* pDoc = App()->GetDocument();
    const std::vector<std::uint8_t> before = DocumentBytes(*pDoc);
    const CSeats seatsBefore = pDoc->GetSeats();

    QString strError;
    QVERIFY(!App()->ProcessShellCommand(Path(strName), strError));
    QVERIFY2(strError.contains(strName), qPrintable(strError));
    // No main window was added; the game and the settings are as they were.
    QCOMPARE(App()->GetMainFrame(), pBefore);
    int nFrames = 0;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        nFrames += qobject_cast<CMainFrame*>(pWidget) != nullptr;
    QCOMPARE(nFrames, 1);
    QVERIFY(DocumentBytes(*pDoc) == before);
    QVERIFY(pDoc->GetSeats() == seatsBefore);
}

void CStartupTest::SavedGameOpensAsSaved()
{
    // A game from another run: styles changed, a few turns played.
    std::vector<std::uint8_t> saved;
    {
        CKeldaDoc other;
        SetSeatStyle(other, 1, EStyle::Smart);
        for (int i = 0; i < 4; ++i) {
            CMove move;
            const int nPlayer = other.GetGame()->GetCurrentPlayer();
            other.GetGame()->ComputerTurn(nPlayer, other.GetSeats().GetStyle(nPlayer), move);
        }
        saved = DocumentBytes(other);
        std::string error;
        QVERIFY(Succeeded(other.OnSaveDocument(Path("earlier.kld").toStdString()), error));
    }

    QString strError;
    QVERIFY2(App()->ProcessShellCommand(Path("earlier.kld"), strError), qPrintable(strError));
    CMainFrame* pFrame = App()->GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(pFrame));
    QCOMPARE(pFrame->windowTitle(), QString("earlier.kld - Kelda"));
    QVERIFY(DocumentBytes(*App()->GetDocument()) == saved);
    QVERIFY(App()->GetDocument()->GetSeats().GetStyle(1) == EStyle::Smart);
    QVERIFY(!App()->GetDocument()->IsModified());
    // An opened game says where it stands: a computer's seat is to play and waits.
    const int nPlayer = App()->GetDocument()->GetGame()->GetCurrentPlayer();
    QCOMPARE(pFrame->GetStatusText(), QString("%1 to play: pick its style on the right to go on.")
                                          .arg(QString::fromUtf8(g_pszNames[nPlayer])));
}

// The program itself, on the test's offscreen platform: a refused file is reported on standard
// error and the program ends, where a message box would wait for a click that never comes.
void CStartupTest::BadFileWithoutScreenExitsAtOnce()
{
    WriteFile(Path("notes.kld"), QByteArray("Dear Sir,\n"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("settings"));
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + "/kelda", {Path("notes.kld")});
    QVERIFY(program.waitForStarted());
    const bool bFinished = program.waitForFinished(30000);
    if (!bFinished)
        program.kill();
    QVERIFY(bFinished);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString strErrors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(strErrors.contains("kelda: \"" + Path("notes.kld") + "\" is not a Kelda game"),
             qPrintable(strErrors));
}

// A name whose bytes are no text in the local encoding: the program opens that very file, here
// one that is not a game, rather than a file of a name garbled on the way.
void CStartupTest::NameThatIsNotTextReachesTheFile()
{
    const QByteArray name = QFile::encodeName(m_strFolder) + "/bad\xff\xfe.kld";
    QVERIFY(QDir().mkpath(Path("settings")));
    {
        std::FILE* pFile = std::fopen(name.constData(), "wb");
        QVERIFY(pFile);
        std::fputs("Dear Sir,\n", pFile);
        std::fclose(pFile);
    }
    QString strErrors;
    const int nExit = RunProgram({name}, Path("settings"), strErrors);
    // The temporary folder cannot remove what it cannot name.
    ::unlink(name.constData());
    QCOMPARE(nExit, 1);
    QVERIFY2(strErrors.contains("is not a Kelda game"), qPrintable(strErrors));
}

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    UseScratchSettings(dir.filePath("settings"));
    // The application sees no command line of its own; each test hands it the file.
    int nAppArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    CKeldaApp app(nAppArgc, appArgv);
    CStartupTest test(dir.path());
    return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
