// Outside engines in the desktop program: the list in the settings, the dialog that keeps it, the
// engines in the seat selectors, a game played against one and one that fails in the middle.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "boardview/keldaview.h"
#include "engine/game.h"
#include "tests/seatstyles.h"
#include "movelist/moveview.h"
#include "search/expert.h"
#include "shell/commandids.h"
#include "shell/outsideenginelist.h"
#include "shell/outsideenginesdlg.h"
#include "shell/usersettings.h"
#include "tests/boardview/playframe.h"
#include "tests/succeeded.h"

namespace {

constexpr int ANIM_NONE = 0;
const std::string EXAMPLE = std::string("python3 '") + KELDA_EXAMPLES + "/randomengine.py'";

std::string Broken(const std::string& mode)
{
    return std::string("python3 '") + KELDA_TEST_DATA + "/engines/brokenengine.py' " + mode;
}

QComboBox* Selector(const CMoveView& view, int nPlayer)
{
    for (QComboBox* pCombo : view.findChildren<QComboBox*>())
        if (pCombo->property("nID").toInt() == CMoveView::IDC_STYLE_BASE + nPlayer)
            return pCombo;
    return nullptr;
}

// An entry of a seat's selector picked, as the user's pick arrives.
void Choose(const CMainFrame& frame, int nPlayer, int nIndex)
{
    QComboBox* pCombo = Selector(*frame.GetMoveListView(), nPlayer);
    QVERIFY(pCombo);
    pCombo->setCurrentIndex(nIndex);
    emit pCombo->activated(nIndex);
}

// The processes this one has started and not reaped.
int ChildProcesses()
{
    int nChildren = 0;
    for (const QString& strEntry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(strEntry));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = status.readAll();
        nChildren += text.contains("\nPPid:\t" + QByteArray::number(getpid()) + "\n") ? 1 : 0;
    }
    return nChildren;
}

// An engine of version 2 that thinks until it is told to stop, recording what it is told.
std::string Stopping(const QString& strRecord)
{
    return std::string("python3 '") + KELDA_TEST_DATA + "/engines/stopengine.py' '" +
           strRecord.toStdString() + "'";
}

// The lines of a file.
QStringList Lines(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The selector's entry of the k-th outside engine.
constexpr int EngineEntry(int k) { return STYLE_COUNT + k; }

}  // namespace

class OutsideEnginesTest : public QObject, private CPlayFrame
{
    Q_OBJECT

    QTemporaryDir m_cacheDir;

