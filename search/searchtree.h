#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/move.h"
#include "engine/state.h"
#include "opponentmodel.h"
#include "playout.h"
#include "searchrandom.h"

// One Monte Carlo search tree over whole turns (slide and drop). Each node is a position; the
// player to move is read from it, so a player may move twice in a row and a skipped player simply
// never appears. Every node keeps the reward of each player summed over the playouts through it,
// and each player picks among its own turns by its own reward (max-n). A node's turns are ordered
// by the cheap Smart score and opened to the search a few at a time as its visits grow
// (progressive widening): the score only orders, it never decides. No style is assumed of the
// opponents: one that the game so far shows following a style's score is expected to go on so,
// and any other is searched as one who may play anything (COpponentModel).
class CSearchTree
{
public:
    // Turns kept per node, best ordered first; widening reaches this many only after thousands of
    // visits.
    static constexpr int MAX_TURNS = 96;
    // Beyond this many nodes the tree stops growing and its leaves keep taking playouts.
    static constexpr int MAX_NODES = 40000;

    CSearchTree(const CState& root, std::uint64_t nSeed, const COpponentModel& model);

    // The root's turns in their order, the same for every tree of the same position.
    const std::vector<CMove>& GetRootTurns() const { return m_Nodes[0].m_Turns; }
    // Playouts through each root turn, in the order of GetRootTurns (0 for turns not yet opened).
    std::vector<int> GetRootVisits() const;
    int GetPlayouts() const { return m_Nodes[0].m_nVisits; }
    // The outcomes of the playouts (see CReward: a win 1, a cut-off game shared by pieces), summed
    // over all playouts and over those through each root turn, in the order of GetRootTurns. They
    // are kept apart from the reward that the search chooses by.
    const CReward& GetRootOutcome() const { return m_RootOutcome; }
    const std::vector<CReward>& GetTurnOutcomes() const { return m_TurnOutcomes; }

    // One playout: down the tree, open a new node, play the game out, back the reward up.
    void Iterate();
    // True when no playouts within the remaining count could change the most visited root turn.
    bool IsSettled(int nRemaining) const;
    // The root's player to move wins or loses nearly every playout whatever it does.
    bool IsOutcomeClear() const;

private:
    struct CNode
    {
        CState m_State;
        int m_nVisits = 0;
        CReward m_Reward;
        // Known once the node has been opened: its winner when the game is over there (also when
        // its player to move has no legal turn), PLAYER_NONE while it goes on.
        int m_nWinner = PLAYER_NONE;
        bool m_bOpened = false;
        // The player to move is expected to play one of the best turns by its style's score, all
        // alike (see COpponentModel): m_Turns holds those, and each gets the same share.
        bool m_bExpected = false;
        std::vector<CMove> m_Turns;
        // The child node of each turn opened so far, in the order of m_Turns.
        std::vector<int> m_Children;
    };

    void Open(int nNode);
    int SelectChild(const CNode& node) const;
    int AddChild(int nNode);
    int GetWidth(const CNode& node) const;
    // Adds a playout's outcome to the root's and to that of the root turn on the path.
    void AddOutcome(const CReward& outcome);

    std::vector<CNode> m_Nodes;
    COpponentModel m_Model;
    int m_nRootPlayer;
    CSearchRandom m_Random;
    std::vector<int> m_Path;
    CReward m_RootOutcome;
    std::vector<CReward> m_TurnOutcomes;
};
