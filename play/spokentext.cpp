/*
 * Puts a cell, a turn, a row of the move list or a whole position into an English sentence, built
 * from g_pszNames and the cells' own labels. Two small helpers turn the engine's text into QString
 * for the rest. DescribePosition joins the piece counts, the outcome or the player to move, and
 * the last turn in DescribeTurn's words.
 */
#include "spokentext.h"

#include "announcements.h"
#include "engine/game.h"

namespace {

QString PlayerName(int nPlayer) { return QString::fromUtf8(g_pszNames[nPlayer]); }

QString CellLabel(const CCoord& cell) { return QString::fromStdString(cell.GetLabel()); }

}  // namespace

QString DescribeCell(const CState& position, const CCoord& cell)
{
    // A tile is named by the player who owns it, in lower case as it stands inside the sentence.
    const QString strTile = PlayerName(TileOwner(cell)).toLower();
    const int nPiece = position.GetCell(cell);
    if (nPiece == PLAYER_NONE)
        return QStringLiteral("empty %1 tile").arg(strTile);
    return QStringLiteral("%1 piece on a %2 tile").arg(PlayerName(nPiece), strTile);
}

QString DescribeTurn(const CMove& turn)
{
    // The three strings go in together, so text put in for one marker is not searched for another;
    // the number then fills %4.
    QString strText =
        QStringLiteral("%1: %2 to %3, captures %4")
            .arg(PlayerName(turn.GetPlayer()), CellLabel(turn.GetFrom()), CellLabel(turn.GetTo()))
            .arg(turn.GetCaptures());
    // The win is tested first, so a drop set on a winning turn is not read out.
    if (turn.IsWinner())
        strText += QStringLiteral(", wins");
    else if (turn.GetDrop().IsSet())
        strText += QStringLiteral(", drops on %1").arg(CellLabel(turn.GetDrop()));
    return strText;
}

QString DescribeListRow(int nRow, const CMove& turn)
{
    const QString strText =
        QStringLiteral("%1. %2 %3 to %4, %5 captured")
            .arg(nRow)
            .arg(PlayerName(turn.GetPlayer()), CellLabel(turn.GetFrom()), CellLabel(turn.GetTo()))
            .arg(turn.GetCaptures());
    if (turn.IsWinner())
        return strText + QStringLiteral(", wins");
    return strText + QStringLiteral(", %1 next").arg(PlayerName(turn.GetCandidate()));
}

QString DescribePosition(const CGame& game)
{
    const CState& state = game.GetState();
    QString strText = QStringLiteral("Red %1, Green %2, Blue %3 pieces.")
                          .arg(state.GetCount(PLAYER_RED))
                          .arg(state.GetCount(PLAYER_GREEN))
                          .arg(state.GetCount(PLAYER_BLUE));
    const int nWinner = state.GetWinner();
    if (nWinner != PLAYER_NONE)
        strText += u' ' + QString::fromStdString(GameOverSentence(state));
    else
        strText += QStringLiteral(" %1 to play.").arg(PlayerName(state.GetCurrentPlayer()));
    const int nTurns = game.GetNumMoves();
    if (nTurns == 0)
        return strText + QStringLiteral(" No turn played yet.");
    // Turns count from 1 but are indexed from 0: after 12 turns this says 12 and reads
    // GetMove(11). The return above keeps the index from becoming -1.
    return strText + QStringLiteral(" Last turn, %1: %2.")
                         .arg(nTurns)
                         .arg(DescribeTurn(game.GetMove(nTurns - 1)));
}
