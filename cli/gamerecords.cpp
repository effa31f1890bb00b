/*
 * Turns finished games into lasting output: one document file per game in a folder, and one JSON
 * line per game in a single file. Open must come first, since it claims both destinations and sets
 * the state that the other calls rely on. While games are played, FileName, Save and Line work
 * from their arguments and at most read the folder's path. WriteLines comes last, once, and closes
 * the file that Open created. Failures come back as a CResult with the path and the system's
 * reason in its text.
 */
#include "gamerecords.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "document/keldadoc.h"
#include "engine/coord.h"
#include "engine/format.h"
#include "engine/turntext.h"
#include "json.h"
#include "search/styles.h"
#include "seats.h"

namespace {

// Indexed by player number and already quoted for JSON. Entry 0 is the bare null, so a game
// without a winner needs no case of its own.
const char* const SEAT_KEYS[] = {"null", "\"red\"", "\"green\"", "\"blue\""};

// The folder must not be empty, since back() has no character to look at then. "games" and
// "games/" both give "games/0001.kld" for the name "0001.kld".
std::string PathIn(const std::string& folder, const std::string& name)
{
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Makes the folder when it is missing, then proves it can be written by making a file in it and
// removing it again (permissions alone do not tell, for one on a read-only file system).
CResult CheckFolder(const std::string& folder)
{
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) {
        // Only the last part of the path is made: a missing parent makes mkdir fail. The message
        // reports errno from whichever of the two calls failed last.
        if (errno != ENOENT || mkdir(folder.c_str(), 0777) != 0)
            return FormatFailure("Cannot make the folder \"%s\" for the games: %s.", folder.c_str(),
                                 std::strerror(errno));
    } else if (!S_ISDIR(info.st_mode)) {
        return FormatFailure("Cannot save the games in \"%s\": it is not a folder.",
                             folder.c_str());
    }
    std::string probe = PathIn(folder, ".kelda-XXXXXX");
    // mkstemp replaces the X's inside the string's own buffer, so probe holds the real name for
    // the unlink below.
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return FormatFailure("Cannot save the games in \"%s\": %s.", folder.c_str(),
                             std::strerror(errno));
    close(fd);
    unlink(probe.c_str());
    return {};
}

// A 64-bit seed as a JSON string: a reader that takes numbers as doubles would round it.
std::string SeedText(std::uint64_t nSeed)
{
    return FormatText("\"%llu\"", static_cast<unsigned long long>(nSeed));
}

// An Expert turn's view as a JSON object, null for the turn of another style.
std::string ViewText(const std::optional<CExpertView>& view)
{
    if (!view)
        return "null";
    std::string text = "{\"chances\": " + ChancesJson(view->m_Shown) +
                       ", \"raw\": " + ChancesJson(view->m_Raw) +
                       ", \"exact\": " + (view->m_bExact ? "true" : "false") +
                       ", \"pieces\": " + PiecesJson(view->m_Position) + ", \"opponents\": {";
    const char* pszComma = "";
    // The player to move is the Expert itself, so only its two opponents are listed. The separator
    // starts empty because which seat comes first depends on who is left out.
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (p != view->m_Position.GetCurrentPlayer()) {
            text += FormatText("%s%s: {\"class\": \"%s\", \"better\": %.4f}", pszComma,
                               SEAT_KEYS[p], COpponentModel::GetName(view->m_Model.Get(p)),
                               view->m_Model.GetBetterShare(p));
            pszComma = ", ";
        }
    return text + "}}";
}

}  // namespace

std::string CGameRecords::FileName(int nNumber, int nTotal, const std::string strStyle[4])
{
    // A match of 300 games gives 4 digits and game 42 becomes "0042"; one of 12000 gives 5 and
    // "00042". Equal widths keep the files in game order when sorted by name.
    const int nDigits = std::max(4, static_cast<int>(std::to_string(nTotal).size()));
    std::string name = FormatText("%0*d", nDigits, nNumber);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p) {
        std::string part = strStyle[p];
        // Each token must be one that FindStyle knows, as its result is dereferenced unchecked.
        if (RunsOutsideProgram(*FindStyle(part)))
            part = FindStyle(part)->m_pszToken;
        for (char& c : part)
            c = c == ':' ? '_' : c;
        name += "-" + part;
    }
    return name + ".kld";
}

