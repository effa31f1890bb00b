/*
 * Makes the computer seats for the three players' style tokens and plays turns through them. The
 * constructor makes one seat per distinct token, or borrows it from the caller's map when the
 * style runs an outside program. PlayTurn asks the mover's seat for a move and hands it to the
 * game only if the choice succeeded.
 */
#include "seats.h"

#include <chrono>

#include "search/expertseat.h"

CSeats SeatsOf(const std::string strStyle[4])
{
    CSeats seats;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        seats.SetStyle(p, FindStyle(strStyle[p])->m_eStyle);
    return seats;
}

CGameSeats::CGameSeats(const std::string strStyle[4], const CSeatOptions& options,
                       CKeptSeats* pKept)
{
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        if (pKept && RunsOutsideProgram(*FindStyle(strStyle[p]))) {
            // A new token gets a null entry here, filled just below. The map keeps ownership, so
            // it must outlive this object.
            std::unique_ptr<CSeat>& pSeat = (*pKept)[strStyle[p]];
            if (!pSeat)
                pSeat = MakeSeat(strStyle[p], options);
            m_pSeat[p] = pSeat.get();
            continue;
        }
        auto it = m_seats.begin();
        while (it != m_seats.end() && it->first != strStyle[p])
            ++it;
        // Growing the vector moves the unique_ptrs, not the seats, so pointers already in m_pSeat
        // stay valid.
        if (it == m_seats.end())
            it = m_seats.insert(it, {strStyle[p], MakeSeat(strStyle[p], options)});
        m_pSeat[p] = it->second.get();
    }
}

CResult CGameSeats::PlayTurn(CGame& game, CMove& move, int& nWinner, double* pMs,
                             const std::atomic<bool>* pStop)
{
    const int nPlayer = game.GetCurrentPlayer();
    std::chrono::steady_clock::time_point start;
    if (pMs)
        start = std::chrono::steady_clock::now();
    const CResult result =
        m_pSeat[nPlayer]->Choose(game.GetState(), game.GetHistory(), game.GetRandom(), move, pStop);
    if (pMs)
        *pMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count();
    if (!result)
        return result;
    nWinner = game.PlayChosenTurn(nPlayer, move);
    return result;
}

std::optional<std::uint64_t> CGameSeats::GetSearchSeed(int nPlayer) const
{
    if (const CExpertSearch* pSearch = GetExpertSearch(nPlayer))
        return pSearch->GetSeed();
    return std::nullopt;
}

const CExpertSearch* CGameSeats::GetExpertSearch(int nPlayer) const
{
    const auto* pExpert = dynamic_cast<const CExpertSeat*>(m_pSeat[nPlayer]);
    return pExpert ? &pExpert->GetSearch() : nullptr;
}
