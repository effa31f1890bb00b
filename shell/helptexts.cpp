#include "helptexts.h"

#include "kelda/version.h"

namespace {

// A rule line of hyphens.
QString Rule(int nLength) { return QString(nLength, u'-'); }

QStringList Rules()
{
    return {
        "Rules for Kelda v" KELDA_VERSION,
        Rule(160),
        "Kelda is an abstract board game for three players (Red, Green and Blue) with player-defined",
        "move order.",
        Rule(160),
        "Red starts the game. Each turn the current player must (a) move, (b) capture, and (c) drop.",
        "",
        "(a) The current player must move one of their pieces in a straight line in any of the six hexagonal",
        "     directions to land on a foreign cell; all intervening cells must be empty. The opponent who",
        "     owns the landing cell becomes the \"candidate\" and the other opponent becomes the \"bunny\".",
        "",
        "(b) All opponents' pieces immediately adjacent to the landing cell are captured and removed. The",
        "     player must make the legal move that captures the most pieces; he may choose among equals.",
        "",
        "(c) The current player must then place a bunny piece on any empty point, unless a player has ",
        "     just been eliminated (in which case the game ends immediately).",
        "",
        "The candidate becomes the next player to move.",
        Rule(159),
        "Play stops as soon as any player is eliminated. The player with the most pieces wins, else the",
        "game is a tie between two players with an equal number of pieces left.",
        "",
        "If a player has no legal moves then they are eliminated and the game ends.",
        Rule(159),
    };
}

QStringList Notes()
{
    return {
        "Notes on the Computer Players for Kelda v" KELDA_VERSION,
        Rule(159),
        "The following play styles are currently supported:",
        "",
        " \"You\"",
        "   A human player who specifies moves using the mouse. ",
        "   Select all three players as \"You\" to edit board positions.",
        "",
        " \"Random\"",
        "   The computer chooses a random valid move each turn.",
        "",
        " \"Stupid\"",
        "   The computer prefers moves that maximise its piece count over both opponents, while",
        "   minimising the number of pieces exposed to danger.",
        "",
        " \"Smart\"",
        "   The computer does the same material evaluation as the \"Stupid\" player, but also",
        "   strives to retain control by prefering moves that maximise the chance of the next",
        "   player landing on one of its tiles.",
        "",
        "   Each computer player acts individually; there is *no* collusion against human opponents.",
        Rule(159),
        "To do list:",
        "  -- Match play.",
        "  -- Draws are currently indicated as a win for the moving player rather than both surviving players.",
        "  -- Two player version?",
    };
}

QStringList HowToPlay()
{
    return {
        "How to Play Kelda v" KELDA_VERSION,
        "",
        "",
        Rule(159),
        "",
        "Each turn you must:",
        "",
        " 1.  Drag one of your pieces along one of the six hexagonal directions,",
        "      to land on the foreign cell that captures the most enemy pieces.",
        "",
        " 2.  Click on an empty cell to drop the bunny piece.",
        "",
        Rule(159),
    };
}

}  // namespace

QStringList HelpTextLines(int nText)
{
    switch (nText) {
    case HELP_RULES:
        return Rules();
    case HELP_NOTES:
        return Notes();
    case HELP_HOW_TO_PLAY:
        return HowToPlay();
    default:
        return {};
    }
}
