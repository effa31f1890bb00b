#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "bestturns.h"
#include "engine/move.h"
#include "engine/state.h"
#include "opponentmodel.h"
#include "playout.h"
#include "searchrandom.h"
#include "spinlock.h"

// One Monte Carlo search tree over whole turns (slide and drop), shared by the threads of a search.
// Each node is a position reached by the turns from the root (nodes keep no position: a walk down
// the tree plays the turns again); the player to move may move twice in a row, and a skipped
// player simply never appears. Every node keeps the reward of each player summed over the
// playouts through it. How a node picks among its turns depends on who moves there:
// - the searching player, and opponents taken for thinking players, pick by their own reward
//   (max-n) among turns ordered by the Smart score and opened a few at a time as visits grow
//   (progressive widening): the score only orders, it never decides;
// - an opponent seen to follow the Smart or the Stupid score plays its best turns by it, all alike;
// - an opponent taken for the Random style is chance over a random subset of its turns, or takes
//   a slide that wins at once when it has one, as in the playouts;
// - a slide that ends the game is one turn (its drop never happens), which such a style picks as
//   often as all the copies of it that the rules list;
// - an opponent who has not moved yet is a mixture: each visit draws one of the styles by
//   their weights and goes on as a player of that style would (see COpponentModel).
// Threads walk the tree without a common lock: visits and rewards are counters of their own, a walk
// counts its visit on the way down, so that other threads see the path as a loss (virtual loss)
// until its reward comes back (at the busiest nodes each thread keeps its counts back instead and
// adds a few at a time, see SetWalkers), and a node is locked alone, briefly, only while it opens
// or grows a child. Nodes and turns live in blocks that never move, so a walk reads them while others grow.
class CSearchTree
{
public:
    // Turns kept per max-n node at the head of the Smart order; widening reaches this many only
    // after thousands of visits. The best turn of every other slide follows them.
    static constexpr int MAX_TURNS = 96;
    // Turns of a random player's subset.
    static constexpr int CHANCE_TURNS = 64;
    // Beyond this many nodes the tree stops growing and its leaves keep taking playouts.
    static constexpr int MAX_NODES = 1 << 20;
    // When walkers share the tree, each keeps its visits and rewards at a node of this many visits
    // or more to itself and adds them KEEP_VISITS at a time (see SetWalkers).
    static constexpr int BUSY_VISITS = 256;
    static constexpr int KEEP_VISITS = 64;

    // What one thread walks the tree with: its generator and its own buffers, kept between walks
    // so that a walk allocates nothing.
    class CWalker
    {
    public:
        CWalker(const CSearchTree& tree, std::uint64_t nSeed);

    private:
        friend class CSearchTree;
        CSearchRandom m_Random;
        CPlayout m_Playout;
        CState m_State;
        CBestTurns m_Best;
        // The nodes of the walk from the root, each with the players whose reward it adds and
        // whether the walker keeps its counts there back.
        struct CStep
        {
            int m_nNode;
            std::uint8_t m_nRewards;
            bool m_bKept;
        };
        std::vector<CStep> m_Path;
        // The visits and rewards kept back, in a table by node number: a node that meets another
        // in its place first adds what it kept.
        struct CKept
        {
            int m_nNode = -1;
            std::uint8_t m_nRewards = 0;
            bool m_bRootTurn = false;
            int m_nVisits = 0;
            double m_dReward[3] = {0.0, 0.0, 0.0};
        };
        static constexpr int KEPT_NODES = 4096;
        CKept m_Kept[KEPT_NODES];
        CKept& Kept(int nNode) { return m_Kept[nNode % KEPT_NODES]; }
        std::vector<double> m_Scores;
        std::vector<int> m_Order;
        std::vector<int> m_Leaders;
        std::vector<std::uint32_t> m_Turns;
        // How many of the generated turns each of m_Turns stands for: the copies of a slide that
        // ends the game, whose drops never happen, are one turn.
        std::vector<std::uint8_t> m_Copies;
        // The wins of this walker's playouts, in all and by root turn, until AddWins.
        CReward m_Wins;
        std::vector<CReward> m_RootWins;
    };

    // Opens the root with all its turns, or only those of the slide given (its drops, for a slide
    // already made). A turn given to be judged is kept among the root's turns (added at their end
    // when the Smart order leaves it out), for FocusOnJudged.
    CSearchTree(const CState& root, const COpponentModel& model,
                const std::optional<CMove>& rootSlide = std::nullopt,
                const std::optional<CMove>& judged = std::nullopt);
    CSearchTree(const CSearchTree&) = delete;
    CSearchTree& operator=(const CSearchTree&) = delete;
    ~CSearchTree();

    // The root's turns in their order, best by the Smart score first.
    const std::vector<CMove>& GetRootTurns() const { return m_RootTurns; }
    // Playouts through each root turn, in the order of GetRootTurns (0 for turns not yet opened),
    // and the chances of winning (by player number) of the playouts through it.
    int GetRootVisits(int nTurn) const;
    const CReward& GetRootWins(int nTurn) const { return m_RootWins[nTurn]; }
    const CReward& GetWins() const { return m_Wins; }
    int GetPlayouts() const;

