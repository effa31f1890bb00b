/*
 * Turns become text and text becomes turns, with the position deciding whether a drop belongs to
 * the turn. Both directions play the slide on a copy to learn whether it ends the game. Reading
 * goes in two stages: the shape of the text and its cells first, then a match against turns
 * generated from the position. The caller's position is never changed.
 */
#include "turntext.h"

#include <algorithm>

#include "format.h"

namespace {

// Whether the slide of the turn leaves a player without pieces, so that no drop follows.
bool SlideEndsGame(const CState& position, const CMove& turn)
{
    // Apply records a win in the move it is given, so both the position and the turn are copied.
    CState after(position);
    CMove slide = turn;
    after.Apply(slide, true, false);
    return slide.IsWinner();
}

// "D2" is row D, column 2; false for anything that is not a cell of the board.
bool ParseCell(std::string_view text, CCoord& cell)
{
    if (text.size() != 2 || text[0] < 'A' || text[0] > 'Z' || text[1] < '1' || text[1] > '9')
        return false;
    // The column comes first and both count from 0: "D2" gives CCoord(1, 3). Letters past the last
    // row get this far and are left to IsValidCell.
    cell = CCoord(text[1] - '1', text[0] - 'A');
    return IsValidCell(cell);
}

}  // namespace

std::string FormatTurn(const CState& position, const CMove& turn)
{
    std::string text = turn.GetFrom().GetLabel();
    text.append("-").append(turn.GetTo().GetLabel());
    if (!SlideEndsGame(position, turn))
        text.append(" ").append(turn.GetDrop().GetLabel());
    return text;
}

std::vector<std::string> ListTurns(const CState& position)
{
    CState state(position);
    state.GenerateMoves(state.GetCurrentPlayer(), true);
    std::vector<std::string> texts;
    // The turns of one slide come one after another, one per drop.
    const CMove* pSlide = nullptr;
    bool bEnds = false;
    for (const CMove& turn : state.GetMoves()) {
        // Equality ignores the drop, so this compares slides only. The pointer stays good because
        // the state's move list is not touched during the loop.
        const bool bSameSlide = pSlide && *pSlide == turn;
        if (!bSameSlide) {
            pSlide = &turn;
            bEnds = SlideEndsGame(position, turn);
        }
        // An ending slide is written for its first entry only; its other entries would give the
        // same text.
        if (!(bEnds && bSameSlide))
            texts.push_back(FormatTurn(position, turn));
    }
    return texts;
}

bool ReadTurnCells(std::string_view text, CCoord& from, CCoord& to, CCoord& drop, bool& bDrop)
{
    const std::vector<std::string_view> words = SplitWords(text);
    bDrop = words.size() == 2;
    // The word count is tested before words[0] is read. On failure some of the cells may already
    // have been written.
    return (words.size() == 1 || words.size() == 2) && words[0].size() == 5 && words[0][2] == '-' &&
           ParseCell(words[0].substr(0, 2), from) && ParseCell(words[0].substr(3), to) &&
           (!bDrop || ParseCell(words[1], drop));
}

bool ParseTurn(const CState& position, std::string_view text, CMove& turn, std::string& error)
{
    CCoord from, to, drop;
    bool bDrop = false;
    if (!ReadTurnCells(text, from, to, drop, bDrop)) {
        error = "Not a turn of this board: write FROM-TO DROP, as D2-D7 F5.";
        return false;
    }
    if (position.GetWinner() != PLAYER_NONE) {
        error = "The game is over.";
        return false;
    }
    const int nPlayer = position.GetCurrentPlayer();
    CState state(position);
    state.GenerateMoves(nPlayer, true);
    const std::vector<CMove>& turns = state.GetMoves();
    CMove slide;
    slide.SetPlayer(nPlayer);
    slide.SetFrom(from);
    slide.SetTo(to);
    const char* pszRefusal = nullptr;
    // Ownership is tested first, so that an empty cell or an opponent's piece is not answered with
    // the message about captures.
    if (position.GetCell(from) != nPlayer)
        pszRefusal = "That is not your piece.";
    else if (!state.HasMoveFrom(from))
        pszRefusal = "Another piece captures more opponent's pieces than this one.";
    else if (!state.IsLegalMove(slide))
        pszRefusal = "That is not a valid move.";
    if (pszRefusal) {
        error = pszRefusal;
        return false;
    }
    // The turns of a slide differ only in their drop; one that ends the game takes the first.
    auto it = std::find(turns.begin(), turns.end(), slide);
    if (SlideEndsGame(position, *it)) {
        if (bDrop) {
            error = "That slide ends the game: it takes no drop.";
            return false;
        }
        turn = *it;
        return true;
    }
    if (!bDrop) {
        error = "The turn needs the cell of its drop: FROM-TO DROP.";
        return false;
    }
    // The search resumes at the slide's first entry, but must still compare the slide, since a
    // later slide can have the same drop.
    it = std::find_if(it, turns.end(),
                      [&](const CMove& m) { return m == slide && m.GetDrop() == drop; });
    if (it == turns.end()) {
        error = "The bunny piece must be dropped at an empty point.";
        return false;
    }
    turn = *it;
    return true;
}
