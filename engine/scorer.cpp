#include "scorer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Slack for the rounding of the bound's and the score's sums.
constexpr double BOUND_SLACK = 1e-9;
// A score above every other: a turn that wins.
constexpr double WIN_SCORE = 1000.0;

// The danger and initiative terms of the scores for the counts that occur in games, worked out
// once with the same operations as ScoreOutcome's, so that each score stays the same to the last
// bit without its divisions.
struct CTerms
{
    // Danger per third of the pieces: [pieces][n + MAX_DANGER] = n / (pieces / 3), for n from
    // -MAX_DANGER to MAX_DANGER (twice one exposure less two others, each 0 to 6).
    static constexpr int PIECES = 32;
    static constexpr int MAX_DANGER = 12;
    double m_dDanger[PIECES][2 * MAX_DANGER + 1];
    // Twice the square of the control chance mine / count: [count][mine].
    static constexpr int COUNT = 16;
    double m_dInitiative[COUNT][COUNT];
};

constexpr CTerms BuildTerms()
{
    CTerms terms{};
    for (int nPieces = 1; nPieces < CTerms::PIECES; ++nPieces)
        for (int n = -CTerms::MAX_DANGER; n <= CTerms::MAX_DANGER; ++n)
            terms.m_dDanger[nPieces][n + CTerms::MAX_DANGER] = n / (nPieces / 3.0);
    for (int nCount = 1; nCount < CTerms::COUNT; ++nCount)
        for (int nMine = 0; nMine <= nCount; ++nMine) {
            const double k = static_cast<double>(nMine) / nCount;
            terms.m_dInitiative[nCount][nMine] = 2.0 * k * k;
        }
    return terms;
}

constexpr CTerms TERMS = BuildTerms();

}  // namespace

CTurnScorer::CTurnScorer(const CState& state, EScore eScore)
    : m_State(state),
      m_eScore(eScore),
      m_StateMap(state),
      m_AfterMap(m_StateMap),
      m_Tally(m_AfterMap)
{
}

void CTurnScorer::PrepareSlide(const CMove& move)
{
    // As a slide is played: its start cell is emptied, its landing cell filled, and then the
    // opponents' pieces next to the landing cell are captured.
    const CBoardGeometry& board = BoardGeometry();
    m_Slide = move;
    const int nPlayer = move.GetPlayer();
    const CCellSet from = CCellSet::Of(board.GetCell(move.GetFrom()));
    const CCellSet to = CCellSet::Of(board.GetCell(move.GetTo()));
    m_Captured = board.m_NearCells[board.GetCell(move.GetTo())] &
                 ~(m_State.GetCells(PLAYER_NONE) | m_State.GetCells(nPlayer) | from);
    const CCellSet changed = from | to | m_Captured;
    for (int v = 0; v < 4; ++v) {
        CCellSet cells = m_State.GetCells(v) & ~changed;
        if (v == PLAYER_NONE)
            cells |= (from | m_Captured) & ~to;
        if (v == nPlayer)
            cells |= to;
        m_nCount[v] = cells.Count();
    }
    // A slide that ends the game leaves the player to move as it was; otherwise the game goes on.
    m_nSlideWinner = CState::GetWinner(m_nCount, m_State.GetCurrentPlayer());
    m_dSlideBound = GetBound(move, m_nCount, m_nSlideWinner, m_eScore);
    m_bTallied = false;
    m_nDropBunny = PLAYER_NONE;
}

void CTurnScorer::PrepareTally()
{
    const CBoardGeometry& board = BoardGeometry();
    m_AfterMap = m_StateMap;
    m_AfterMap.SetCell(board.GetCell(m_Slide.GetFrom()), PLAYER_NONE);
    m_AfterMap.SetCell(board.GetCell(m_Slide.GetTo()), m_Slide.GetPlayer());
    for (int c : m_Captured)
        m_AfterMap.SetCell(c, PLAYER_NONE);
    // The Stupid score has no control term, so its tally takes no next player.
    m_Tally.Count(m_eScore == SMART ? m_Slide.GetCandidate() : PLAYER_NONE, m_Slide.GetPlayer());
    m_bTallied = true;
}

void CTurnScorer::PrepareFor(const CMove& move)
{
    if (!(move == m_Slide) || move.GetCandidate() != m_Slide.GetCandidate())
        PrepareSlide(move);
}

double CTurnScorer::GetBound(const CMove& move)
{
    PrepareFor(move);
    return m_dSlideBound;
}

