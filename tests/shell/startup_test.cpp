// Start-up: a new untitled game, the saved game named on the command line, and a file that cannot
// be loaded, which ends the program without a window and changes nothing.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "document/keldadoc.h"
#include "engine/settings.h"
#include "engine/game.h"
#include "movelist/moveview.h"
#include "shell/keldaapp.h"
#include "shell/mainframe.h"
#include "shelltest.h"
#include "tests/succeeded.h"

namespace {

CKeldaApp* App()
{
    return static_cast<CKeldaApp*>(qApp);
}

} // namespace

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

private:
    QString Path(const QString& strName) const { return m_strFolder + "/" + strName; }

    QString m_strFolder;
};

void CStartupTest::ApplicationIdentity()
{
    QCOMPARE(QCoreApplication::applicationName(), QString("Kelda"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString("1.9"));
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
    const CSettings settingsBefore = g_Settings;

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
    QVERIFY(g_Settings == settingsBefore);
}

void CStartupTest::SavedGameOpensAsSaved()
{
    // A game from another run: styles changed, a few turns played.
    const CSettings settingsBefore = g_Settings;
    std::vector<std::uint8_t> saved;
    {
        CKeldaDoc other;
        g_Settings.SetStyle(1, STYLE_SMART);
        for (int i = 0; i < 4; ++i) {
            CMove move;
            other.GetGame()->ComputerTurn(other.GetGame()->GetCurrentPlayer(), move);
        }
        saved = DocumentBytes(other);
        std::string error;
        QVERIFY(Succeeded(other.OnSaveDocument(Path("earlier.kld").toStdString()), error));
    }
    g_Settings = settingsBefore;

    QString strError;
    QVERIFY2(App()->ProcessShellCommand(Path("earlier.kld"), strError), qPrintable(strError));
    CMainFrame* pFrame = App()->GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(pFrame));
    QCOMPARE(pFrame->windowTitle(), QString("earlier.kld - Kelda"));
    QVERIFY(DocumentBytes(*App()->GetDocument()) == saved);
    QCOMPARE(g_Settings.GetStyle(1), int(STYLE_SMART));
    QVERIFY(!App()->GetDocument()->IsModified());
    QCOMPARE(pFrame->GetStatusText(), QString("Drag a piece to move it."));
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
