/*
 * Builds the help texts as lists of finished lines and puts them in the program's language.
 * HelpTextLines picks a list by number, then looks up each line in the "Help" translation context;
 * the markers in the lists only let the translation tools find the texts. Each marked line is a
 * key of its own, so a change of wording, even of a space, parts it from its translation and the
 * English shows. The help window does not wrap, so sentences are broken by hand and leading spaces
 * make the indents.
 */
#include "helptexts.h"

#include <QCoreApplication>

#include "kelda/version.h"

namespace {

// The title line of a help text, with the program's version.
QString Title(const char* pszTitle)
{
    // Translated before the version goes in, because the key holds the bare %1 and a filled title
    // would no longer match it. HelpTextLines thus receives the title in its final form. The title
    // needs its %1, in translations too, or the version has no place to go.
    return QCoreApplication::translate("Help", pszTitle).arg(QStringLiteral(KELDA_VERSION));
}

// A rule line of hyphens.
QString Rule(int nLength) { return QString(nLength, u'-'); }

// An example to check the wording against: Red lands on a Green cell, so Green is the candidate
// and moves next, while Blue is the bunny, whose piece Red drops.
QStringList Rules()
{
    return {
        Title(QT_TRANSLATE_NOOP("Help", "Rules for Kelda v%1")),
        Rule(160),
        QT_TRANSLATE_NOOP(
            "Help",
            "Kelda is an abstract board game for three players (Red, Green and Blue) with player-defined"),
        QT_TRANSLATE_NOOP("Help", "move order."),
        Rule(160),
        QT_TRANSLATE_NOOP(
            "Help",
            "Red starts the game. Each turn the current player must (a) move, (b) capture, and (c) drop."),
        "",
        QT_TRANSLATE_NOOP(
            "Help",
            "(a) The current player must move one of their pieces in a straight line in any of the six hexagonal"),
        QT_TRANSLATE_NOOP(
            "Help",
            "     directions to land on a foreign cell; all intervening cells must be empty. The opponent who"),
        QT_TRANSLATE_NOOP(
            "Help",
            "     owns the landing cell becomes the \"candidate\" and the other opponent becomes the \"bunny\"."),
        "",
        QT_TRANSLATE_NOOP(
            "Help",
            "(b) All opponents' pieces immediately adjacent to the landing cell are captured and removed. The"),
        QT_TRANSLATE_NOOP(
            "Help",
            "     player must make the legal move that captures the most pieces; he may choose among equals."),
        "",
        QT_TRANSLATE_NOOP(
            "Help",
            "(c) The current player must then place a bunny piece on any empty point, unless a player has "),
        QT_TRANSLATE_NOOP("Help",
                          "     just been eliminated (in which case the game ends immediately)."),
        "",
        QT_TRANSLATE_NOOP("Help", "The candidate becomes the next player to move."),
        Rule(159),
        QT_TRANSLATE_NOOP(
            "Help",
            "Play stops as soon as any player is eliminated. The player with the most pieces wins, else the"),
        QT_TRANSLATE_NOOP("Help",
                          "game is a tie between two players with an equal number of pieces left."),
        "",
        QT_TRANSLATE_NOOP(
            "Help", "If a player has no legal moves then they are eliminated and the game ends."),
        Rule(159),
    };
}

// The order of the styles matters to the wording, since "Smart" is explained by what "Stupid"
// above it does. The to do list at the end is part of the text shown to players.
QStringList Notes()
{
    return {
        Title(QT_TRANSLATE_NOOP("Help", "Notes on the Computer Players for Kelda v%1")),
        Rule(159),
        QT_TRANSLATE_NOOP("Help", "The following play styles are currently supported:"),
        "",
        QT_TRANSLATE_NOOP("Help", " \"You\""),
        QT_TRANSLATE_NOOP("Help", "   A human player who specifies moves using the mouse. "),
        QT_TRANSLATE_NOOP("Help",
                          "   Select all three players as \"You\" to edit board positions."),
        "",
        QT_TRANSLATE_NOOP("Help", " \"Random\""),
        QT_TRANSLATE_NOOP("Help", "   The computer chooses a random valid move each turn."),
        "",
        QT_TRANSLATE_NOOP("Help", " \"Stupid\""),
        QT_TRANSLATE_NOOP(
            "Help",
            "   The computer prefers moves that maximise its piece count over both opponents, while"),
        QT_TRANSLATE_NOOP("Help", "   minimising the number of pieces exposed to danger."),
        "",
        QT_TRANSLATE_NOOP("Help", " \"Smart\""),
        QT_TRANSLATE_NOOP(
            "Help",
            "   The computer does the same material evaluation as the \"Stupid\" player, but also"),
        QT_TRANSLATE_NOOP(
            "Help",
            "   strives to retain control by prefering moves that maximise the chance of the next"),
        QT_TRANSLATE_NOOP("Help", "   player landing on one of its tiles."),
        "",
        QT_TRANSLATE_NOOP(
            "Help",
            "   Each computer player acts individually; there is *no* collusion against human opponents."),
        Rule(159),
        QT_TRANSLATE_NOOP("Help", "To do list:"),
        QT_TRANSLATE_NOOP("Help", "  -- Match play."),
        QT_TRANSLATE_NOOP(
            "Help",
            "  -- Draws are currently indicated as a win for the moving player rather than both surviving players."),
        QT_TRANSLATE_NOOP("Help", "  -- Two player version?"),
    };
}

// The turn of Rules told in two steps: the capture is folded into the choice of the landing cell,
// because it follows from the landing. The word "bunny" is explained only in Rules, so the two
// texts have to keep the same terms.
QStringList HowToPlay()
{
    return {
        Title(QT_TRANSLATE_NOOP("Help", "How to Play Kelda v%1")),
        "",
        "",
        Rule(159),
        "",
        QT_TRANSLATE_NOOP("Help", "Each turn you must:"),
        "",
        QT_TRANSLATE_NOOP(
            "Help", " 1.  Drag one of your pieces along one of the six hexagonal directions,"),
        QT_TRANSLATE_NOOP("Help",
                          "      to land on the foreign cell that captures the most enemy pieces."),
        "",
        QT_TRANSLATE_NOOP("Help", " 2.  Click on an empty cell to drop the bunny piece."),
        "",
        Rule(159),
    };
}

}  // namespace

QStringList HelpTextLines(int nText)
{
    QStringList lines;
    // A number without a case, HELP_TEXT_COUNT included, gives an empty list, so a new text needs
    // a case here besides its number. The lists are built at each call in the language then in
    // force; CHelpWnd asks once, in its constructor, and keeps the lines, so the translators must
    // be installed before that window is made.
    switch (nText) {
    case HELP_RULES:
        lines = Rules();
        break;
    case HELP_NOTES:
        lines = Notes();
        break;
    case HELP_HOW_TO_PLAY:
        lines = HowToPlay();
        break;
    default:
        break;
    }
    // Each line is translated as it stands; the rules of hyphens and the blank lines stay.
    for (QString& line : lines)
        line = QCoreApplication::translate("Help", line.toUtf8().constData());
    return lines;
}
