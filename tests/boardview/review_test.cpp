// Looking back in the running program: the review of earlier turns from the move list and the
// keys, and play that waits during it.
#include <QScrollBar>

#include "shell/commandids.h"
#include "tests/boardview/historyfixture.h"
#include "tests/replay.h"

class ReviewTest : public QObject, CHistoryFixture
{
    Q_OBJECT

private:
    // midgame.kld with the drop of turn 1 moved to E5: the turns no longer lead to the position.
    QString HandMadeFile()
    {
        QFile original(DataFile("midgame.kld"));
        if (!original.open(QIODevice::ReadOnly))
            return QString();
        QByteArray data = original.readAll();
        data[28 + 9 * 4] = 4;
        data[28 + 10 * 4] = 4;
        QFile file(m_dir.filePath("handmade.kld"));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(data);
        return file.fileName();
    }

private slots:
    void initTestCase() { UseScratch(); }
    void init() { Start(); }
    void cleanup() { Stop(); }

    void reviewShowsEveryTurn()
    {
        Open(DataFile("mixed.kld"));
        const QByteArray saved = Bytes(*m_pDoc);
        const QString strTitle = m_pFrame->windowTitle();
        const QImage live = View()->grab().toImage();

        // A click on the first row.
        List()->verticalScrollBar()->setValue(0);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          QPoint(100, CMoveView::RowTop(1) + 10));
        QCOMPARE(Controller()->GetReviewTurn(), 1);
        const CMove first = Game().GetMove(0);
        QCOMPARE(
            Status(),
            QString("Turn 1: Red moved from %1 to %2, captured 2 and dropped a Blue piece at %3.")
                .arg(QString::fromStdString(first.GetFrom().GetLabel()),
                     QString::fromStdString(first.GetTo().GetLabel()),
                     QString::fromStdString(first.GetDrop().GetLabel())));
        // The slide is marked by its arrow, white along its middle.
        const QPoint ptMiddle =
            (View()->CellToPoint(first.GetFrom()) + View()->CellToPoint(first.GetTo())) / 2;
        QCOMPARE(QColor(View()->grab().toImage().pixel(ptMiddle)), QColor(Qt::white));

        // The board can be clicked, but plays nothing.
        PressCell({1, 3});
        QCOMPARE(Status(), QString("Press End to return to the game."));

        for (int n = 0; n <= Game().GetNumMoves(); ++n) {
            Controller()->ReviewTurn(n);
            QVERIFY2(Bytes(Controller()->GetReviewState()) == Bytes(ReplayTurns(Game(), n)),
                     qPrintable(QString::number(n)));
            QCOMPARE(List()->GetHighlightedTurn(), n);
            QVERIFY(Status().startsWith(n == 0 ? QString("The starting position.")
                                               : QString("Turn %1: ").arg(n)));
        }
        QVERIFY(Status().endsWith(" wins."));

