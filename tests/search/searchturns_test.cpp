// The turns the Expert's search weighs. The rules list a slide that ends the game once for every
// cell its drop could take; in the search it is one turn, so that its copies leave room for the
// other slides, and a slide that hands the game to another player is searched like any other.
#include <gtest/gtest.h>

#include <vector>

#include "document/keldadoc.h"
#include "engine/game.h"
#include "search/analysis.h"
#include "search/expert.h"
#include "search/searchtree.h"
#include "tests/document/datafiles.h"
#include "tests/engine/positions.h"

namespace {

// Red to move with three slides that take Green's last piece, 52 drops each, and so give the game
// to Blue (six pieces against three), and three slides that take one of Blue's pieces. The Smart
// order puts the three that end the game first: their 156 copies were more than the search kept.
CState HandOverPosition()
{
    return MakePosition({{4, 4, PLAYER_GREEN},
                         {0, 0, PLAYER_RED},
                         {8, 4, PLAYER_RED},
                         {4, 8, PLAYER_RED},
                         {0, 3, PLAYER_BLUE},
                         {1, 3, PLAYER_BLUE},
                         {8, 7, PLAYER_BLUE},
                         {8, 8, PLAYER_BLUE},
                         {2, 6, PLAYER_BLUE},
                         {6, 2, PLAYER_BLUE}},
                        PLAYER_RED);
}

// The position of a saved game and what its turns tell of the players.
struct CSavedPosition
{
    CState m_State;
    COpponentModel m_Model;
};

CSavedPosition LoadPosition(const char* pszName)
{
    CKeldaDoc doc;
    EXPECT_EQ(LoadFromBytes(doc, ReadDataFile(pszName)), "") << pszName;
    CSavedPosition position{doc.GetGame()->GetState(), COpponentModel()};
    position.m_Model.Learn(doc.GetGame()->GetHistory());
    return position;
}

// Whether playing the turn ends the game with another player the winner.
bool HandsTheGameAway(const CState& position, const CMove& turn)
{
    CState after(position);
    CMove played = turn;
    after.Apply(played, true, true);
    return after.GetWinner() != PLAYER_NONE && after.GetWinner() != turn.GetPlayer();
}

TEST(SearchTurns, EverySlideOnceAnEndingSlideAmongTheRootTurns)
{
    const CState position = HandOverPosition();
    CState state(position);
    const int n = state.GenerateMoves(PLAYER_RED, true);
    const std::vector<CMove> generated = state.GetMoves();
    int nEnding = 0;
    for (const CMove& turn : generated)
        nEnding += turn.IsWinner() ? 1 : 0;
    ASSERT_EQ(nEnding, 3 * 52);
    ASSERT_EQ(n, 6 * 52);

    const CSearchTree tree(position, COpponentModel());
    const std::vector<CMove>& turns = tree.GetRootTurns();
    // The three slides that end the game lead the order, one turn each, with their first drop.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(turns[i].IsWinner()) << i;
    for (int i = 0; i < n; i += 52) {
        const CMove& slide = generated[i];
        int nFound = 0;
        for (const CMove& turn : turns)
            if (turn == slide) {
                ++nFound;
                EXPECT_TRUE(!slide.IsWinner() || turn.GetDrop() == slide.GetDrop());
            }
        SCOPED_TRACE(slide.GetFrom().GetLabel() + "-" + slide.GetTo().GetLabel());
        if (slide.IsWinner())
            EXPECT_EQ(nFound, 1);
        else
            EXPECT_GE(nFound, 1);
    }
    // Every root turn is one of the generated ones, drop and all.
    for (const CMove& turn : turns) {
        bool bFound = false;
        for (const CMove& g : generated)
            bFound = bFound || SameInEveryField(turn, g);
        EXPECT_TRUE(bFound);
    }
}

TEST(SearchTurns, NoGameHandedAwayWhenAnotherTurnKeepsItGoing)
{
    struct CCase
    {
        const char* pszName;
        CSavedPosition position;
    };
    const CCase cases[] = {
        // Blue (4 pieces) against Red (5) and Green (1), both taken for Random: each of the five
        // slides that take Green's last piece makes Red the winner; the Expert used to play one.
        {"handedaway.kld", LoadPosition("handedaway.kld")},
        // The same position as the analysis searches it, every player as the Expert.
        {"handedaway.kld, all alike", {LoadPosition("handedaway.kld").m_State, AllAlike()}},
        {"hand-over position", {HandOverPosition(), COpponentModel()}},
    };
    for (const CCase& c : cases)
        for (int nPlayouts : {800, 3200})
            for (std::uint64_t nSeed : {1u, 2u, 20107u}) {
                SCOPED_TRACE(std::string(c.pszName) + " " + std::to_string(nPlayouts) + " " +
                             std::to_string(nSeed));
                CSearchBudget budget;
                budget.m_nPlayouts = nPlayouts;
                CExpertSearch search(budget, nSeed);
                search.SetModel(c.position.m_Model);
                CMove move;
                ASSERT_TRUE(search.Choose(c.position.m_State, move));
                EXPECT_FALSE(HandsTheGameAway(c.position.m_State, move))
                    << move.GetFrom().GetLabel() << "-" << move.GetTo().GetLabel();
                // The report names each slide that ends the game once.
                const std::vector<CSearchReport::CTurn>& turns = search.GetReport().m_Turns;
                int nRepeated = 0;
                for (std::size_t i = 0; i < turns.size(); ++i)
                    for (std::size_t j = i + 1; j < turns.size() && turns[i].m_Turn.IsWinner(); ++j)
                        nRepeated += turns[i].m_Turn == turns[j].m_Turn ? 1 : 0;
                EXPECT_EQ(nRepeated, 0);
            }
}

}  // namespace
