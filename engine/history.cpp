/*
 * Turns a move into one 32-bit number and back. The writer stacks fields upwards from the lowest
 * bit and the reader takes them off from the same end, so Pack and Unpack must name the fields in
 * the same order and widths. CanPack is the range check; Pack itself makes none.
 */
#include "history.h"

#include "geometry.h"

namespace {

// A packed turn, from the lowest bit up: mover, candidate and bunny, captures, the winner flag,
// then the start, landing and drop cells, each as x + 9 y or NO_CELL.
constexpr int PLAYER_BITS = 2;
constexpr int CAPTURE_BITS = 3;
constexpr int FLAG_BITS = 1;
constexpr int CELL_BITS = 7;
// The fields take 6 + 3 + 1 + 21 = 31 bits.
static_assert(3 * PLAYER_BITS + CAPTURE_BITS + FLAG_BITS + 3 * CELL_BITS <= 32);
constexpr int NO_CELL = (1 << CELL_BITS) - 1;
// Grid cells are numbered 0 to 80, so 127 can't be mistaken for one.
static_assert(MAX_WIDTH * MAX_WIDTH <= NO_CELL);

bool Fits(int nValue, int nBits) { return nValue >= 0 && nValue < (1 << nBits); }

// Tests the square grid, not the hexagon: (8, 0) passes although it is off the board.
bool FitsCell(const CCoord& c)
{
    return c == CCoord() || (c.x >= 0 && c.x < MAX_WIDTH && c.y >= 0 && c.y < MAX_WIDTH);
}

// Fields go in and come out in the same order, each above the one before.
class CBitWriter
{
public:
    void Put(int nValue, int nBits)
    {
        // Nothing is masked here, so a negative or too large value would spill into the fields
        // above.
        m_nValue |= static_cast<std::uint32_t>(nValue) << m_nShift;
        m_nShift += nBits;
    }
    void PutCell(const CCoord& c)
    {
        Put(c == CCoord() ? NO_CELL : c.x + MAX_WIDTH * c.y, CELL_BITS);
    }
    std::uint32_t GetValue() const { return m_nValue; }

private:
    std::uint32_t m_nValue = 0;
    int m_nShift = 0;
};

class CBitReader
{
public:
    explicit CBitReader(std::uint32_t nValue) : m_nValue(nValue) {}
    int Get(int nBits)
    {
        const auto n = static_cast<int>(m_nValue & ((1u << nBits) - 1));
        m_nValue >>= nBits;
        return n;
    }
    CCoord GetCell()
    {
        // Undoes x + 9 y: (4, 2) is stored as 22, and 22 % 9 = 4, 22 / 9 = 2.
        const int n = Get(CELL_BITS);
        return n == NO_CELL ? CCoord() : CCoord(n % MAX_WIDTH, n / MAX_WIDTH);
    }

private:
    std::uint32_t m_nValue;
};

}  // namespace

bool CHistory::CanPack(const CMove& move)
{
    return Fits(move.GetPlayer(), PLAYER_BITS) && Fits(move.GetCandidate(), PLAYER_BITS) &&
           Fits(move.GetBunny(), PLAYER_BITS) && Fits(move.GetCaptures(), CAPTURE_BITS) &&
           Fits(move.GetWinnerFlag(), FLAG_BITS) && FitsCell(move.GetFrom()) &&
           FitsCell(move.GetTo()) && FitsCell(move.GetDrop());
}

std::uint32_t CHistory::Pack(const CMove& move)
{
    CBitWriter bits;
    // Mover 1, candidate 2, bunny 3 and 2 captures without a win give 1 + 8 + 48 + 128 = 185 in
    // the low ten bits.
    bits.Put(move.GetPlayer(), PLAYER_BITS);
    bits.Put(move.GetCandidate(), PLAYER_BITS);
    bits.Put(move.GetBunny(), PLAYER_BITS);
    bits.Put(move.GetCaptures(), CAPTURE_BITS);
    bits.Put(move.GetWinnerFlag(), FLAG_BITS);
    bits.PutCell(move.GetFrom());
    bits.PutCell(move.GetTo());
    bits.PutCell(move.GetDrop());
    return bits.GetValue();
}

CMove CHistory::Unpack(std::uint32_t nPacked)
{
    CBitReader bits(nPacked);
    CMove move;
    move.SetPlayer(bits.Get(PLAYER_BITS));
    move.SetCandidate(bits.Get(PLAYER_BITS));
    move.SetBunny(bits.Get(PLAYER_BITS));
    move.SetCaptures(bits.Get(CAPTURE_BITS));
    // The flag comes back as 0 or 1, the only values CanPack admits.
    move.SetWinner(bits.Get(FLAG_BITS) != 0);
    move.SetFrom(bits.GetCell());
    move.SetTo(bits.GetCell());
    move.SetDrop(bits.GetCell());
    return move;
}
