// The game controller without a window: a person's turn, Undo and Redo, review, a seat's change,
// the end of a game and the hand-over to an animation, all seen through its signals.
#include <QSignalSpy>
#include <QtTest>
#include <cstdlib>
#include <set>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "play/gamecontroller.h"
#include "play/turnanimation.h"

namespace {

// An animation that runs until the test ends it, as the board's timer would.
class CHeldAnimation : public CTurnAnimation
{
public:
    bool StartAnimation(const CMove& turn, const CState&) override
    {
        m_turns.push_back(turn);
        m_bRunning = true;
        return true;
    }
    bool StopAnimation() override { return std::exchange(m_bRunning, false); }
    bool IsAnimating() const override { return m_bRunning; }

    std::vector<CMove> m_turns;
    bool m_bRunning = false;
};

// The controller over a new document, with what its signals said.
struct CPlay
{
    CKeldaDoc doc;
    CGameController controller{&doc};
    QStringList status;
    std::vector<CState> boards;
    int nTurnsChanged = 0;
    int nSlidesShown = 0;

    CPlay()
    {
        doc.GetGame()->GetRandom().Seed(7);
        QObject::connect(&controller, &CGameController::StatusText,
                         [this](const QString& strText) { status << strText; });
        QObject::connect(&controller, &CGameController::BoardChanged,
                         [this](const CState& position) { boards.push_back(position); });
        QObject::connect(&controller, &CGameController::TurnsChanged, [this] { ++nTurnsChanged; });
        QObject::connect(&controller, &CGameController::SlideShown,
                         [this](int, const CMove&, const CState&) { ++nSlidesShown; });
    }

    const CGame& Game() const { return controller.GetGame(); }
    QString Status() const { return status.isEmpty() ? QString() : status.back(); }

    // Runs the posted scheduler runs, one at a time, until none is left or a person is to move.
    void RunScheduler(int nMaxRuns = 1000)
    {
        for (int i = 0; i < nMaxRuns; ++i) {
            const int nBefore = static_cast<int>(status.size());
            QCoreApplication::sendPostedEvents(&controller, CGameController::ID_SCHEDULER);
            if (static_cast<int>(status.size()) == nBefore)
                return;
        }
    }

    // The first legal slide of the person to move, slid and dropped on the last empty cell.
    void PlayPersonTurn()
    {
        const CMove slide = controller.GetWorkingState().GetMoves().front();
        QVERIFY(controller.PressOnCell(slide.GetFrom()));
        controller.SetSlideTo(slide.GetTo());
        controller.EndSlide();
        Drop();
    }
    void Drop()
    {
        QVERIFY(controller.IsDropPhase());
        const CState& state = controller.GetWorkingState();
        CCoord drop;
        for (int y = 0; y < MAX_WIDTH; ++y)
            for (int x = 0; x < MAX_WIDTH; ++x)
                if (IsValidCell(x, y) && state.GetCell(x, y) == 0)
                    drop = CCoord(x, y);
        QVERIFY(!controller.PressOnCell(drop));
    }
};

void SetSeats(CGameController& controller, EStyle nRed, EStyle nGreen, EStyle nBlue)
{
    controller.SetSeatStyle(PLAYER_RED, nRed);
    controller.SetSeatStyle(PLAYER_GREEN, nGreen);
    controller.SetSeatStyle(PLAYER_BLUE, nBlue);
}

}  // namespace

class CGameControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // With three people: the slide is played on the working copy only and shown as the list's
    // next row, the drop hands the turn to the game, and the scheduler announces the candidate.
    void APersonsTurn()
    {
        CPlay play;
        SetSeats(play.controller, EStyle::You, EStyle::You, EStyle::You);
        play.controller.NewGame();
        play.RunScheduler();
        QCOMPARE(play.Status(), QString("Red to play."));
        QVERIFY(!play.doc.IsModified());

        const CMove slide = play.controller.GetWorkingState().GetMoves().front();
        QVERIFY(play.controller.PressOnCell(slide.GetFrom()));
        QCOMPARE(play.Status(), QString("Drag this piece to move it."));
        QVERIFY(play.controller.IsSliding());
        play.controller.SetSlideTo(slide.GetTo());
        QSignalSpy dropPhase(&play.controller, &CGameController::DropPhaseChanged);
        play.controller.EndSlide();
        QCOMPARE(dropPhase.count(), 1);
        QCOMPARE(play.nSlidesShown, 1);
        QCOMPARE(play.Status(), QString("Red to drop a Blue bunny piece."));
        QCOMPARE(play.boards.back().GetCell(slide.GetTo()), PLAYER_RED);
        QCOMPARE(play.Game().GetNumMoves(), 0);

        // A drop on a piece is refused; one on an empty cell plays the turn.
        QVERIFY(!play.controller.PressOnCell(slide.GetTo()));
        QCOMPARE(play.Status(), QString("The bunny piece must be dropped at an empty point."));
        const int nChanged = play.nTurnsChanged;
        play.Drop();
        QCOMPARE(play.Game().GetNumMoves(), 1);
        QCOMPARE(play.nTurnsChanged, nChanged + 1);
        QVERIFY(play.doc.IsModified());
        QVERIFY(!play.controller.IsDropPhase());
        play.RunScheduler();
        QCOMPARE(play.Status(), QString("Green to play."));
    }

    // Undo takes back the computers' turns with the person's, Redo plays them again; both mark
    // the document modified and leave the person's turn set up.
    void UndoAndRedo()
    {
        CPlay play;
        play.controller.NewGame();
        play.RunScheduler();
        QVERIFY(!play.controller.CanUndo());
        play.PlayPersonTurn();
        play.RunScheduler();
        QCOMPARE(play.Status(), QString("Red to play."));
        const int nTurns = play.Game().GetNumMoves();
        QVERIFY(nTurns >= 2);
        const CState after = play.Game().GetState();

        play.doc.SetModifiedFlag(false);
        play.controller.UndoTurn();
        QCOMPARE(play.Game().GetNumMoves(), 0);
        QVERIFY(play.doc.IsModified());
        QVERIFY(play.controller.CanRedo());
        play.RunScheduler();
        QCOMPARE(play.Status(), QString("Red to play."));

        play.controller.RedoTurn();
        QCOMPARE(play.Game().GetNumMoves(), nTurns);
        QVERIFY(play.Game().GetState().IsSamePosition(after));
        QVERIFY(play.boards.back().IsSamePosition(after));
        QVERIFY(!play.controller.CanRedo());
    }

    // Review shows an earlier position while play waits; the end of it takes play up again.
    void ReviewHoldsPlay()
    {
        CPlay play;
        play.controller.NewGame();
        play.RunScheduler();
        play.PlayPersonTurn();
        const CState afterRed = play.Game().GetState();
        QSignalSpy reviewed(&play.controller, &CGameController::ReviewedTurnShown);
        // Green's turn is due, but the review comes first.
        play.controller.ReviewTurn(0);
        QCOMPARE(reviewed.count(), 1);
        QCOMPARE(reviewed.at(0).at(0).toInt(), 0);
        QVERIFY(play.controller.IsReviewing());
        QCOMPARE(play.Status(), QString("The starting position."));
        play.RunScheduler();
        QCOMPARE(play.Game().GetNumMoves(), 1);
        QVERIFY(!play.controller.PressOnCell(CCoord(4, 4)));
        QCOMPARE(play.Status(), QString("Press End to return to the game."));

        play.controller.ReviewTurn(1);
        QVERIFY(play.controller.GetReviewedMove().has_value());
        QVERIFY(play.controller.GetReviewState().IsSamePosition(afterRed));
        QVERIFY(play.controller.OnReviewKey(Qt::Key_End));
        QVERIFY(!play.controller.IsReviewing());
        QCOMPARE(reviewed.back().at(0).toInt(), 0);
        play.RunScheduler();
        QCOMPARE(play.Status(), QString("Red to play."));
        QVERIFY(play.Game().GetNumMoves() >= 2);
    }

    // A person's seat given to a computer style plays on once the scheduler runs, here to the
    // end of the game, which is announced.
    void SeatChangeToTheEnd()
    {
        CPlay play;
        play.controller.NewGame();
        play.RunScheduler();
        QCOMPARE(play.Status(), QString("Red to play."));
        QSignalSpy over(&play.controller, &CGameController::GameOver);
        play.controller.SetSeatStyle(PLAYER_RED, EStyle::Stupid);
        QVERIFY(!play.controller.GetSeats().IsPersonSeat(PLAYER_RED));
        play.RunScheduler();
        QCOMPARE(play.Game().GetNumMoves(), 0);
        play.controller.PostScheduler();
        play.RunScheduler(100000);
        const int nWinner = play.Game().GetState().GetWinner();
        QVERIFY(nWinner != 0);
        const QString strOver = QString("%1 wins. Select Game -> New Game to start again.")
                                    .arg(QString::fromUtf8(g_pszNames[nWinner]));
        QCOMPARE(play.Status(), strOver);
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.at(0).at(0).toInt(), nWinner);
        QVERIFY(!play.controller.PressOnCell(CCoord(4, 4)));
        QCOMPARE(play.Status(), strOver);
    }

    // A computer's turn goes to the animation, and play waits until the animation says it has
    // ended. Pausing ends a running animation at once.
    void TheAnimationHandsPlayBack()
    {
        CPlay play;
        CHeldAnimation animation;
        play.controller.SetAnimation(&animation);
        SetSeats(play.controller, EStyle::Stupid, EStyle::Stupid, EStyle::Stupid);
        play.controller.NewGame();
        play.RunScheduler();
        QCOMPARE(animation.m_turns.size(), 1u);
        QCOMPARE(play.Game().GetNumMoves(), 1);
        QVERIFY(play.controller.IsAnimating());

        QSignalSpy shown(&play.controller, &CGameController::GameShown);
        play.controller.OnTurnAnimated();
        QCOMPARE(shown.count(), 1);
        animation.m_bRunning = false;
        play.controller.OnTurnShown();
        play.RunScheduler();
        QCOMPARE(animation.m_turns.size(), 2u);
        QCOMPARE(play.Game().GetNumMoves(), 2);

        QVERIFY(play.controller.PausePlay());
        QVERIFY(!animation.m_bRunning);
        QCOMPARE(shown.count(), 2);
        // Without an animation the turns are drawn at once, and the game plays itself out.
        play.controller.ForgetAnimation(&animation);
        play.controller.PostScheduler();
        play.RunScheduler(100000);
        QVERIFY(play.Game().GetState().GetWinner() != 0);
        QCOMPARE(animation.m_turns.size(), 2u);
    }

    // With the guides a seat that takes its time says so, as an outside engine does; without
    // them it is announced as any seat.
    void AThinkingSeatSaysSo()
    {
        for (const bool bGuides : {false, true}) {
            CPlay play;
            play.controller.SetGuides(bGuides);
            SetSeats(play.controller, EStyle::Expert, EStyle::You, EStyle::You);
            play.controller.NewGame();
            play.controller.SetExpertLevel(8);
            play.RunScheduler();
            QCOMPARE(play.Status(), bGuides ? QString("Red (Expert, level 8) is thinking.")
                                            : QString("Red to play."));
            play.controller.StopThinking();
        }
    }

    // A picked piece may land where its slides end, and nowhere once it has landed.
    void TheLandingCellsOfAPickedPiece()
    {
        CPlay play;
        SetSeats(play.controller, EStyle::You, EStyle::You, EStyle::You);
        play.controller.NewGame();
        play.RunScheduler();
        QVERIFY(play.controller.GetLandingCells().empty());
        const CMove slide = play.controller.GetWorkingState().GetMoves().front();
        std::set<std::string> expected;
        for (const CMove& move : play.controller.GetWorkingState().GetMoves())
            if (move.GetFrom() == slide.GetFrom())
                expected.insert(move.GetTo().GetLabel());
        QVERIFY(play.controller.PressOnCell(slide.GetFrom()));
        std::set<std::string> landing;
        for (const CCoord& cell : play.controller.GetLandingCells())
            landing.insert(cell.GetLabel());
        QVERIFY(landing == expected);
        play.controller.SetSlideTo(slide.GetTo());
        play.controller.EndSlide();
        QVERIFY(play.controller.IsDropPhase());
        QVERIFY(play.controller.GetLandingCells().empty());
    }

    // Suggest Move has nothing to suggest on a finished game.
    void NoSuggestionOnAFinishedGame()
    {
        CPlay play;
        SetSeats(play.controller, EStyle::Stupid, EStyle::Stupid, EStyle::Stupid);
        play.controller.NewGame();
        play.RunScheduler(100000);
        QVERIFY(play.Game().GetState().GetWinner() != 0);
        QSignalSpy suggested(&play.controller, &CGameController::TurnSuggested);
        play.controller.SuggestMove();
        QCOMPARE(play.Status(), QString("The game is over."));
        QCOMPARE(suggested.count(), 0);
    }
};

QTEST_GUILESS_MAIN(CGameControllerTest)
#include "gamecontroller_test.moc"
