// The reach map changed cell by cell must agree with one built afresh from the same board.
#include <gtest/gtest.h>

#include <random>

#include "engine/geometry.h"
#include "engine/reachmap.h"
#include "engine/state.h"

namespace {

void ExpectSameSurvey(const CReachMap::CSurvey& a, const CReachMap::CSurvey& b)
{
    for (int n = PLAYER_RED; n <= PLAYER_BLUE; ++n)
        ASSERT_EQ(a.m_nExposed[n], b.m_nExposed[n]);
    ASSERT_EQ(a.m_nBest, b.m_nBest);
    ASSERT_EQ(a.m_nCount, b.m_nCount);
    ASSERT_EQ(a.m_nMine, b.m_nMine);
}

void ExpectSameSurveys(const CReachMap& changed, const CReachMap& fresh)
{
    for (int c = 0; c < CReachMap::CELLS; ++c)
        ASSERT_EQ(changed.GetCell(c), fresh.GetCell(c));
    for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            ASSERT_NO_FATAL_FAILURE(ExpectSameSurvey(changed.Survey(q, p), fresh.Survey(q, p)));
}

TEST(ReachMap, CellByCellChangesMatchAFreshMap)
{
    std::mt19937 random(7);
    CState state;
    state.SetUp();
    CReachMap map(state);
    const CBoardGeometry& board = BoardGeometry();
    // Pieces come and go anywhere, also replacing one another, as slides, captures and drops do.
    for (int nStep = 0; nStep < 2000; ++nStep) {
        const int c = static_cast<int>(random() % CReachMap::CELLS);
        const int v = static_cast<int>(random() % 4);
        state.SetCell(board.m_Coord[c], v);
        map.SetCell(c, v);
        if (nStep % 10 == 0) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameSurveys(map, CReachMap(state))) << "step " << nStep;
        }
    }
}

}  // namespace

namespace {

// Surveying "as if a piece stood on the cell" must give what putting it there gives.
TEST(ReachMap, SurveyWithAPieceMatchesPuttingItThere)
{
    std::mt19937 random(11);
    const CBoardGeometry& board = BoardGeometry();
    for (int nBoard = 0; nBoard < 40; ++nBoard) {
        CState state;
        state.SetUp();
        for (int c = 0; c < CReachMap::CELLS; ++c)
            state.SetCell(board.m_Coord[c], random() % 3 == 0 ? static_cast<int>(random() % 4) : 0);
        const CReachMap map(state);
        for (int q = PLAYER_RED; q <= PLAYER_BLUE; ++q)
            for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
                const CReachMap::CTally tally(map, q, p);
                for (int c = 0; c < CReachMap::CELLS; ++c)
                    for (int v = PLAYER_RED; v <= PLAYER_BLUE; ++v) {
                        CReachMap placed(map);
                        placed.SetCell(c, v);
                        ASSERT_NO_FATAL_FAILURE(
                            ExpectSameSurvey(tally.SurveyWithPiece(c, v), placed.Survey(q, p)))
                            << "board " << nBoard << " cell " << c << " piece " << v;
                    }
            }
    }
}

}  // namespace