double CTurnScorer::Score(const CMove& move)
{
    PrepareFor(move);
    if (!m_bTallied)
        PrepareTally();
    int nCount[4] = {m_nCount[0], m_nCount[1], m_nCount[2], m_nCount[3]};
    // After a slide that ends the game no piece is dropped.
    if (m_nSlideWinner != PLAYER_NONE) {
        const COutcome outcome = GetOutcome(move, nCount, m_nSlideWinner);
        return ScoreOutcome(move, outcome, m_Tally.GetSurvey());
    }
    // The drop puts a bunny piece on one cell and hands the turn to the candidate.
    const int nDrop = BoardGeometry().GetCell(move.GetDrop());
    const int nOld = m_AfterMap.GetCell(nDrop);
    const CReachMap::CSurvey survey = m_Tally.SurveyWithPiece(nDrop, move.GetBunny());
    if (nOld == PLAYER_NONE && move.GetBunny() == m_nDropBunny)
        return ScoreOutcome(move, m_DropOutcome, survey);
    --nCount[nOld];
    ++nCount[move.GetBunny()];
    const COutcome outcome =
        GetOutcome(move, nCount, CState::GetWinner(nCount, move.GetCandidate()));
    if (nOld == PLAYER_NONE) {
        m_nDropBunny = move.GetBunny();
        m_DropOutcome = outcome;
    }
    return ScoreOutcome(move, outcome, survey);
}

double CTurnScorer::GetSlideBound(const CMove& slide, const CState& after, EScore eScore)
{
    const int nCount[4] = {after.GetCount(0), after.GetCount(1), after.GetCount(2),
                           after.GetCount(3)};
    return GetBound(slide, nCount, after.GetWinner(), eScore);
}

double CTurnScorer::GetBound(const CMove& slide, const int nCountAfter[4], int nWinner,
                             EScore eScore)
{
    const int me = slide.GetPlayer(), cand = slide.GetCandidate();
    const int bun = OtherPlayer(me, cand);
    if (nWinner == me)
        return WIN_SCORE;
    // The drop puts one of the bunny's pieces on an empty cell, unless the slide ended the game.
    int nCount[4] = {nCountAfter[0], nCountAfter[1], nCountAfter[2], nCountAfter[3]};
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
    return (eScore == STUPID ? dBound : dBound + 2.0) + BOUND_SLACK;
}

CTurnScorer::COutcome CTurnScorer::GetOutcome(const CMove& move, const int nCount[4], int nWinner)
{
    // Material: the lead over each opponent, squared with its sign, per third of all pieces.
    const int nMe = nCount[move.GetPlayer()], nCand = nCount[move.GetCandidate()],
              nBun = nCount[move.GetBunny()];
    const int nPieces = nMe + nCand + nBun;
    const double dThird = nPieces / 3.0;
    const int d1 = nMe - nCand, d2 = nMe - nBun;
    return {nWinner, nPieces, dThird, (d1 * std::abs(d1) + d2 * std::abs(d2)) / dThird};
}

double CTurnScorer::ScoreOutcome(const CMove& move, const COutcome& outcome,
                                 const CReachMap::CSurvey& survey) const
{
    const int me = move.GetPlayer();
    // A win, or a tie as the last mover.
    if (outcome.m_nWinner == me)
        return 1000.0;
    // Danger: how many of the mover's pieces one landing could take, against the opponents'.
    const int* nExposed = survey.m_nExposed;
    const int nDanger =
        2 * nExposed[me] - nExposed[move.GetCandidate()] - nExposed[move.GetBunny()];
    const double dDanger = outcome.m_nPieces > 0 && outcome.m_nPieces < CTerms::PIECES
                               ? TERMS.m_dDanger[outcome.m_nPieces][nDanger + CTerms::MAX_DANGER]
                               : nDanger / outcome.m_dThird;
    if (m_eScore == STUPID)
        return 4.0 * outcome.m_dMaterial - 0.5 * dDanger;
    // Initiative: the chance that the candidate's best landing is on the mover's tile.
    double dInitiative;
    if (survey.m_nCount > 0 && survey.m_nCount < CTerms::COUNT) {
        dInitiative = TERMS.m_dInitiative[survey.m_nCount][survey.m_nMine];
    } else {
        const double k = survey.GetControlChance();
        dInitiative = 2.0 * k * k;
    }
    return (dInitiative + 4.0 * outcome.m_dMaterial) - 0.5 * dDanger;
}
