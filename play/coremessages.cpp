/*
 * Translates the core's finished English sentences by recognising them again. Each sentence in the
 * table becomes a pattern that recovers the values filled into it; the text is matched against the
 * patterns in table order, the values are translated the same way, and the results go into the
 * translated sentence. The patterns are built once, at the first use, and shared by later calls. A
 * text that no pattern matches is looked up as a player's name.
 */
#include "coremessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below, because a translation is
// found by context and source text together.
constexpr const char* CONTEXT = "CoreMessages";

// The English sentences, with %1, %2, ... where the core puts its values, in their order. The
// first that matches a text translates it.
constexpr const char* SENTENCES[] = {
    // Opening, reading and saving files.
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot read \"%1\": it is %2, not a file."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot save to \"%1\": it is %2, not a file."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot save to \"%1\": the file is read-only."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot read \"%1\": the file changed while it was read."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "\"%1\" is not a Kelda game that can be loaded. It is larger than any saved "
                      "game (over %2 MiB)."),
    QT_TRANSLATE_NOOP("CoreMessages", "\"%1\" is not a Kelda game that can be loaded. %2"),
    QT_TRANSLATE_NOOP("CoreMessages", "Saved \"%1\", but its folder could not be synced: %2."),
    // The system's reason last, after the sentences that say more.
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot open \"%1\": %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot read \"%1\": %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot save to \"%1\": %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "a folder"),
    QT_TRANSLATE_NOOP("CoreMessages", "a device or pipe"),
    // What a saved game that does not check is refused for.
    QT_TRANSLATE_NOOP("CoreMessages", "The file ends before the saved game does."),
    QT_TRANSLATE_NOOP("CoreMessages", "Turn %1 names player %2 as its %3; players are 1 to 3."),
    QT_TRANSLATE_NOOP("CoreMessages", "mover"),
    QT_TRANSLATE_NOOP("CoreMessages", "candidate"),
    QT_TRANSLATE_NOOP("CoreMessages", "bunny"),
    QT_TRANSLATE_NOOP("CoreMessages", "Turn %1 has its %2 cell at %3, which is not on the board."),
    QT_TRANSLATE_NOOP("CoreMessages", "start"),
    QT_TRANSLATE_NOOP("CoreMessages", "landing"),
    QT_TRANSLATE_NOOP("CoreMessages", "drop"),
    QT_TRANSLATE_NOOP("CoreMessages", "Turn %1 has the winner flag %2; the flag is 0 or 1."),
    QT_TRANSLATE_NOOP("CoreMessages", "Turn %1 captures %2 pieces; a turn captures 0 to 6."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The file is too short to be a saved game: it has %1 bytes, and a game "
                      "without turns has %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "The file gives a negative number of turns (%1)."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The file is shorter than a saved game of %1 turns: it has %2 bytes instead "
                      "of %3."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The file is longer than a saved game of %1 turns: it has %2 bytes instead "
                      "of %3."),
    QT_TRANSLATE_NOOP("CoreMessages", "The board size is %1; Kelda plays on a board of size %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "The grid width is %1; Kelda uses a grid of width %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "The style of %1 is %2; styles are 0 to %3."),
    QT_TRANSLATE_NOOP("CoreMessages", "The player to move is %1; players are 1 to 3."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cell %1 holds %2; a cell holds 0 to 3."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cell %1 is off the board but holds a piece."),
    QT_TRANSLATE_NOOP("CoreMessages", "The count of %1 pieces is %2, but the board holds %3."),
    QT_TRANSLATE_NOOP("CoreMessages", "The count of empty cells is %1, but the board has %2."),
    // A typed turn that is refused.
    QT_TRANSLATE_NOOP("CoreMessages", "Not a turn of this board: write FROM-TO DROP, as D2-D7 F5."),
    QT_TRANSLATE_NOOP("CoreMessages", "The game is over."),
    QT_TRANSLATE_NOOP("CoreMessages", "That is not your piece."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "Another piece captures more opponent's pieces than this one."),
    QT_TRANSLATE_NOOP("CoreMessages", "That is not a valid move."),
    QT_TRANSLATE_NOOP("CoreMessages", "That slide ends the game: it takes no drop."),
    QT_TRANSLATE_NOOP("CoreMessages", "The turn needs the cell of its drop: FROM-TO DROP."),
    QT_TRANSLATE_NOOP("CoreMessages", "The bunny piece must be dropped at an empty point."),
    // An outside engine that fails.
    QT_TRANSLATE_NOOP("CoreMessages", "The engine did not stop within %1 ms."),
    QT_TRANSLATE_NOOP("CoreMessages", "The engine did not answer %1 within %2 ms."),
    QT_TRANSLATE_NOOP("CoreMessages", "The engine refused %1: %2"),
    QT_TRANSLATE_NOOP("CoreMessages", "The engine chose %1, which is not a legal turn: %2"),
    QT_TRANSLATE_NOOP("CoreMessages", "The engine answered %1 with %2, which is not an answer."),
    QT_TRANSLATE_NOOP("CoreMessages", "%1 when asked %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot start %1: %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "The engine exited with status %1"),
    QT_TRANSLATE_NOOP("CoreMessages", "The engine was killed by signal %1 (%2)"),
    QT_TRANSLATE_NOOP("CoreMessages", "Stopped."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The engine speaks protocol version %1; this program speaks %2 to %3."),
    QT_TRANSLATE_NOOP("CoreMessages", "The engine cannot follow this game: its position is not "
                                      "the one its turns lead to."),
    QT_TRANSLATE_NOOP("CoreMessages", "The command line is empty."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot make pipes for the engine: %1."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot wait for the engine: %1"),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot write to the engine: %1"),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot read from the engine: %1"),
    QT_TRANSLATE_NOOP("CoreMessages", "a line over %1 bytes or not of printable ASCII"),
    QT_TRANSLATE_NOOP("CoreMessages", "an answer over %1 bytes or a line over %2"),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot open the engine log \"%1\": %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot use \"%1\" as the engine log: it is %2, not a file."),
    // What an outside engine says while it thinks.
    QT_TRANSLATE_NOOP("CoreMessages", "%1 playouts"),
};