    // The place of the turn judged among the root's turns, -1 without one.
    int GetJudged() const { return m_nJudged; }
    // From now on every walk goes down the turn judged at the root, opened as a child if it is
    // not yet: a second phase of the search that tells its chances as well as the best turn's.
    // Called between walks, with no thread walking; false when there is no turn judged or no room
    // left in the tree for it.
    bool FocusOnJudged();

    // How many walkers walk the tree from now on, set between walks with no thread walking (one
    // until then). With more than one, every walk through a node writes the same cache line, and
    // at the busiest nodes near the root these writes cost the threads more than their playouts:
    // there each walker keeps its visits and rewards back and adds them KEEP_VISITS at a time
    // (the others go on seeing counts a few playouts old, and no loss for the walks on their way
    // down, which among thousands of visits changes nothing). One walker counts every walk at
    // once, as before.
    void SetWalkers(int nWalkers) { m_nWalkers = nWalkers; }
    // One playout: down the tree, open a new node, play the game out, back the reward up.
    void Iterate(CWalker& walker);
    // Adds what the walker kept back, and counts the wins of its playouts in the tree's, once it
    // has walked for the last time.
    void AddWins(CWalker& walker);
    // How far the search has come, read at once.
    struct CStatus
    {
        int m_nPlayouts = 0;
        // The most visited root turn's lead over the second: when fewer playouts than that
        // remain, the choice is settled.
        int m_nLead = 0;
    };
    CStatus GetStatus() const;

private:
    enum EKind : std::uint8_t { MAXN, EXPECTED_SMART, EXPECTED_STUPID, CHANCE, MIXTURE };
    enum EOpened : std::uint8_t { CLOSED, OPENING, FIRST_TURN, OPENED };
    static constexpr std::uint32_t NO_TURN = ~0u;

    static constexpr std::size_t CACHE_LINE = 64;
    struct CNode
    {
        // The turn that leads here, NO_TURN for a style of a mixture (the same position).
        std::uint32_t m_nTurn = NO_TURN;
        // The node's turns: m_nTurnCount of them from m_nTurnStart in the tree's turn store,
        // written under the node's lock before m_eOpened says they are there. Beside each turn
        // lies the slot of its child; a node opens its turns in their order, so its children fill
        // the first m_nChildren slots (a mixture's children, its styles, lie in slots by style).
        std::atomic<int> m_nTurnStart = 0;
        std::atomic<int> m_nVisits = 0;
        std::atomic<float> m_fReward[3] = {0.0f, 0.0f, 0.0f};
        std::uint16_t m_nTurnCount = 0;
        std::atomic<std::uint16_t> m_nChildren = 0;
        // The place of the node among its parent's turns (or styles).
        std::uint16_t m_nIndex = 0;
        EKind m_eKind = MAXN;
        std::atomic<EOpened> m_eOpened = CLOSED;
        // Once opened: its winner when the game is over there (also when its player to move has
        // no legal turn), PLAYER_NONE while it goes on.
        std::atomic<std::uint8_t> m_nWinner = PLAYER_NONE;
        std::uint8_t m_nMover = PLAYER_NONE;
        // How many of the generated turns its turn stands for (see CWalker::m_Copies).
        std::uint8_t m_nCopies = 1;
        // Held while the node opens or adds a child.
        CSpinLock m_Lock;

        int GetVisits() const { return m_nVisits.load(std::memory_order_relaxed); }
        double GetMean(int nPlayer) const
        {
            return m_fReward[nPlayer - 1].load(std::memory_order_relaxed) / GetVisits();
        }
    };
    // Nodes and turns are kept in blocks of these many, each allocated once and never moved.
    static constexpr int NODE_BLOCK = 1 << 12;
    static constexpr int TURN_BLOCK = 1 << 16;

    CNode& Node(int nNode) const
    {
        return m_NodeBlocks[nNode / NODE_BLOCK].load(std::memory_order_acquire)[nNode % NODE_BLOCK];
    }
    std::uint32_t* Turns(int nStart) const
    {
        return m_TurnBlocks[nStart / TURN_BLOCK].get() + nStart % TURN_BLOCK;
    }
    std::uint8_t* Copies(int nStart) const
    {
        return m_CopyBlocks[nStart / TURN_BLOCK].get() + nStart % TURN_BLOCK;
    }
    std::atomic<int>* Children(int nStart) const
    {
        return m_ChildBlocks[nStart / TURN_BLOCK].get() + nStart % TURN_BLOCK;
    }
    // The child in the node's slot, -1 while there is none.
    int GetChild(const CNode& node, int nSlot) const
    {
        return Children(node.m_nTurnStart.load(std::memory_order_acquire))[nSlot].load(
            std::memory_order_acquire);
    }