    // Red and Blue Smart, Green the engine given, the window without animation; New Game starts.
    void StartWithGreen(const std::string& name, const std::string& command)
    {
        SaveOutsideEngines({{"mybot", EXAMPLE}, {name, command}});
        QVERIFY(Start());
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::Smart);
        SetSeatStyle(*m_pDoc, PLAYER_BLUE, EStyle::Smart);
        m_pFrame->GetMoveListView()->OnInitialUpdate();
        View()->SetAnimSpeed(ANIM_NONE);
        Choose(*m_pFrame, PLAYER_GREEN, EngineEntry(name == "mybot" ? 0 : 1));
        QCOMPARE(m_pDoc->GetSeats().GetOutsideEngineName(PLAYER_GREEN), name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseScratch());
        // The engines' log goes to the cache folder.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheDir.path()));
    }
    void cleanup()
    {
        Stop();
        SaveOutsideEngines({});
    }

    // The store may have been edited by hand: only entries that could have been added count.
    void theListIsKeptInTheSettings()
    {
        const std::vector<COutsideEngineEntry> engines = {{"mybot", EXAMPLE},
                                                          {"two words", "bot --level 2"}};
        SaveOutsideEngines(engines);
        std::vector<COutsideEngineEntry> loaded = LoadOutsideEngines();
        QCOMPARE(loaded.size(), 2u);
        QCOMPARE(loaded[1].m_strName, std::string("two words"));
        QCOMPARE(loaded[1].m_strCommandLine, std::string("bot --level 2"));
        {
            CUserSettings settings;
            settings.beginWriteArray(QStringLiteral("Outside Engines"), 5);
            const char* const entries[5][2] = {{"", "bot"},
                                               {"ok", "bot"},
                                               {"ok", "other"},
                                               {"quote", "bot 'open"},
                                               {"blank", "  "}};
            for (int i = 0; i < 5; ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("Name"), entries[i][0]);
                settings.setValue(QStringLiteral("Command"), entries[i][1]);
            }
            settings.endArray();
        }
        loaded = LoadOutsideEngines();
        QCOMPARE(loaded.size(), 1u);
        QCOMPARE(loaded[0].m_strName, std::string("ok"));
        QCOMPARE(loaded[0].m_strCommandLine, std::string("bot"));
    }

    void theDialogAddsEditsRemovesAndRefuses()
    {
        COutsideEnginesDlg dialog({{"mybot", EXAMPLE}});
        std::string error;
        QVERIFY(!Succeeded(dialog.AddEngine({"mybot", "other"}), error));
        QCOMPARE(error, std::string("Another engine has that name."));
        QVERIFY(!Succeeded(dialog.AddEngine({"", "bot"}), error));
        QVERIFY(!Succeeded(dialog.AddEngine({"x", "bot 'open"}), error));
        QCOMPARE(error, std::string("The command line has a quote that is not closed."));
        QVERIFY(!Succeeded(dialog.AddEngine({"x", " "}), error));
        QCOMPARE(dialog.GetEngines().size(), 1u);
        QVERIFY(Succeeded(dialog.AddEngine({"other", "bot"}), error));
        QVERIFY(!Succeeded(dialog.ReplaceEngine(1, {"mybot", "bot"}), error));
        QVERIFY(Succeeded(dialog.ReplaceEngine(1, {"other", "bot --fast"}), error));
        QCOMPARE(dialog.GetEngines()[1].m_strCommandLine, std::string("bot --fast"));
        dialog.RemoveEngine(0);
        QCOMPARE(dialog.GetEngines().size(), 1u);
        QCOMPARE(dialog.GetEngines()[0].m_strName, std::string("other"));
    }

    // Remove asks first, naming the engine; only Yes removes it.
    void removeAsksFirst()
    {
        COutsideEnginesDlg dialog({{"mybot", EXAMPLE}, {"other", "bot"}});
        auto* pList = dialog.findChild<QListWidget*>();
        QPushButton* pRemove = nullptr;
        for (QPushButton* pButton : dialog.findChildren<QPushButton*>())
            if (pButton->text() == "&Remove")
                pRemove = pButton;
        QVERIFY(pList && pRemove);
        QObject scope;
        for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            pList->setCurrentRow(1);
            QString strQuestion;
            AnswerModal<QMessageBox>(&scope, [&](QMessageBox* pBox) {
                strQuestion = pBox->text();
                pBox->button(answer)->click();
            });
            pRemove->click();
            QCOMPARE(strQuestion, QString("Remove the outside engine \"other\"? A seat that plays "
                                          "it becomes a person's again."));
            QCOMPARE(dialog.GetEngines().size(), answer == QMessageBox::No ? 2u : 1u);
        }
        QCOMPARE(dialog.GetEngines()[0].m_strName, std::string("mybot"));
    }

    // A test starts the engine off the interface thread and asks only what every engine must
    // answer: its protocol version.
    void theDialogTestsAnEngine()
    {
        COutsideEnginesDlg dialog({{"mybot", EXAMPLE}, {"gone", Broken("exit-at-once")}});
        dialog.TestEngine(0);
        QVERIFY(dialog.IsTesting());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsTesting(), 10000);
        QCOMPARE(dialog.GetTestResult(), QString("mybot works: it speaks protocol version 1."));
        dialog.TestEngine(1);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsTesting(), 10000);
        QCOMPARE(dialog.GetTestResult(),
                 QString("gone failed: The engine exited with status 3 when asked "
                         "protocol_version."));
    }

    // The menu command opens the dialog; what it keeps is offered in every selector after the
    // built-in styles, and a seat whose engine was removed is a person's again.
    void theSelectorsOfferTheEngines()
    {
        SaveOutsideEngines({{"mybot", EXAMPLE}});
        QVERIFY(Start());
        QComboBox* pCombo = Selector(*m_pFrame->GetMoveListView(), PLAYER_BLUE);
        QCOMPARE(pCombo->count(), 6);
        QCOMPARE(pCombo->itemText(EngineEntry(0)), QString("mybot"));
        Choose(*m_pFrame, PLAYER_BLUE, EngineEntry(0));
        QVERIFY(m_pDoc->GetSeats().HasOutsideEngine(PLAYER_BLUE));
        QCOMPARE(m_pDoc->GetSeats().GetOutsideEngineCommand(PLAYER_BLUE), EXAMPLE);

        AnswerModal<COutsideEnginesDlg>(m_pScope.get(), [](COutsideEnginesDlg* pDialog) {
            pDialog->AddEngine({"second", "bot"});
            pDialog->RemoveEngine(0);
            pDialog->accept();
        });
        for (QAction* pAction : m_pFrame->findChildren<QAction*>())
            if (pAction->data().toInt() == ID_GAME_OUTSIDE_ENGINES)
                pAction->trigger();
        QCOMPARE(LoadOutsideEngines().size(), 1u);
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
            QCOMPARE(Selector(*m_pFrame->GetMoveListView(), p)->count(), 6);
            QCOMPARE(Selector(*m_pFrame->GetMoveListView(), p)->itemText(EngineEntry(0)),
                     QString("second"));
        }
        QVERIFY(!m_pDoc->GetSeats().HasOutsideEngine(PLAYER_BLUE));
        QVERIFY(m_pDoc->GetSeats().IsPersonSeat(PLAYER_BLUE));
        QCOMPARE(pCombo->currentIndex(), StyleNumber(EStyle::You));
    }

    // A whole game against the example engine: it thinks off the interface thread, says so, and
    // the game saves its seat as a person's.
    void aWholeGameAgainstTheExample()
    {
        StartWithGreen("mybot", EXAMPLE);
        QSignalSpy status(Controller(), &CGameController::StatusText);
        Controller()->NewGame();
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetState().GetWinner() != 0 && !Controller()->IsThinking(),
                                 60000);
        bool bThinking = false;
        for (const QList<QVariant>& args : status)
            bThinking = bThinking || args[0].toString() == "Green (mybot) is thinking.";
        QVERIFY(bThinking);
        int nGreenTurns = 0;
        for (CMove move : Game().GetHistory())
            nGreenTurns += move.GetPlayer() == PLAYER_GREEN ? 1 : 0;
        QVERIFY(nGreenTurns > 0);
        const std::vector<std::uint8_t> bytes = DocumentBytes(*m_pDoc);
        QCOMPARE(bytes[16],
                 std::uint8_t(StyleNumber(EStyle::You)));  // Green's style in the saved settings
        QCOMPARE(bytes[20], std::uint8_t(StyleNumber(EStyle::Smart)));
        // The engine waits for the next game, and ends once no seat is its any more.
        QCOMPARE(ChildProcesses(), 1);
        Choose(*m_pFrame, PLAYER_GREEN, StyleNumber(EStyle::Smart));
        QTRY_COMPARE(ChildProcesses(), 0);
    }

    // Undo, New Game, a review, a style change or closing the window while an engine of version 2
    // thinks tells it to stop instead of ending it; what it said while it thought was in the
    // status bar.
    void whatMakesATurnObsoleteStopsTheEngine_data()
    {
        QTest::addColumn<int>("nAction");
        QTest::newRow("undo") << 0;
        QTest::newRow("new game") << 1;
        QTest::newRow("review") << 2;
        QTest::newRow("style change") << 3;
        QTest::newRow("exit") << 4;
    }
    void whatMakesATurnObsoleteStopsTheEngine()
    {
        QFETCH(int, nAction);
        QTemporaryDir dir;
        const QString strRecord = dir.filePath("record");
        StartWithGreen("stopbot", Stopping(strRecord));
        // Long enough a turn that the engine is still thinking when the action comes.
        Controller()->SetExpertLevel(CSearchBudget::LEVELS);
        Controller()->NewGame();
        // Green's chance is the second of the three.
        QTRY_VERIFY_WITH_TIMEOUT(Status().startsWith("Green (stopbot): 22%, "), 10000);
        QVERIFY(Controller()->IsThinking());
        QCOMPARE(Game().GetNumMoves(), 1);
        switch (nAction) {
        case 0:
            QVERIFY(Controller()->CanUndo());
            Controller()->UndoTurn();
            QVERIFY(!Controller()->IsThinking());
            QCOMPARE(Game().GetNumMoves(), 0);
            break;
        case 1:
            Controller()->NewGame();
            break;
        case 2:
            Controller()->ReviewTurn(0);
            QVERIFY(!Controller()->IsThinking());
            break;
        case 3:
            // The next step of play stops the engine, then ends it: no seat is its any more.
            Choose(*m_pFrame, PLAYER_GREEN, StyleNumber(EStyle::Smart));
            break;
        default:
            // Stopped, then told to quit.
            Stop();
            QCOMPARE(Lines(strRecord).last(), QString("quit"));
            break;
        }
        QTRY_VERIFY(Lines(strRecord).contains("stop"));
        const QStringList lines = Lines(strRecord);
        QCOMPARE(lines.count("start"), 1);
        QCOMPARE(lines.count("time_left 10000"), 1);
        QCOMPARE(lines[lines.indexOf("gen_turn") + 1], QString("stop"));
    }

    // A pipe in the log's place holds nothing up: the engine plays its game without a log, and the
    // pipe stays as it was.
    void aPipeAtTheLogIsPassedOver()
    {
        const QString strFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY(QDir().mkpath(strFolder));
        const QByteArray log = QFile::encodeName(strFolder + "/outside-engines.log");
        QFile::remove(QString::fromLocal8Bit(log));
        QCOMPARE(::mkfifo(log.constData(), 0600), 0);
        StartWithGreen("mybot", EXAMPLE);
        Controller()->NewGame();
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetState().GetWinner() != 0 && !Controller()->IsThinking(),
                                 60000);
        struct stat st;
        QVERIFY(::stat(log.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        QVERIFY(::unlink(log.constData()) == 0);
    }

    // An engine that crashes stops play with a text that says what happened; the game stays as it
    // was, and a style picked for the seat goes on with it.
    void aCrashInTheMiddleStopsPlayAndLosesNothing()
    {
        StartWithGreen("crashy", Broken("crash 2"));
        // The seats' draws are seeded, so that the game lasts to the engine's third turn.
        Controller()->NewGame();
        m_pDoc->GetGame()->GetRandom().Seed(1);
        const QString strFailed =
            "Green (crashy) failed: The engine was killed by signal 11 (Segmentation "
            "fault) when asked gen_turn. Pick its style on the right to go on.";
        QTRY_COMPARE_WITH_TIMEOUT(Status(), strFailed, 30000);
        const int nMoves = Game().GetNumMoves();
        int nGreenTurns = 0;
        for (CMove move : Game().GetHistory())
            nGreenTurns += move.GetPlayer() == PLAYER_GREEN ? 1 : 0;
        QCOMPARE(nGreenTurns, 2);
        QCOMPARE(Game().GetCurrentPlayer(), static_cast<int>(PLAYER_GREEN));
        QTest::qWait(300);
        QCOMPARE(Game().GetNumMoves(), nMoves);
        QVERIFY(!Controller()->IsThinking());
        // The game stopped with nobody winning, until a style picked for the seat plays on: the
        // list says so in white below the head of the turn not played.
        QCOMPARE(Controller()->GetForfeit(), static_cast<int>(PLAYER_GREEN));
        CMoveView* pList = m_pFrame->GetMoveListView();
        pList->ScrollToEnd();
        const QImage list = pList->viewport()->grab().toImage();
        const int yLine = CMoveView::RowTop(nMoves + 2) - pList->verticalScrollBar()->value();
        bool bWhite = false;
        for (int x = 0; x < list.width(); ++x)
            for (int y = yLine; y < yLine + CMoveView::ROW_HEIGHT && y < list.height(); ++y)
                bWhite = bWhite || list.pixel(x, y) == qRgb(255, 255, 255);
        QVERIFY(bWhite);
        Choose(*m_pFrame, PLAYER_GREEN, StyleNumber(EStyle::Smart));
        QTRY_COMPARE(Controller()->GetForfeit(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(Game().GetState().GetWinner() != 0, 30000);
        QVERIFY(Game().GetNumMoves() > nMoves);
    }

    // A person's seat and an engine's are told apart: the board takes no gesture for the engine,
    // and an opened game brings its seats from the file, never an engine.
    void anOpenedGameHasNoEngine()
    {
        SaveOutsideEngines({{"mybot", EXAMPLE}});
        QVERIFY(Start());
        Choose(*m_pFrame, PLAYER_RED, EngineEntry(0));
        QTemporaryDir dir;
        const QString strPath = dir.filePath("engine.kld");
        Controller()->PausePlay();
        std::string error;
        QVERIFY2(Succeeded(m_pDoc->OnSaveDocument(strPath.toStdString()), error), error.c_str());
        QVERIFY(m_pDoc->GetSeats().HasOutsideEngine(PLAYER_RED));
        QString strError;
        QVERIFY2(m_pFrame->OpenDocumentFile(strPath, strError), qPrintable(strError));
        QVERIFY(!m_pDoc->GetSeats().HasOutsideEngine(PLAYER_RED));
        QVERIFY(m_pDoc->GetSeats().IsPersonSeat(PLAYER_RED));
        QCOMPARE(Selector(*m_pFrame->GetMoveListView(), PLAYER_RED)->currentIndex(),
                 StyleNumber(EStyle::You));
    }
};

QTEST_MAIN(OutsideEnginesTest)
#include "outsideengines_test.moc"
