// The commands for playing without the board's picture: Describe Position and Enter Turn from the
// Game menu, and View > Tile Marks, its pictures and its place in the user settings.
#include <QAction>
#include <QInputDialog>
#include <QtTest>

#include "boardview/keldaview.h"
#include "engine/game.h"
#include "movelist/moveview.h"
#include "play/gamecontroller.h"
#include "play/typedturn.h"
#include "shell/commandids.h"
#include "tests/shell/shelltest.h"

class CAccessCommandsTest : public QObject
{
    Q_OBJECT

private:
    CMainFrame* Frame() { return m_shown.m_pFrame.get(); }
    void Run(int nId) { Frame()->GetCommand(nId)->trigger(); }

    QTemporaryDir m_settingsDir;
    CShownFrame m_shown;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        UseScratchSettings(m_settingsDir.path());
    }
    void init()
    {
        QVERIFY(m_shown.ShowFrame());
        m_shown.m_pDoc->GetGame()->GetRandom().Seed(7);
        Frame()->GetBoardView()->SetAnimSpeed(0);
        QApplication::setActiveWindow(Frame());
    }
    void cleanup() { m_shown.CloseFrame(); }

    void describePositionShowsWhereTheGameStands()
    {
        Run(ID_GAME_DESCRIBE_POSITION);
        QCOMPARE(Frame()->GetStatusText(),
                 QString("Red 9, Green 9, Blue 9 pieces. Red to play. No turn played yet."));
    }

    // Typed in the dialog, played as on the board; a text that is no turn says so.
    void enterTurnPlaysTheTypedTurn()
    {
        const struct
        {
            const char* pszTyped;
            int nTurns;
            const char* pszStatus;
        } cases[] = {
            {"D2 D7", 0, "Not a turn of this board: write FROM-TO DROP, as D2-D7 F5."},
            {"A3-A5 A1", 0, "That is not your piece."},
            {"D2-D7 A1", 1, nullptr},
        };
        Frame()->GetController()->NewGame();
        QCoreApplication::processEvents();
        for (const auto& c : cases) {
            AnswerModal<QInputDialog>(m_shown.m_pScope.get(), [&c](QInputDialog* pDialog) {
                pDialog->setTextValue(QString::fromUtf8(c.pszTyped));
                pDialog->accept();
            });
            Run(ID_GAME_ENTER_TURN);
            QVERIFY2(Frame()->GetController()->GetGame().GetNumMoves() >= c.nTurns, c.pszTyped);
            if (c.pszStatus)
                QCOMPARE(Frame()->GetStatusText(), QString(c.pszStatus));
        }
        QCOMPARE(Frame()->GetController()->GetGame().GetMove(0).GetDrop(), CCoord(0, 0));
    }

    // Off: the pictures as they always were; on: marks on board and list, at scale 2 too;
    // off again: the first pictures exactly.
    void tileMarksMarkAndGoAgain()
    {
        // A turn in the list, so that its row's colours are marked too; nobody answers it.
        for (int p = PLAYER_GREEN; p <= PLAYER_BLUE; ++p)
            Frame()->GetController()->SetSeatStyle(p, EStyle::You);
        QString strError;
        QVERIFY(EnterTypedTurn(*Frame()->GetController(), "D2-D7 A1", strError));
        QCoreApplication::processEvents();
        CKeldaView* pView = Frame()->GetBoardView();
        QAction* pMarks = Frame()->GetCommand(ID_VIEW_TILE_MARKS);
        QVERIFY(pMarks->isCheckable());
        QVERIFY(!pView->IsTileMarks());
        const QImage board = pView->grab().toImage();
        const QImage list = Frame()->GetMoveListView()->viewport()->grab().toImage();
        const QImage page = pView->RenderBoard(pView->size() * 2, 2.0);
        Run(ID_VIEW_TILE_MARKS);
        QVERIFY(pView->IsTileMarks());
        QVERIFY(pView->grab().toImage() != board);
        QVERIFY(Frame()->GetMoveListView()->viewport()->grab().toImage() != list);
        const QImage markedPage = pView->RenderBoard(pView->size() * 2, 2.0);
        QVERIFY(markedPage != page);
        // Pictures to look at, or to run through scripts/cvd-simulate.py, when asked for.
        const QString strDir = qEnvironmentVariable("KELDA_SCREENSHOTS");
        if (!strDir.isEmpty()) {
            page.save(strDir + "/board-plain.ppm");
            markedPage.save(strDir + "/board-marks.ppm");
            Frame()->grab().toImage().save(strDir + "/window-marks.ppm");
        }
        Run(ID_VIEW_TILE_MARKS);
        QVERIFY(!pView->IsTileMarks());
        QCOMPARE(pView->grab().toImage(), board);
        QCOMPARE(Frame()->GetMoveListView()->viewport()->grab().toImage(), list);
    }

    void tileMarksAreRemembered()
    {
        Run(ID_VIEW_TILE_MARKS);
        Frame()->close();
        m_shown.CloseFrame();
        QVERIFY(m_shown.ShowFrame());
        QVERIFY(Frame()->GetBoardView()->IsTileMarks());
        Run(ID_VIEW_TILE_MARKS);
        Frame()->close();
        m_shown.CloseFrame();
        QVERIFY(m_shown.ShowFrame());
        QVERIFY(!Frame()->GetBoardView()->IsTileMarks());
    }
};

QTEST_MAIN(CAccessCommandsTest)
#include "accesscommands_test.moc"
