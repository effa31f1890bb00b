#include "bestturns.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace {

// Slack for the rounding of the bound's and the score's sums.
constexpr double BOUND_SLACK = 1e-9;
// A score above every other: a turn that wins.
constexpr double WIN_SCORE = 1000.0;

}  // namespace

bool CBestTurns::TieOrder(const CTie& a, const CTie& b) { return a.m_nOrder < b.m_nOrder; }

double CBestTurns::GetSlideBound(const CMove& slide, const CState& after,
                                 CTurnScorer::EScore eScore)
{
    const int me = slide.GetPlayer(), cand = slide.GetCandidate();
    const int bun = OtherPlayer(me, cand);
    const int nWinner = after.GetWinner();
    if (nWinner == me)
        return WIN_SCORE;
    // The drop puts one of the bunny's pieces on an empty cell, unless the slide ended the game.
    int nCount[4] = {after.GetCount(0), after.GetCount(1), after.GetCount(2), after.GetCount(3)};
    if (nWinner == PLAYER_NONE)
        ++nCount[bun];
    // Material is fixed by the counts; one landing captures at most six pieces, and at most all
    // of a player's; the initiative term is at most 2.
    const int nMe = nCount[me], nCand = nCount[cand], nBun = nCount[bun];
    const double dThird = (nMe + nCand + nBun) / 3.0;
    const int d1 = nMe - nCand, d2 = nMe - nBun;
    const double dMaterial = (d1 * std::abs(d1) + d2 * std::abs(d2)) / dThird;
    const double dDanger = -(std::min(6, nCand) + std::min(6, nBun)) / dThird;
    const double dBound = 4.0 * dMaterial - 0.5 * dDanger;
    return (eScore == CTurnScorer::STUPID ? dBound : dBound + 2.0) + BOUND_SLACK;
}

double CBestTurns::Find(const CState& state, CTurnScorer::EScore eScore)
{
    const std::vector<CMove>& slides = state.GetMoves();
    const int nSlides = static_cast<int>(slides.size());
    m_Slides.resize(nSlides);
    if (static_cast<int>(m_After.size()) < nSlides)
        m_After.resize(nSlides);
    for (int i = 0; i < nSlides; ++i) {
        m_After[i] = state;
        CMove slide = slides[i];
        m_After[i].Apply(slide, true, false);
        m_Slides[i] = {i, GetSlideBound(slides[i], m_After[i], eScore)};
    }
    // The slides of the highest bounds first find a high score soon, and so pass over most others.
    std::stable_sort(m_Slides.begin(), m_Slides.end(),
                     [](const CSlide& a, const CSlide& b) { return a.m_dBound > b.m_dBound; });
    CTurnScorer scorer(state, eScore);
    const CBoardGeometry& board = BoardGeometry();
    double dBest = 0.0;
    m_Best.clear();
    m_Ties.clear();
    for (const CSlide& s : m_Slides) {
        if (!m_Best.empty() && s.m_dBound < dBest)
            break;
        CMove move = slides[s.m_nIndex];
        move.SetBunny(OtherPlayer(move.GetPlayer(), move.GetCandidate()));
        const CState& after = m_After[s.m_nIndex];
        // As in the generated turns, every drop of a slide that ends the game is marked.
        move.SetWinner(after.GetWinner() != PLAYER_NONE);
        for (int c = 0; c < CBoardGeometry::CELLS; ++c) {
            if (after.GetCell(board.m_Coord[c]) != PLAYER_NONE)
                continue;
            move.SetDrop(board.m_Coord[c]);
            const double dScore = scorer.Score(move);
            if (m_Best.empty() || dScore > dBest) {
                dBest = dScore;
                m_Best.clear();
                m_Ties.clear();
            }
            if (dScore == dBest) {
                m_Best.push_back(move);
                m_Ties.push_back({s.m_nIndex * CBoardGeometry::CELLS + c, move});
            }
        }
    }
    // Back to the order of the generated turns: by slide, then by drop cell.
    if (!std::is_sorted(m_Ties.begin(), m_Ties.end(), TieOrder)) {
        std::sort(m_Ties.begin(), m_Ties.end(), TieOrder);
        for (std::size_t i = 0; i < m_Ties.size(); ++i)
            m_Best[i] = m_Ties[i].m_Move;
    }
    return dBest;
}
