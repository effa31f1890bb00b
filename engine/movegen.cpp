// The rules: which slides are legal (the most captures wins), their expansion into complete
// turns with every bunny drop, and playing a turn on a position.
#include <algorithm>

#include "document/settings.h"
#include "state.h"

bool CState::CanReach(int x, int y, int nPlayer) const
{
    const int w = g_Settings.GetWidth();
    for (const CCoord& d : g_Directions) {
        for (int k = 1; k < w; ++k) {
            const int cx = x + k * d.x, cy = y + k * d.y;
            if (!IsValidCell(cx, cy))
                break;
            const int v = m_nCell[cy][cx];
            if (v == nPlayer)
                return true;
            if (v != 0)
                break;
        }
    }
    return false;
}

int CState::CountNeighbours(int x, int y, int nPlayer, bool bForeign) const
{
    int n = 0;
    for (const CCoord& d : g_Directions) {
        const int cx = x + d.x, cy = y + d.y;
        if (!IsValidCell(cx, cy))
            continue;
        const int v = m_nCell[cy][cx];
        if (v != 0 && (v != nPlayer) == bForeign)
            ++n;
    }
    return n;
}

int CState::GenerateMoves(int nPlayer, bool bDrops)
{
    m_Moves.clear();
    CaptureGrid grid = {};
    int nMax = 0;
    const int w = g_Settings.GetWidth();
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (IsValidCell(x, y) && m_nCell[y][x] == 0 && TileOwner(x, y) != nPlayer
                && CanReach(x, y, nPlayer)) {
                grid[y][x] = CountNeighbours(x, y, nPlayer, true);
                nMax = std::max(nMax, grid[y][x]);
            }
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (IsValidCell(x, y) && m_nCell[y][x] == nPlayer)
                AddSlides(x, y, nPlayer, grid, nMax);
    if (bDrops)
        AddDrops();
    return static_cast<int>(m_Moves.size());
}

void CState::AddSlides(int x, int y, int nPlayer, const CaptureGrid& grid, int nMax)
{
    const int w = g_Settings.GetWidth();
    for (const CCoord& d : g_Directions) {
        for (int k = 1; k < w; ++k) {
            const int tx = x + k * d.x, ty = y + k * d.y;
            if (!IsValidCell(tx, ty) || m_nCell[ty][tx] != 0)
                break;
            if (TileOwner(tx, ty) != nPlayer && grid[ty][tx] == nMax) {
                CMove move;
                move.SetPlayer(nPlayer);
                move.SetFrom(x, y);
                move.SetTo(tx, ty);
                move.SetCaptures(nMax);
                move.SetCandidate(TileOwner(tx, ty));
                m_Moves.push_back(move);
            }
        }
    }
}

void CState::AddDrops()
{
    const std::size_t nSlides = m_Moves.size();
    const int w = g_Settings.GetWidth();
    for (std::size_t i = 0; i < nSlides; ++i) {
        CMove move = m_Moves[i];
        CState after(*this);
        after.Apply(move, true, false);
        move.SetBunny(OtherPlayer(move.GetPlayer(), move.GetCandidate()));
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < w; ++x)
                if (IsValidCell(x, y) && after.m_nCell[y][x] == 0) {
                    move.SetDrop(x, y);
                    m_Moves.push_back(move);
                }
    }
    // The slides themselves are at the front and are the only entries without a drop cell.
    const auto firstTurn = std::find_if(m_Moves.begin(), m_Moves.end(),
                                        [](const CMove& m) { return m.GetDrop().IsSet(); });
    m_Moves.erase(m_Moves.begin(), firstTurn);
}

bool CState::IsLegalMove(const CMove& move) const
{
    return std::find(m_Moves.begin(), m_Moves.end(), move) != m_Moves.end();
}

bool CState::HasMoveFrom(const CCoord& from) const
{
    return std::any_of(m_Moves.begin(), m_Moves.end(),
                       [&from](const CMove& m) { return m.GetFrom() == from; });
}

void CState::Apply(CMove& move, bool bMove, bool bDrop)
{
    if (bMove) {
        const CCoord& from = move.GetFrom();
        const CCoord& to = move.GetTo();
        m_nCell[from.y][from.x] = 0;
        m_nCell[to.y][to.x] = move.GetPlayer();
        int nCaptures = 0;
        for (const CCoord& d : g_Directions) {
            const int nx = to.x + d.x, ny = to.y + d.y;
            if (IsValidCell(nx, ny) && m_nCell[ny][nx] != 0 && m_nCell[ny][nx] != move.GetPlayer()) {
                m_nCell[ny][nx] = 0;
                ++nCaptures;
            }
        }
        move.SetCaptures(nCaptures);
        Recount();
        if (GetWinner() != 0) {
            move.SetWinner(true);
            return;
        }
    }
    if (bDrop) {
        const CCoord& drop = move.GetDrop();
        m_nCell[drop.y][drop.x] = move.GetBunny();
        Recount();
    }
    m_nPlayer = move.GetCandidate();
}
