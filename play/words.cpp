#include "words.h"

#include <QCoreApplication>

#include "engine/style.h"

namespace {

// Indexed by the player, 1 to 3, as the engine's names are.
constexpr const char* PLAYER_NAMES[] = {"", QT_TRANSLATE_NOOP("Players", "Red"),
                                        QT_TRANSLATE_NOOP("Players", "Green"),
                                        QT_TRANSLATE_NOOP("Players", "Blue")};

// Indexed by EStyle, in its order.
constexpr const char* STYLE_NAMES[] = {
    QT_TRANSLATE_NOOP("Styles", "You"), QT_TRANSLATE_NOOP("Styles", "Random"),
    QT_TRANSLATE_NOOP("Styles", "Stupid"), QT_TRANSLATE_NOOP("Styles", "Smart"),
    QT_TRANSLATE_NOOP("Styles", "Expert")};

}  // namespace

QString PlayerName(int nPlayer)
{
    return QCoreApplication::translate("Players", PLAYER_NAMES[nPlayer]);
}

QString StyleWord(EStyle style)
{
    return QCoreApplication::translate("Styles", STYLE_NAMES[static_cast<int>(style)]);
}