CResult CGameRecords::Open(const std::string& strFolder, std::span<const std::string> fileNames,
                           const std::string& strLines)
{
    if (!strFolder.empty()) {
        if (CResult result = CheckFolder(strFolder); !result)
            return result;
        for (const std::string& name : fileNames) {
            const std::string path = PathIn(strFolder, name);
            if (access(path.c_str(), F_OK) == 0)
                return FormatFailure("\"%s\" is already there: the games are saved only where "
                                     "none of their files is, and none is overwritten.",
                                     path.c_str());
        }
        // Set only after every check has passed, so SavesGames stays false when the folder is
        // refused.
        m_strFolder = strFolder;
    }
    // Done after the folder's checks, so a refused folder leaves no empty file of lines behind.
    if (!strLines.empty()) {
        // "x": created here, or refused when it is already there.
        m_pLines.reset(std::fopen(strLines.c_str(), "wx"));
        if (!m_pLines && errno == EEXIST)
            return FormatFailure("\"%s\" is already there: the lines of the games go only to a "
                                 "new file, and none is overwritten.",
                                 strLines.c_str());
        if (!m_pLines)
            return FormatFailure("Cannot create \"%s\": %s.", strLines.c_str(),
                                 std::strerror(errno));
        m_strLinesPath = strLines;
    }
    return {};
}

CResult CGameRecords::Save(const std::string& fileName, const CGame& game,
                           const std::string strStyle[4]) const
{
    // The document is local to the call and gets its own copy of the game, so concurrent saves
    // share only the folder's path, which they just read.
    CKeldaDoc doc;
    *doc.GetGame() = game;
    doc.SetSeats(SeatsOf(strStyle));
    return doc.OnSaveDocument(PathIn(m_strFolder, fileName));
}

std::string CGameRecords::Line(const CPlayedGame& played, const CGame& game,
                               const std::string& file)
{
    std::string line = FormatText("{\"format\": %d, \"game\": %d, \"seed\": %s, \"styles\": {",
                                  JSON_FORMAT, played.m_nNumber, SeedText(played.m_nSeed).c_str());
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        line += FormatText("%s%s: %s", p == PLAYER_RED ? "" : ", ", SEAT_KEYS[p],
                           JsonString(played.m_pStyle[p]).c_str());
    line +=
        FormatText("}, \"winner\": %s, \"turns\": %d, \"forfeit\": ", SEAT_KEYS[played.m_nWinner],
                   game.GetNumMoves());
    if (played.m_nForfeit == PLAYER_NONE)
        line += "null";
    else
        line += FormatText("{\"player\": %s, \"reason\": %s}", SEAT_KEYS[played.m_nForfeit],
                           JsonString(played.m_strReason).c_str());
    line += ", \"file\": " + (file.empty() ? std::string("null") : JsonString(file));
    // The turns as the protocol writes them, each on the position it was played on.
    line += ", \"played\": [";
    // The finished game holds only its last position, so the turns are played again from a new
    // game to recover the position before each one.
    CGame replay;
    for (int i = 0; i < game.GetNumMoves(); ++i) {
        // The turn is formatted before it is played: its text depends on the position it starts
        // from, and the other order would describe it on the board it leads to.
        CMove move = game.GetMove(i);
        line += (i > 0 ? ", \"" : "\"") + FormatTurn(replay.GetState(), move) + "\"";
        replay.PlayChosenTurn(move.GetPlayer(), move);
    }
    line += "], \"search_seeds\": [";
    // Entry i belongs to turn i, here and in the views below, so a turn without a search still
    // writes null to keep the lists in step with "played".
    for (std::size_t i = 0; i < played.m_SearchSeeds.size(); ++i)
        line += (i > 0 ? ", " : "") +
                (played.m_SearchSeeds[i] ? SeedText(*played.m_SearchSeeds[i]) : "null");
    line += "], \"expert_views\": [";
    for (std::size_t i = 0; i < played.m_ExpertViews.size(); ++i)
        line += (i > 0 ? ", " : "") + ViewText(played.m_ExpertViews[i]);
    return line + "]}";
}

CResult CGameRecords::WriteLines(std::span<const std::string> lines)
{
    for (const std::string& line : lines)
        std::fprintf(m_pLines.get(), "%s\n", line.c_str());
    // Asked before the close, because the stream can't be used afterwards.
    const bool bWritten = std::ferror(m_pLines.get()) == 0;
    // The close comes first in the condition, so it happens even after a failed write, and it
    // flushes what is still buffered, which is where a full disk may first show. release() gives
    // up ownership so that the destructor doesn't close the file again; WritesLines is false from
    // here on.
    if (std::fclose(m_pLines.release()) != 0 || !bWritten)
        return FormatFailure("Cannot write \"%s\": %s.", m_strLinesPath.c_str(),
                             std::strerror(errno));
    return {};
}
