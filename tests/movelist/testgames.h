#pragma once

// Games for the move list tests, played by the engine with three computer seats.

#include <QFile>
#include <QString>
#include <climits>
#include <vector>

#include "document/settings.h"
#include "engine/archive.h"
#include "engine/game.h"

// Plays from the start with three Random seats until a player wins or nMaxTurns have been played.
inline void PlaySeededGame(CGame& game, unsigned nSeed, int nMaxTurns = INT_MAX)
{
    game.NewGame();
    game.GetRandom().Seed(nSeed);
    while (game.GetState().GetWinner() == 0 && game.GetNumMoves() < nMaxTurns) {
        CMove move;
        game.ComputerTurn(game.GetCurrentPlayer(), EStyle::Random, move);
    }
}

// A single game lasts a few dozen turns, so a long history is made of the turns of several
// seeded games, one after another, and written as a saved game. The position is that of the
// last game where it was cut off.
inline bool SaveLongHistory(const QString& path, int nTurns)
{
    std::vector<CMove> history;
    CGame game;
    for (unsigned nSeed = 1; static_cast<int>(history.size()) < nTurns; ++nSeed) {
        PlaySeededGame(game, nSeed, nTurns - static_cast<int>(history.size()));
        history.insert(history.end(), game.GetHistory().begin(), game.GetHistory().end());
    }
    // The file's seats are the three Random ones that played.
    CSeats seats;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        seats.SetStyle(p, EStyle::Random);
    CArchive ar;
    CSettings(seats).Serialize(ar);
    ar.Write(nTurns);
    for (CMove& move : history)
        move.Serialize(ar);
    CState state = game.GetState();
    state.Serialize(ar, MAX_WIDTH);

    QFile file(path);
    const auto& bytes = ar.Buffer();
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}