    // Seen to follow the Smart score, or searched as a mixture in which the Smart style weighs most.
    bool IsTakenForSmart(int nPlayer) const;
    EKind KindOf(int nPlayer) const;
    int AddNode(int nParent, std::uint32_t nTurn, int nIndex, EKind eKind, int nMover,
                int nCopies = 1);
    // The node's next step: the child to go down to, or -1 to play out from it.
    int Step(int nNode, CWalker& walker);
    int Widen(int nNode, CWalker& walker);
    // The new child for the node's next turn (under the node's lock), -1 when the tree is full.
    int AddChild(int nNode, int nIndex);
    // The players whose reward at the node some reader uses, one bit each: the mover of a parent
    // that picks by reward (nParentPicks, that mover's bit or none), and the node's own mover when
    // its widening reads its mean.
    std::uint8_t RewardsRead(std::uint8_t nParentPicks, const CNode& node) const;
    int SelectByReward(const CNode& node) const;
    int SelectLeastVisited(const CNode& node) const;
    // A child drawn by the turns each stands for: what SelectLeastVisited gives on average, read
    // from the node's own turn store rather than from every child, whose counters the other
    // walkers write (a busy node's walkers share the tree, see SetWalkers).
    int DrawByCopies(const CNode& node, int nChildren, CWalker& walker) const;
    double GetWidth(const CNode& node) const;
    // Works out the node's turns from the walker's position, without a lock (searchopening.cpp).
    // bRoot: the root's, which a search for a slide already made keeps to that slide's turns.
    int FindTurns(EKind eKind, bool bAll, CWalker& walker, bool bRoot = false) const;
    void Open(int nNode, CWalker& walker);
    // Finds the turn to be judged among the root's turns, or adds it to them and the walker's.
    void KeepJudged(const CMove& judged, CWalker& walker);
    // Room for nCount turns and their children's slots (none yet) in one block of the store.
    int AllocateTurns(int nCount);
    // Stores the walker's turns as the node's, keeping the children it has.
    void StoreTurns(CNode& node, const CWalker& walker, int nCount);
    // Keeps the most visited root turn and the visits of the second as a visit of the root turn
    // comes back.
    void CountRootVisit(int nRootChild);
    // Adds a walk's reward to the node, or to what the walker keeps back of it.
    void AddReward(CWalker& walker, const CWalker::CStep& step, bool bRootTurn,
                   const CReward& reward);
    // The walker's place in its table for what it keeps of the node, taken over from the node
    // there before (which adds what it kept).
    CWalker::CKept& Keep(CWalker& walker, int nNode, std::uint8_t nRewards, bool bRootTurn);
    // Adds what the walker kept back of a node to it.
    void AddKept(CWalker::CKept& kept);
    int GetRootChildVisits(int nTurn) const;

    COpponentModel m_Model;
    int m_nRootPlayer;
    // The own widening: narrow when every opponent is taken for the Smart style, else wider in
    // lost positions, where the Smart order hides the saving turns.
    bool m_bAllSmart;
    // By player: whether its own nodes' widening reads how it fares there (see GetWidth).
    bool m_bWidensByMean[4] = {};
    CState m_Root;
    std::optional<CMove> m_RootSlide;
    int m_nJudged = -1;
    bool m_bFocused = false;
    int m_nWalkers = 1;
    // Whether the last node has been handed out: read by every widening, so kept apart from the
    // count of nodes, which every new node writes.
    std::atomic<bool> m_bFull = false;
    std::vector<CMove> m_RootTurns;
    std::vector<CReward> m_RootWins;
    CReward m_Wins;

    // The node blocks, and the turn store with each turn's copies and child beside it (a node's
    // turns lie in one block): read by every walk, so kept apart from what the walks write.
    static constexpr int TURN_BLOCKS = 1 << 14;
    std::unique_ptr<std::atomic<CNode*>[]> m_NodeBlocks;
    std::unique_ptr<std::unique_ptr<std::uint32_t[]>[]> m_TurnBlocks;
    std::unique_ptr<std::unique_ptr<std::uint8_t[]>[]> m_CopyBlocks;
    std::unique_ptr<std::unique_ptr<std::atomic<int>[]>[]> m_ChildBlocks;
    // What the threads write, each on a cache line of its own: the nodes handed out (beyond
    // MAX_NODES when threads race for the last), the turns used of the store.
    alignas(CACHE_LINE) std::atomic<int> m_nNodes = 0;
    alignas(CACHE_LINE) std::mutex m_TurnMutex;
    int m_nTurnsUsed = 0;
    // The most visited root turn (-1 before the first playout) and the visits of the second; the
    // stop check reads the lead without a lock, and only a change of the first takes this one.
    alignas(CACHE_LINE) CSpinLock m_FirstLock;
    std::atomic<int> m_nFirstTurn = -1;
    alignas(CACHE_LINE) std::atomic<int> m_nSecondVisits = 0;
    // The wins of the walkers done, in all and by root turn.
    alignas(CACHE_LINE) std::mutex m_WinsMutex;
};
