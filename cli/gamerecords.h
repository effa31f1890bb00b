#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/result.h"
#include "search/opponentmodel.h"
#include "search/searchreport.h"

// What `kelda-cli match` writes of its games when asked, so that each can be played again: a .kld
// file per game in a folder (--save-games) and a JSON line per game in a file (--games-jsonl).

// What an Expert seat made of the position it chose a turn in: each player's chance of winning as
// it shows it and as its playouts gave it (bExact when its search proved them), and what it took
// the other players for.
struct CExpertView
{
    CWinChances m_Shown;
    CWinChances m_Raw;
    bool m_bExact = false;
    CState m_Position;
    COpponentModel m_Model;
};

// One game played to its end: its number (from 1), its seed, the style token of each seat ([0] is
// unused), how it ended, and for each of its turns the seed that the search of an Expert seat
// started from and what that search made of the position (none for a turn of another style).
struct CPlayedGame
{
    int m_nNumber = 0;
    std::uint64_t m_nSeed = 0;
    const std::string* m_pStyle = nullptr;
    int m_nWinner = 0;
    int m_nForfeit = 0;
    std::string m_strReason;
    std::vector<std::optional<std::uint64_t>> m_SearchSeeds;
    std::vector<std::optional<CExpertView>> m_ExpertViews;
};

class CGameRecords
{
public:
    // "0042-expert-smart-smart.kld": the game's number, as wide as the largest (at least four
    // digits), and the style of each seat, Red first; ':' in a token becomes '_' and an outside
    // engine is "engine" alone, so that no command line goes into a file name.
    static std::string FileName(int nNumber, int nTotal, const std::string strStyle[4]);

    // Before any game is played: makes the folder when it is missing, checks that it is a folder
    // that can be written and holds none of the files named, and creates the file of lines. An
    // empty path asks for nothing. Nothing is ever overwritten: a file already there is refused.
    CResult Open(const std::string& strFolder, std::span<const std::string> fileNames,
                 const std::string& strLines);

    bool SavesGames() const { return !m_strFolder.empty(); }
    bool WritesLines() const { return m_pLines != nullptr; }

    // Writes the game as a .kld file in the folder, as `selfplay --save` writes it. Games on
    // different threads may be saved at once.
    CResult Save(const std::string& fileName, const CGame& game,
                 const std::string strStyle[4]) const;

    // The game's JSON line (without its newline); file is its .kld file, or empty.
    static std::string Line(const CPlayedGame& played, const CGame& game, const std::string& file);

    // Writes the lines, one per game in the order of the games, and closes the file.
    CResult WriteLines(std::span<const std::string> lines);

private:
    std::string m_strFolder;
    std::string m_strLinesPath;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_pLines{nullptr, std::fclose};
};