        // Nothing of the game changed.
        QVERIFY(Bytes(*m_pDoc) == saved);
        QCOMPARE(m_pFrame->windowTitle(), strTitle);
        QVERIFY(!m_pDoc->IsModified());
        Controller()->EndReview();
        QVERIFY(!Controller()->IsReviewing());
        QCOMPARE(List()->GetHighlightedTurn(), 0);
        // The winner's sentence comes first.
        QTRY_VERIFY(Status().endsWith(QString(" wins. Select Game -> New Game to start again.")));
        QCOMPARE(View()->grab().toImage(), live);
    }

    void reviewKeys_data()
    {
        QTest::addColumn<bool>("board");
        QTest::newRow("board") << true;
        QTest::newRow("move list") << false;
    }

    void reviewKeys()
    {
        QFETCH(bool, board);
        Open(DataFile("default.kld"));
        QWidget* pPane = board ? static_cast<QWidget*>(View()) : List();
        // The turn shown afterwards, -1 for the game itself. In the live game the board's arrow
        // keys move its cell cursor, so there only Home starts the review.
        const struct
        {
            Qt::Key key;
            int nListTurn;
            int nBoardTurn;
        } steps[] = {
            {Qt::Key_Home, 0, 0},     {Qt::Key_Right, 1, 1},   {Qt::Key_Right, 2, 2},
            {Qt::Key_Left, 1, 1},     {Qt::Key_End, -1, -1},   {Qt::Key_Left, 9, -1},
            {Qt::Key_Right, 10, -1},  {Qt::Key_Right, -1, -1}, {Qt::Key_Left, 9, -1},
            {Qt::Key_Escape, -1, -1}, {Qt::Key_Home, 0, 0},    {Qt::Key_Left, 0, 0},
        };
        for (const auto& step : steps) {
            QTest::keyClick(pPane, step.key);
            const int nTurn = board ? step.nBoardTurn : step.nListTurn;
            QCOMPARE(Controller()->GetReviewTurn(), nTurn);
            QCOMPARE(List()->GetHighlightedTurn(), std::max(nTurn, 0));
        }
    }

    // A review begun by a key says how to return, once; one begun in the list is seen there.
    void reviewByKeyTellsTheWayBack()
    {
        Open(DataFile("default.kld"));
        QTest::keyClick(View(), Qt::Key_Home);
        QCOMPARE(Status(), QString("The starting position. Press End to return to the game."));
        QTest::keyClick(View(), Qt::Key_Right);
        QVERIFY(Status().startsWith("Turn 1: ") && !Status().contains("Press End"));
        QTest::keyClick(View(), Qt::Key_End);
        QTest::keyClick(List(), Qt::Key_Left);
        QVERIFY(Status().startsWith("Turn 9: ") &&
                Status().endsWith(" Press End to return to the game."));
        QTest::keyClick(List(), Qt::Key_Escape);
        List()->verticalScrollBar()->setValue(0);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          QPoint(100, CMoveView::RowTop(1) + 10));
        QVERIFY(Status().startsWith("Turn 1: ") && !Status().contains("Press End"));
    }

    void reviewKeepsTheSlideBeforeItsDrop_data()
    {
        QTest::addColumn<bool>("bByList");
        QTest::newRow("Home and End on the board") << false;
        QTest::newRow("a row of the list and Escape") << true;
    }

    // Looking back while a slide waits for its drop leaves the slide, its captures, the list's
    // row and the request for the drop as they were; the drop then completes the turn.
    void reviewKeepsTheSlideBeforeItsDrop()
    {
        QFETCH(bool, bByList);
        Controller()->NewGame();
        QTRY_COMPARE(Status(), QString("Red to play."));
        PlayRedTurn();
        const int nTurns = Game().GetNumMoves();
        Slide();
        const QString strDrop = Status();
        QVERIFY(strDrop.endsWith(" bunny piece."));
        const QByteArray working = Bytes(Controller()->GetWorkingState());
        const QImage board = View()->grab().toImage();
        const QImage list = List()->viewport()->grab().toImage();

        if (bByList) {
            List()->verticalScrollBar()->setValue(0);
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                              QPoint(100, CMoveView::RowTop(1) + 10));
        } else {
            QTest::keyClick(View(), Qt::Key_Home);
        }
        QVERIFY(Controller()->IsReviewing());
        QTest::keyClick(bByList ? static_cast<QWidget*>(List()) : View(),
                        bByList ? Qt::Key_Escape : Qt::Key_End);
        QVERIFY(!Controller()->IsReviewing());
        QVERIFY(Controller()->IsDropPhase());
        QVERIFY(Bytes(Controller()->GetWorkingState()) == working);
        QTest::qWait(50);
        QCOMPARE(Status(), strDrop);
        // Keys on the board bring up its keyboard ring; otherwise the board is as it was.
        if (bByList)
            QCOMPARE(View()->grab().toImage(), board);
        QCOMPARE(List()->viewport()->grab().toImage(), list);

        const CState& state = Controller()->GetWorkingState();
        CCoord drop;
        for (int y = 0; y < MAX_WIDTH && !drop.IsSet(); ++y)
            for (int x = 0; x < MAX_WIDTH && !drop.IsSet(); ++x)
                if (IsValidCell(x, y) && state.GetCell(x, y) == 0)
                    drop = CCoord(x, y);
        PressCell(drop);
        QVERIFY(Game().GetNumMoves() > nTurns);
        QVERIFY(!Controller()->IsDropPhase());
    }

    void reviewPausesAComputerGame_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("none") << int(ANIM_NONE);
        QTest::newRow("fast") << int(ANIM_FAST);
    }

    void reviewPausesAComputerGame()
    {
        QFETCH(int, speed);
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            SetSeatStyle(*m_pDoc, p, EStyle::Random);
        View()->SetAnimSpeed(speed);
        Controller()->NewGame();
        // One scheduler run, one turn.
        while (Game().GetNumMoves() < 3)
            QCoreApplication::processEvents();
        Controller()->ReviewTurn(1);
        QVERIFY(!View()->IsAnimating());
        const int nTurns = Game().GetNumMoves();
        // A style chosen meanwhile does not start play either.
        Controller()->PostScheduler();
        QTest::qWait(100);
        QCOMPARE(Game().GetNumMoves(), nTurns);

        // The game-over text comes with the scheduler run that follows the last animation.
        Controller()->EndReview();
        QTRY_VERIFY_WITH_TIMEOUT(
            Status().endsWith(QString(" wins. Select Game -> New Game to start again.")), 60000);
        QVERIFY(Game().GetState().GetWinner() != 0);
        QVERIFY(!View()->IsAnimating());
        QVERIFY(Game().GetNumMoves() > nTurns);
    }

    void turnsOutOfReachAreToldOnce()
    {
        const QString strNotice("The turns before turn %1 do not lead to the position that was "
                                "loaded, so they cannot be shown or taken back.");
        const QString strFile = HandMadeFile();
        Open(strFile);
        const int nLoaded = Game().GetNumMoves();
        QVERIFY(!Command(ID_EDIT_UNDO)->isEnabled());

        QTest::keyClick(View(), Qt::Key_Home);
        QCOMPARE(Controller()->GetReviewTurn(), nLoaded);
        QCOMPARE(Status(), strNotice.arg(nLoaded) + " Press End to return to the game.");
        QVERIFY(Bytes(Controller()->GetReviewState()) == Bytes(Game().GetState()));
        QTest::keyClick(View(), Qt::Key_Left);
        QCOMPARE(Status(), QString("Turn %1: the position as it was loaded.").arg(nLoaded));
        Controller()->ReviewTurn(1);
        QCOMPARE(Controller()->GetReviewTurn(), nLoaded);
        QCOMPARE(Status(), QString("Turn %1: the position as it was loaded.").arg(nLoaded));

        // Opened again, the first Undo that stops there says so, and the person can play.
        Open(strFile);
        SetSeatStyle(*m_pDoc, PLAYER_RED, EStyle::You);
        Controller()->PostScheduler();
        QTRY_COMPARE(Status(), QString("Red to play."));
        QVERIFY(Game().GetNumMoves() > nLoaded);
        Command(ID_EDIT_UNDO)->trigger();
        QCOMPARE(Game().GetNumMoves(), nLoaded);
        QTest::qWait(50);
        QCOMPARE(Status(), strNotice.arg(nLoaded));
        QVERIFY(!Command(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!Controller()->GetWorkingState().GetMoves().empty());
        Command(ID_EDIT_REDO)->trigger();
        QTRY_COMPARE(Status(), QString("Red to play."));
    }
};

QTEST_MAIN(ReviewTest)
#include "review_test.moc"