// A sentence of the table with its compiled pattern. The pointer refers to the table's own
// literal, so nothing is owned, and the same text serves as the key for the translation.
struct SPattern
{
    const char* pszSentence;
    QRegularExpression match;
};

// Each sentence as a pattern that takes its arguments from the English text.
const std::vector<SPattern>& Patterns()
{
    static const std::vector<SPattern> s_patterns = [] {
        std::vector<SPattern> patterns;
        // Takes one digit only, so a sentence can hold nine values at most: "%10" would be read as
        // %1 followed by a 0.
        const QRegularExpression argument(QStringLiteral("%[1-9]"));
        for (const char* pszSentence : SENTENCES) {
            const QString strSentence = QString::fromUtf8(pszSentence);
            // Apart from the escaping, "The engine refused %1: %2" becomes "^The engine refused
            // (.*?): (.*?)$". The anchors make the whole text match, so a sentence found inside a
            // longer one does not count.
            QString strPattern = QStringLiteral("^");
            qsizetype nAt = 0;
            for (const QRegularExpressionMatch& m : argument.globalMatch(strSentence)) {
                // The fixed text is escaped, or its full stops and brackets would act as pattern
                // signs.
                strPattern +=
                    QRegularExpression::escape(strSentence.mid(nAt, m.capturedStart() - nAt));
                // Groups are numbered by where they stand, not by the digit, so a new sentence
                // must use %1, %2 and so on from left to right. The match is lazy: a value ends at
                // the first place where the rest still fits.
                strPattern += QStringLiteral("(.*?)");
                nAt = m.capturedEnd();
            }
            strPattern += QRegularExpression::escape(strSentence.mid(nAt)) + QStringLiteral("$");
            // With this option a value may contain line breaks, which a dot would not match
            // otherwise.
            patterns.push_back(
                {pszSentence,
                 QRegularExpression(strPattern, QRegularExpression::DotMatchesEverythingOption)});
        }
        return patterns;
    }();
    return s_patterns;
}

// A captured value comes through here as well, so file names and numbers end at the lookup of
// player names. Qt returns the source text when it has no translation, and they stay as they are.
QString Translate(const QString& strText)
{
    // The order of the table decides. A text saying that a path "is a folder, not a file" also
    // fits the general "Cannot read" sentence with a reason at its end, so the special sentence
    // has to stand before it.
    for (const SPattern& pattern : Patterns()) {
        const QRegularExpressionMatch m = pattern.match.match(strText);
        if (!m.hasMatch())
            continue;
        QString strResult = QCoreApplication::translate(CONTEXT, pattern.pszSentence);
        QStringList args;
        // Values can be sentences themselves: in "The engine refused go: The game is over." the
        // second value is translated through its own entry. The recursion ends because each
        // sentence with values has fixed text too, so a value is always shorter than the text it
        // came from.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            args.append(Translate(m.captured(i)));
        // One pass over the translation, so that an argument's own "%1" stays as it is.
        static const QRegularExpression s_argument(QStringLiteral("%([1-9])"));
        QString strFilled;
        qsizetype nAt = 0;
        for (const QRegularExpressionMatch& a : s_argument.globalMatch(strResult)) {
            strFilled += strResult.mid(nAt, a.capturedStart() - nAt);
            // The digit picks the value, so a translation may change their order or repeat one. If
            // it names a value the sentence does not have, value() gives an empty string instead
            // of reading past the list.
            strFilled += args.value(a.captured(1).toInt() - 1);
            nAt = a.capturedEnd();
        }
        // Adds what follows the last placeholder, which is the whole translation when there are
        // none.
        return strFilled + strResult.mid(nAt);
    }
    // A player's name, as the saved game's checks give it.
    return QCoreApplication::translate("Players", strText.toUtf8().constData());
}

}  // namespace

QString CoreText(const std::string& sentence)
{
    // The core's text is read as UTF-8, so names with other letters than English ones survive the
    // trip.
    return Translate(QString::fromStdString(sentence));
}
