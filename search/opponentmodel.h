#pragma once

#include "engine/history.h"

// What the search has learnt about each player from the turns of the game so far. A player whose
// every turn was one of the best by the Smart score (or every one by the Stupid score) is expected
// to go on so: the search spreads its replies evenly over its best turns by that score, as those
// styles pick among equal scores. Turns best by both scores (an opening turn, often) do not tell
// the two apart for sure: such a player is searched as a mixture of the two, weighed by how
// likely each style was to pick those turns among its equally good ones. A player whose turns fit
// neither is either the Random style or a player who thinks (a person, another Expert, an outside
// engine): the ranks of its turns in the Smart order tell them apart, as a random player's turns
// lie anywhere in that order and a thinking player's mostly near its head, and so do the wins at
// hand it takes, which a random player finds only by chance. The evidence weighs the
// two (a mixture while neither is clear); a thinking player is searched as an adversary, a random
// one as chance. About a player who has not moved yet nothing is known: it is searched as a
// mixture of the four (GetWeights).
class COpponentModel
{
public:
    enum EClass {
        UNKNOWN = 0,
        SMART = 1,
        STUPID = 2,
        RANDOM = 3,
        UNSEEN = 4,
        SMART_OR_STUPID = 5,
        THINKING = 6,
        RANDOM_OR_THINKING = 7
    };
    // The number of classes, for tables indexed by them.
    static constexpr int CLASSES = RANDOM_OR_THINKING + 1;
    // The styles of the mixture, in the order of the weights.
    static constexpr int STYLES = 4;
    static constexpr EClass STYLE_OF[STYLES] = {SMART, STUPID, RANDOM, THINKING};
    // The weights of the styles for a player who has not moved, before the third player's style
    // is known.
    static constexpr double UNSEEN_WEIGHT[STYLES] = {0.3, 0.3, 0.3, 0.1};
    // How a thinking player's turns are taken to rank in the Smart order: the place u of a turn
    // among the others (0 the best, 1 the worst) has the density SHARPNESS * exp(-SHARPNESS * u),
    // scaled to 1 over [0, 1]; a random player's place is even over [0, 1].
    static constexpr double SHARPNESS = 4.0;
    // How often a thinking player passes over a slide that wins at once.
    static constexpr double THINKING_MISSES = 0.02;
    // A player of either is taken for the one whose chance, by the evidence from even odds, is at
    // least this; a mixture of the two below it.
    static constexpr double SURE = 0.95;
    // The odds of Smart against Stupid before a turn that both would play is seen: taking a
    // Smart player for Stupid loses far more games than the other way round.
    static constexpr double SMART_ODDS = 6.0;

    struct CWeights
    {
        double m_dStyle[STYLES] = {0.0, 0.0, 0.0};
    };

    // Replays the turns from the starting position, as far as they are the legal turns of the
    // player to move there.
    void Learn(const CHistory& history);
    // The player's class; a player who has not moved is UNSEEN.
    EClass Get(int nPlayer) const { return m_eClass[nPlayer]; }
    bool HasMoved(int nPlayer) const { return m_eClass[nPlayer] != UNSEEN; }
    // Every player is searched as the searching player is, whatever the game has shown of them:
    // the search then judges a position as if each player played as the Expert does, which is
    // what an analysis of the game wants. Learning leaves this as it is.
    void SearchAllAlike() { m_bAllAlike = true; }
    // Whether the player is searched as the searching player nSelf is.
    bool IsSearchedAsSelf(int nPlayer, int nSelf) const { return nPlayer == nSelf || m_bAllAlike; }
    // Sets a player's class directly, as tests and benchmarks do.
    void Set(int nPlayer, EClass eClass) { m_eClass[nPlayer] = eClass; }

    // How likely a player not known to follow one style is to play each (as seen by nSelf). One
    // who has not moved: by UNSEEN_WEIGHT, and when the third player is already known to follow a
    // style, half of the weight moves onto that style (onto each of a mixture's, by its weights),
    // as players at one table often share a style. One seen to be Smart or Stupid: by SMART_ODDS
    // and the likelihood of its turns under each of the two; Random or thinking: by the chance of
    // Random.
    CWeights GetWeights(int nPlayer, int nSelf) const;
    // The average share of better turns the player's turns left (0 before it moved).
    double GetBetterShare(int nPlayer) const { return m_dBetterShare[nPlayer]; }
    // The chance that a player who fits neither Smart nor Stupid is the Random style rather than
    // a thinking player, by the ranks of its turns (one half before it moved).
    double GetRandomChance(int nPlayer) const { return m_dRandomChance[nPlayer]; }

    // Whether the search takes the player for a mixture of styles (GetWeights).
    bool IsMixture(int nPlayer) const
    {
        return m_eClass[nPlayer] == UNSEEN || m_eClass[nPlayer] == SMART_OR_STUPID ||
               m_eClass[nPlayer] == RANDOM_OR_THINKING;
    }
    // The style of a mixture (its place in STYLE_OF) that a draw, even over [0, 1), picks by the
    // weights.
    static int DrawStyle(const CWeights& weights, double dDraw);

    // "Smart", "Stupid", "Random", "unknown", "not yet moved", "Smart or Stupid", "thinking" or
    // "Random or thinking".
    static const char* GetName(EClass eClass);

private:
    EClass m_eClass[4] = {UNSEEN, UNSEEN, UNSEEN, UNSEEN};
    double m_dBetterShare[4] = {0.0, 0.0, 0.0, 0.0};
    double m_dRandomChance[4] = {0.5, 0.5, 0.5, 0.5};
    bool m_bAllAlike = false;
    static constexpr double PRIOR = SMART_ODDS / (1.0 + SMART_ODDS);
    double m_dSmartChance[4] = {PRIOR, PRIOR, PRIOR, PRIOR};
};
