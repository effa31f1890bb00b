#pragma once

#include "coord.h"

class CArchive;

// One turn: the mover slides from one cell to another, captures the opponents next to the
// landing cell, and drops a piece of the bunny; the candidate (owner of the landing tile) moves next.
class CMove
{
public:
    // Eleven 32-bit values in a saved game.
    static constexpr int STORED_SIZE = 44;

    void Reset() { *this = CMove(); }
    bool IsComplete() const;

    // Turns are the same when mover, start and landing cell agree; drop and counts are ignored.
    bool operator==(const CMove& other) const
    {
        return m_nPlayer == other.m_nPlayer && m_From == other.m_From && m_To == other.m_To;
    }

    int GetPlayer() const { return m_nPlayer; }
    int GetBunny() const { return m_nBunny; }
    int GetCandidate() const { return m_nCandidate; }
    int GetCaptures() const { return m_nCaptures; }
    bool IsWinner() const { return m_bWinner != 0; }
    // The flag as stored: 1 for the turn that won, 0 for every other (a loaded file may hold more).
    int GetWinnerFlag() const { return m_bWinner; }
    const CCoord& GetFrom() const { return m_From; }
    const CCoord& GetTo() const { return m_To; }
    const CCoord& GetDrop() const { return m_Drop; }

    void SetPlayer(int n) { m_nPlayer = n; }
    void SetBunny(int n) { m_nBunny = n; }
    void SetCandidate(int n) { m_nCandidate = n; }
    void SetCaptures(int n) { m_nCaptures = n; }
    void SetWinner(bool b) { m_bWinner = b ? 1 : 0; }
    void SetFrom(int x, int y) { m_From.Set(x, y); }
    void SetFrom(const CCoord& c) { m_From = c; }
    void SetTo(int x, int y) { m_To.Set(x, y); }
    void SetTo(const CCoord& c) { m_To = c; }
    void SetDrop(int x, int y) { m_Drop.Set(x, y); }
    void SetDrop(const CCoord& c) { m_Drop = c; }
    void ClearFrom() { m_From.Clear(); }

    // Player, candidate, bunny, captures, winner flag, from, to, drop.
    void Serialize(CArchive& ar);

private:
    int m_nPlayer = 0;
    int m_nBunny = 0;
    int m_nCandidate = 0;
    CCoord m_From;
    CCoord m_To;
    CCoord m_Drop;
    int m_nCaptures = 0;
    int m_bWinner = 0;
};

// The same turn: mover, slide and drop alike; a slide that ends the game drops nothing, so its
// drop cell does not count.
inline bool SameTurn(const CMove& a, const CMove& b)
{
    return a == b && (a.IsWinner() || b.IsWinner() || a.GetDrop() == b.GetDrop());
}
