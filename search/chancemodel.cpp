/*
 * Keeps running sums of the players' losses, gathers a position's features from them and from the
 * slides of each player, and weighs those features together with the rates of a search.
 * CChanceFeatures::Of fills what does not depend on a rate; CChanceModel::Apply then asks WithRate
 * for each player's full vector, whose order must match that of the weights, and passes the
 * weighted sums to SharesOfScores.
 */
#include "chancemodel.h"

#include <algorithm>
#include <cmath>

#include "chanceshares.h"

void CPlayHistory::Add(int nPlayer, double dLoss)
{
    m_dLoss[nPlayer] += dLoss;
    ++m_nTurns[nPlayer];
    // Index 0 gathers everyone's turns, so players must be numbered from 1.
    m_dLoss[0] += dLoss;
    ++m_nTurns[0];
}

double CPlayHistory::GetMeanLoss(int nPlayer) const
{
    // The prior also keeps the divisor above zero: without turns the mean is 0.10, and one turn
    // that lost 0.40 makes it (0.40 + 0.20) / 3 = 0.20.
    return (m_dLoss[nPlayer] + PRIOR_TURNS * PRIOR_LOSS) / (m_nTurns[nPlayer] + PRIOR_TURNS);
}

double CPlayHistory::GetMeanLoss() const
{
    return (m_dLoss[0] + 3 * PRIOR_TURNS * PRIOR_LOSS) / (m_nTurns[0] + 3 * PRIOR_TURNS);
}

CChanceFeatures CChanceFeatures::Of(const CState& position, int nTurns, const CPlayHistory& history)
{
    CChanceFeatures features;
    int nPieces = 0;
    int nSlides = 0;
    int nSlidesOf[4] = {0, 0, 0, 0};
    int nCaptures[4] = {0, 0, 0, 0};
    // Generating slides changes the state that holds them, so it is done on a copy.
    CState copy = position;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        if (position.GetCount(p) == 0)
            continue;
        features.m_bOnBoard[p] = true;
        nPieces += position.GetCount(p);
        nSlidesOf[p] = copy.GenerateMoves(p, false);
        nSlides += nSlidesOf[p];
        // Only the first slide is read, so this is the largest capture only while the generator
        // puts such a slide first.
        nCaptures[p] = nSlidesOf[p] > 0 ? copy.GetMoves().front().GetCaptures() : 0;
    }
    const int nMover = position.GetCurrentPlayer();
    // Steps round 1, 2, 3, 1 past an eliminated player: with 3 to move and 1 gone, it tries 1 and
    // stops at 2.
    int nNext = nMover;
    for (int i = 0; i < 2; ++i) {
        nNext = nNext % 3 + 1;
        if (features.m_bOnBoard[nNext])
            break;
    }
    const double dGone = std::min(nTurns, GAME_LENGTH) / static_cast<double>(GAME_LENGTH);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (features.m_bOnBoard[p])
            features.m_dPosition[p] = {
                static_cast<double>(position.GetCount(p)) / nPieces,
                p == nMover ? 1.0 : 0.0,
                p == nNext && p != nMover ? 1.0 : 0.0,
                nSlides > 0 ? static_cast<double>(nSlidesOf[p]) / nSlides : 0.0,
                nCaptures[p] / 3.0,
                history.GetMeanLoss(p),
                history.GetMeanLoss(),
                dGone,
            };
    return features;
}

std::array<double, CChanceFeatures::FEATURES> CChanceFeatures::WithRate(int p, double dRate,
                                                                        bool bCertain) const
{
    const std::array<double, POSITION_FEATURES>& own = m_dPosition[p];
    const double dLog = bCertain ? 0.0 : std::log(dRate + RATE_FLOOR);
    // Read by place from the end of the position's features: a feature added in Of after these two
    // would shift what is taken here.
    const double dGone = own[POSITION_FEATURES - 1];
    const double dAllLoss = own[POSITION_FEATURES - 2];
    std::array<double, FEATURES> all = {};
    all[0] = dLog;
    all[1] = bCertain ? dRate : 0.0;
    std::copy(own.begin(), own.end(), all.begin() + 2);
    all[POSITION_FEATURES + 2] = dLog * dGone;
    all[POSITION_FEATURES + 3] = own[0] * dGone;
    all[POSITION_FEATURES + 4] = dLog * dAllLoss;
    all[POSITION_FEATURES + 5] = own[0] * dAllLoss;
    return all;
}

CWinChances CChanceModel::Apply(const CWinChances& raw, const CChanceFeatures& features) const
{
    if (m_bIdentity)
        return raw;
    int nOnBoard = 0;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        nOnBoard += features.m_bOnBoard[p] ? 1 : 0;
    if (nOnBoard == 0)
        return raw;
    const bool bCertain = std::max({raw.m_dChance[1], raw.m_dChance[2], raw.m_dChance[3]}) >= 1.0;
    double dScore[4] = {0.0, 0.0, 0.0, 0.0};
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        if (!features.m_bOnBoard[p])
            continue;
        const auto all = features.WithRate(p, raw.m_dChance[p], bCertain);
        for (std::size_t i = 0; i < all.size(); ++i)
            dScore[p] += m_dWeight[i] * all[i];
    }
    return SharesOfScores(dScore, features.m_bOnBoard, m_dShrink);
}
