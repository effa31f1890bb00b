#pragma once

#include "engine/history.h"

// What the search has learnt about each player from the turns of the game so far. A player whose
// every turn was one of the best by the Smart score (or every one by the Stupid score) is expected
// to go on so: the search spreads its replies evenly over its best turns by that score, as those
// styles pick among equal scores. Turns best by both scores (an opening turn, often) do not tell
// the two apart for sure: such a player is searched as a mixture of the two, weighed by how
// likely each style was to pick those turns among its equally good ones. A player whose turns fit neither and were, on average, far from
// the best by the Smart score is taken for the Random style and searched as chance. Anyone else
// (a person, another Expert) is searched as an adversary. About a player who has not moved yet
// nothing is known: it is searched as a mixture of the three styles (GetWeights).
class COpponentModel
{
public:
    enum EClass { UNKNOWN = 0, SMART = 1, STUPID = 2, RANDOM = 3, UNSEEN = 4, SMART_OR_STUPID = 5 };
    // The styles of the mixture, in the order of the weights.
    static constexpr int STYLES = 3;
    static constexpr EClass STYLE_OF[STYLES] = {SMART, STUPID, RANDOM};
    // A player is random when on average this share of its legal turns (or more) scored strictly
    // better by the Smart score than the turn it played.
    static constexpr double RANDOM_SHARE = 0.2;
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
    // who has not moved: a third each, and when the third player is already known to follow a
    // style, half of the weight moves onto that style (onto both, for Smart or Stupid), as players
    // at one table often share a style. One seen to be Smart or Stupid: by SMART_ODDS and the
    // likelihood of its turns under each of the two.
    CWeights GetWeights(int nPlayer, int nSelf) const;
    // The average share of better turns the player's turns left (0 before it moved).
    double GetBetterShare(int nPlayer) const { return m_dBetterShare[nPlayer]; }

    // Whether the search takes the player for a mixture of styles (GetWeights).
    bool IsMixture(int nPlayer) const
    {
        return m_eClass[nPlayer] == UNSEEN || m_eClass[nPlayer] == SMART_OR_STUPID;
    }

    // "Smart", "Stupid", "Random", "unknown", "not yet moved" or "Smart or Stupid".
    static const char* GetName(EClass eClass);

private:
    EClass m_eClass[4] = {UNSEEN, UNSEEN, UNSEEN, UNSEEN};
    double m_dBetterShare[4] = {0.0, 0.0, 0.0, 0.0};
    bool m_bAllAlike = false;
    static constexpr double PRIOR = SMART_ODDS / (1.0 + SMART_ODDS);
    double m_dSmartChance[4] = {PRIOR, PRIOR, PRIOR, PRIOR};
};
