#include "spokentext.h"

#include <QCoreApplication>

#include "announcements.h"
#include "engine/game.h"
#include "words.h"

namespace {

// A tile's colour as a word that describes a tile, indexed by its owner, 1 to 3.
constexpr const char* TILE_COLOURS[] = {"", QT_TRANSLATE_NOOP("SpokenText", "red"),
                                        QT_TRANSLATE_NOOP("SpokenText", "green"),
                                        QT_TRANSLATE_NOOP("SpokenText", "blue")};

QString CellLabel(const CCoord& cell) { return QString::fromStdString(cell.GetLabel()); }

}  // namespace

QString DescribeCell(const CState& position, const CCoord& cell)
{
    const QString strTile =
        QCoreApplication::translate("SpokenText", TILE_COLOURS[TileOwner(cell)]);
    const int nPiece = position.GetCell(cell);
    if (nPiece == PLAYER_NONE)
        return QCoreApplication::translate("SpokenText", "empty %1 tile").arg(strTile);
    return QCoreApplication::translate("SpokenText", "%1 piece on a %2 tile")
        .arg(PlayerName(nPiece), strTile);
}

QString DescribeTurn(const CMove& turn)
{
    QString strText =
        QCoreApplication::translate("SpokenText", "%1: %2 to %3, captures %4")
            .arg(PlayerName(turn.GetPlayer()), CellLabel(turn.GetFrom()), CellLabel(turn.GetTo()))
            .arg(turn.GetCaptures());
    if (turn.IsWinner())
        strText += QCoreApplication::translate("SpokenText", ", wins");
    else if (turn.GetDrop().IsSet())
        strText += QCoreApplication::translate("SpokenText", ", drops on %1")
                       .arg(CellLabel(turn.GetDrop()));
    return strText;
}

QString DescribeListRow(int nRow, const CMove& turn)
{
    const QString strText =
        QCoreApplication::translate("SpokenText", "%1. %2 %3 to %4, %5 captured")
            .arg(nRow)
            .arg(PlayerName(turn.GetPlayer()), CellLabel(turn.GetFrom()), CellLabel(turn.GetTo()))
            .arg(turn.GetCaptures());
    if (turn.IsWinner())
        return strText + QCoreApplication::translate("SpokenText", ", wins");
    return strText + QCoreApplication::translate("SpokenText", ", %1 next")
                         .arg(PlayerName(turn.GetCandidate()));
}

QString DescribePosition(const CGame& game)
{
    const CState& state = game.GetState();
    QString strText = QCoreApplication::translate("SpokenText", "Red %1, Green %2, Blue %3 pieces.")
                          .arg(state.GetCount(PLAYER_RED))
                          .arg(state.GetCount(PLAYER_GREEN))
                          .arg(state.GetCount(PLAYER_BLUE));
    const int nWinner = state.GetWinner();
    if (nWinner != PLAYER_NONE)
        strText += u' ' + QString::fromStdString(GameOverSentence(state));
    else
        strText += QCoreApplication::translate("SpokenText", " %1 to play.")
                       .arg(PlayerName(state.GetCurrentPlayer()));
    const int nTurns = game.GetNumMoves();
    if (nTurns == 0)
        return strText + QCoreApplication::translate("SpokenText", " No turn played yet.");
    return strText + QCoreApplication::translate("SpokenText", " Last turn, %1: %2.")
                         .arg(nTurns)
                         .arg(DescribeTurn(game.GetMove(nTurns - 1)));
}
