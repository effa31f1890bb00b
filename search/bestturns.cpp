#include "bestturns.h"

#include <algorithm>

#include "engine/geometry.h"

bool CBestTurns::TieOrder(const CTie& a, const CTie& b) { return a.m_nOrder < b.m_nOrder; }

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
        m_Slides[i] = {i, CTurnScorer::GetSlideBound(slides[i], m_After[i], eScore)};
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
