#include "searchtree.h"

#include <algorithm>
#include <cmath>

#include "engine/packedturn.h"

namespace {

// Exploration weight of the upper confidence bound; rewards lie between 0 and 1.
constexpr double EXPLORATION = 0.7;
// The max-n turns open at a node of n visits: 1 + w * sqrt(n). The player's own turns trust the
// Smart order (wider searches lost to the Smart style), except in a position it is losing against
// other styles, where the saving turns lie further down that order; an opponent who follows no
// known style may play anything, so its turns are opened fast.
constexpr double OWN_WIDENING = 0.5;
constexpr double LOST_WIDENING = 2.0;
// Compared with the mover's mean shaped reward at the node, not with its chance of winning.
constexpr double LOST_BELOW = 0.3;
constexpr double OPPONENT_WIDENING = 2.0;
// A random player's subset is opened 1 + w * sqrt(n) turns at a node of n visits: wide, as any of
// them is as likely as the others.
constexpr double CHANCE_WIDENING = 2.0;

}  // namespace

CSearchTree::CWalker::CWalker(const CSearchTree& tree, std::uint64_t nSeed)
    : m_Random(nSeed),
      m_Playout(tree.m_Model, tree.m_nRootPlayer),
      m_RootWins(tree.m_RootTurns.size())
{
    m_Path.reserve(64);
}

CSearchTree::CSearchTree(const CState& root, const COpponentModel& model,
                         const std::optional<CMove>& rootSlide, const std::optional<CMove>& judged)
    : m_Model(model),
      m_nRootPlayer(root.GetCurrentPlayer()),
      m_Root(root),
      m_RootSlide(rootSlide),
      m_NodeBlocks(new std::atomic<CNode*>[MAX_NODES / NODE_BLOCK]),
      m_TurnBlocks(new std::unique_ptr<std::uint32_t[]>[TURN_BLOCKS]),
      m_CopyBlocks(new std::unique_ptr<std::uint8_t[]>[TURN_BLOCKS]),
      m_ChildBlocks(new std::unique_ptr<std::atomic<int>[]>[TURN_BLOCKS])
{
    for (int b = 0; b < MAX_NODES / NODE_BLOCK; ++b)
        m_NodeBlocks[b].store(nullptr, std::memory_order_relaxed);
    m_bAllSmart = true;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        m_bAllSmart =
            m_bAllSmart && (m_Model.IsSearchedAsSelf(p, m_nRootPlayer) || IsTakenForSmart(p));
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        m_bWidensByMean[p] = !m_bAllSmart && m_Model.IsSearchedAsSelf(p, m_nRootPlayer);
    AddNode(-1, NO_TURN, 0, MAXN, m_nRootPlayer);
    CWalker walker(*this, 0);
    walker.m_State = root;
    CNode& node = Node(0);
    node.m_eOpened = OPENED;
    node.m_nWinner = static_cast<std::uint8_t>(root.GetWinner());
    if (node.m_nWinner != PLAYER_NONE)
        return;
    const int nCount = FindTurns(MAXN, true, walker, true);
    if (nCount == 0) {
        node.m_nWinner = static_cast<std::uint8_t>(WinnerWithoutTurn(root));
        return;
    }
    for (int i = 0; i < nCount; ++i)
        m_RootTurns.push_back(walker.m_State.GetMoves()[walker.m_Order[i]]);
    if (judged)
        KeepJudged(*judged, walker);
    StoreTurns(node, walker, static_cast<int>(m_RootTurns.size()));
    m_RootWins.resize(m_RootTurns.size());
}

void CSearchTree::KeepJudged(const CMove& judged, CWalker& walker)
{
    auto same = [&judged](const CMove& turn) { return SameTurn(turn, judged); };
    const auto found = std::find_if(m_RootTurns.begin(), m_RootTurns.end(), same);
    if (found != m_RootTurns.end()) {
        m_nJudged = static_cast<int>(found - m_RootTurns.begin());
        return;
    }
    // A drop beyond the head of the Smart order, kept with the captures the rules give it.
    CState state(m_Root);
    state.GenerateMoves(m_nRootPlayer, true);
    const auto generated = std::find_if(state.GetMoves().begin(), state.GetMoves().end(), same);
    if (generated == state.GetMoves().end())
        return;
    m_nJudged = static_cast<int>(m_RootTurns.size());
    m_RootTurns.push_back(*generated);
    walker.m_Turns.push_back(CPackedTurn::Pack(*generated));
    walker.m_Copies.push_back(1);
}

bool CSearchTree::FocusOnJudged()
{
    CNode& root = Node(0);
    // The root's children fill its first slots: those before the turn judged come with it,
    // unvisited, and no walk goes down to them.
    for (int i = root.m_nChildren.load(std::memory_order_relaxed); i <= m_nJudged; ++i)
        if (AddChild(0, i) < 0)
            return false;
    m_bFocused = m_nJudged >= 0;
    return m_bFocused;
}

CSearchTree::~CSearchTree()
{
    for (int b = 0; b < MAX_NODES / NODE_BLOCK; ++b)
        delete[] m_NodeBlocks[b].load(std::memory_order_relaxed);
}

bool CSearchTree::IsTakenForSmart(int nPlayer) const
{
    if (!m_Model.IsMixture(nPlayer))
        return m_Model.Get(nPlayer) == COpponentModel::SMART;
    const COpponentModel::CWeights weights = m_Model.GetWeights(nPlayer, m_nRootPlayer);
    for (int s = 1; s < COpponentModel::STYLES; ++s)
        if (weights.m_dStyle[s] >= weights.m_dStyle[0])
            return false;
    return true;
}

CSearchTree::EKind CSearchTree::KindOf(int nPlayer) const
{
    if (m_Model.IsSearchedAsSelf(nPlayer, m_nRootPlayer))
        return MAXN;
    switch (m_Model.Get(nPlayer)) {
    case COpponentModel::SMART:
        return EXPECTED_SMART;
    case COpponentModel::STUPID:
        return EXPECTED_STUPID;
    case COpponentModel::RANDOM:
        return CHANCE;
    case COpponentModel::UNSEEN:
    case COpponentModel::SMART_OR_STUPID:
    case COpponentModel::RANDOM_OR_THINKING:
        return MIXTURE;
    default:
        return MAXN;
    }
}

int CSearchTree::AddNode(int nParent, std::uint32_t nTurn, int nIndex, EKind eKind, int nMover,
                         int nCopies)
{
    const int nNode = m_nNodes.fetch_add(1, std::memory_order_relaxed);
    if (nNode >= MAX_NODES - 1)
        m_bFull.store(true, std::memory_order_relaxed);
    if (nNode >= MAX_NODES)
        return -1;
    std::atomic<CNode*>& block = m_NodeBlocks[nNode / NODE_BLOCK];
    if (!block.load(std::memory_order_acquire)) {
        // The first to need a block makes it; one that loses the race drops its own.
        CNode* pExpected = nullptr;
        CNode* pBlock = new CNode[NODE_BLOCK];
        if (!block.compare_exchange_strong(pExpected, pBlock, std::memory_order_acq_rel))
            delete[] pBlock;
    }
    CNode& node = Node(nNode);
    node.m_nTurn = nTurn;
    node.m_nIndex = static_cast<std::uint16_t>(nIndex);
    node.m_eKind = eKind;
    node.m_nMover = static_cast<std::uint8_t>(nMover);
    node.m_nCopies = static_cast<std::uint8_t>(nCopies);
    if (nParent >= 0) {
        // Put in its slot complete, then counted: a walk that reads the count finds as many
        // children.
        CNode& parent = Node(nParent);
        Children(parent.m_nTurnStart.load(std::memory_order_relaxed))[nIndex].store(
            nNode, std::memory_order_release);
        parent.m_nChildren.store(parent.m_nChildren.load(std::memory_order_relaxed) + 1,
                                 std::memory_order_release);
    }
    return nNode;
}

int CSearchTree::AllocateTurns(int nCount)
{
    std::lock_guard<std::mutex> lock(m_TurnMutex);
    if (m_nTurnsUsed % TURN_BLOCK + nCount > TURN_BLOCK)
        m_nTurnsUsed += TURN_BLOCK - m_nTurnsUsed % TURN_BLOCK;
    const int nBlock = m_nTurnsUsed / TURN_BLOCK;
    if (!m_TurnBlocks[nBlock]) {
        m_TurnBlocks[nBlock].reset(new std::uint32_t[TURN_BLOCK]);
        m_CopyBlocks[nBlock].reset(new std::uint8_t[TURN_BLOCK]);
        m_ChildBlocks[nBlock].reset(new std::atomic<int>[TURN_BLOCK]);
    }
    const int nStart = m_nTurnsUsed;
    m_nTurnsUsed += nCount;
    for (int i = 0; i < nCount; ++i)
        Children(nStart)[i].store(-1, std::memory_order_relaxed);
    return nStart;
}

void CSearchTree::StoreTurns(CNode& node, const CWalker& walker, int nCount)
{
    const int nStart = AllocateTurns(nCount);
    std::copy(walker.m_Turns.begin(), walker.m_Turns.begin() + nCount, Turns(nStart));
    std::copy(walker.m_Copies.begin(), walker.m_Copies.begin() + nCount, Copies(nStart));
    // The turns a node found first lead its full order, so its children keep their slots.
    const int nChildren = node.m_nChildren.load(std::memory_order_relaxed);
    for (int i = 0; i < nChildren; ++i)
        Children(nStart)[i].store(GetChild(node, i), std::memory_order_relaxed);
    node.m_nTurnCount = static_cast<std::uint16_t>(nCount);
    node.m_nTurnStart.store(nStart, std::memory_order_release);
}

void CSearchTree::Open(int nNode, CWalker& walker)
{
    CNode& node = Node(nNode);
    {
        std::lock_guard<CSpinLock> lock(node.m_Lock);
        if (node.m_eOpened.load(std::memory_order_relaxed) != CLOSED)
            return;
        node.m_eOpened.store(OPENING, std::memory_order_relaxed);
    }
    const EKind eKind = node.m_eKind;
    int nWinner = walker.m_State.GetWinner(), nCount = 0;
    if (nWinner == PLAYER_NONE) {
        nCount = FindTurns(eKind, false, walker);
        if (nCount == 0)
            nWinner = WinnerWithoutTurn(walker.m_State);
    }
    std::lock_guard<CSpinLock> lock(node.m_Lock);
    node.m_nWinner.store(static_cast<std::uint8_t>(nWinner), std::memory_order_relaxed);
    if (nWinner == PLAYER_NONE && eKind != MIXTURE)
        StoreTurns(node, walker, nCount);
    else if (nWinner == PLAYER_NONE)
        node.m_nTurnStart.store(AllocateTurns(COpponentModel::STYLES), std::memory_order_release);
    node.m_eOpened.store(eKind == MAXN ? FIRST_TURN : OPENED, std::memory_order_release);
}

double CSearchTree::GetWidth(const CNode& node) const
{
    double w = OPPONENT_WIDENING;
    if (m_Model.IsSearchedAsSelf(node.m_nMover, m_nRootPlayer))
        w = m_bAllSmart || node.GetMean(node.m_nMover) >= LOST_BELOW ? OWN_WIDENING : LOST_WIDENING;
    return 1.0 + w * std::sqrt(static_cast<double>(node.GetVisits()));
}

std::uint8_t CSearchTree::RewardsRead(std::uint8_t nParentPicks, const CNode& node) const
{
    return nParentPicks |
           (node.m_eKind == MAXN && m_bWidensByMean[node.m_nMover] ? 1u << node.m_nMover : 0u);
}

int CSearchTree::SelectByReward(const CNode& node) const
{
    const int nMover = node.m_nMover;
    const double dLog = std::log(static_cast<double>(node.GetVisits()));
    int nBest = -1;
    double dBest = -1.0;
    const int nChildren = node.m_nChildren.load(std::memory_order_acquire);
    const std::atomic<int>* pSlots = Children(node.m_nTurnStart.load(std::memory_order_acquire));
    for (int i = 0; i < nChildren; ++i) {
        const int nChild = pSlots[i].load(std::memory_order_acquire);
        const CNode& child = Node(nChild);
        const int nVisits = child.GetVisits();
        // A child another thread has just added and not yet gone down to.
        if (nVisits == 0)
            continue;
        const double dValue =
            child.m_fReward[nMover - 1].load(std::memory_order_relaxed) / nVisits +
            EXPLORATION * std::sqrt(dLog / nVisits);
        // On equal values the one earlier in the order wins.
        if (dValue > dBest) {
            dBest = dValue;
            nBest = nChild;
        }
    }
    return nBest;
}

int CSearchTree::SelectLeastVisited(const CNode& node) const
{
    // The fewest visits for the turns a child stands for.
    int nBest = -1;
    long long nBestVisits = 0, nBestCopies = 1;
    const int nChildren = node.m_nChildren.load(std::memory_order_acquire);
    const std::atomic<int>* pSlots = Children(node.m_nTurnStart.load(std::memory_order_acquire));
    for (int i = 0; i < nChildren; ++i) {
        const int nChild = pSlots[i].load(std::memory_order_acquire);
        const CNode& child = Node(nChild);
        const long long nVisits = child.GetVisits();
        const long long nCopies = child.m_nCopies;
        // On equal shares the one earlier in the order wins.
        if (nBest < 0 || nVisits * nBestCopies < nBestVisits * nCopies) {
            nBest = nChild;
            nBestVisits = nVisits;
            nBestCopies = nCopies;
        }
    }
    return nBest;
}

int CSearchTree::DrawByCopies(const CNode& node, int nChildren, CWalker& walker) const
{
    const int nStart = node.m_nTurnStart.load(std::memory_order_acquire);
    const std::uint8_t* pCopies = Copies(nStart);
    int nTotal = 0;
    for (int i = 0; i < nChildren; ++i)
        nTotal += pCopies[i];
    int nDrawn = walker.m_Random.Below(nTotal), i = 0;
    while (nDrawn >= pCopies[i])
        nDrawn -= pCopies[i++];
    return Children(nStart)[i].load(std::memory_order_acquire);
}

int CSearchTree::AddChild(int nNode, int nIndex)
{
    const int nStart = Node(nNode).m_nTurnStart.load(std::memory_order_relaxed);
    const std::uint32_t nTurn = Turns(nStart)[nIndex];
    const int nCandidate = CPackedTurn::Unpack(nTurn).GetCandidate();
    return AddNode(nNode, nTurn, nIndex, KindOf(nCandidate), nCandidate, Copies(nStart)[nIndex]);
}

int CSearchTree::Widen(int nNode, CWalker& walker)
{
    CNode& node = Node(nNode);
    const bool bRoom = !m_bFull.load(std::memory_order_relaxed);
    // What needs no new child is decided without the node's lock; what adds one takes it and
    // looks again, since another thread may have added that child meanwhile.
    if (nNode == 0 && m_bFocused)
        return GetChild(node, m_nJudged);
    const int nSeen = node.m_nChildren.load(std::memory_order_acquire);
    switch (node.m_eKind) {
    case MIXTURE: {
        const COpponentModel::CWeights weights = m_Model.GetWeights(node.m_nMover, m_nRootPlayer);
        const int s = COpponentModel::DrawStyle(weights, walker.m_Random.NextDouble());
        int nChild = GetChild(node, s);
        if (nChild >= 0 || !bRoom)
            return nChild;
        std::lock_guard<CSpinLock> lock(node.m_Lock);
        nChild = GetChild(node, s);
        static constexpr EKind STYLE_KIND[COpponentModel::STYLES] = {EXPECTED_SMART,
                                                                     EXPECTED_STUPID, CHANCE, MAXN};
        return nChild >= 0 ? nChild : AddNode(nNode, NO_TURN, s, STYLE_KIND[s], node.m_nMover);
    }
    case EXPECTED_SMART:
    case EXPECTED_STUPID:
    case CHANCE: {
        // A style's turns are each opened once, in their order; a random player's as its visits
        // grow.
        auto opens = [&](int nChildren) {
            return bRoom && nChildren < node.m_nTurnCount &&
                   (node.m_eKind != CHANCE ||
                    nChildren <
                        1.0 + CHANCE_WIDENING * std::sqrt(static_cast<double>(node.GetVisits())));
        };
        if (opens(nSeen)) {
            std::lock_guard<CSpinLock> lock(node.m_Lock);
            const int nChildren = node.m_nChildren.load(std::memory_order_relaxed);
            if (opens(nChildren))
                return AddChild(nNode, nChildren);
        }
        const int nChildren = node.m_nChildren.load(std::memory_order_acquire);
        if (nChildren == 0)
            return -1;
        // Once all its turns are open; before that, the least visited brings the new ones level.
        return m_nWalkers > 1 && nChildren == node.m_nTurnCount && node.GetVisits() >= BUSY_VISITS
                   ? DrawByCopies(node, nChildren, walker)
                   : SelectLeastVisited(node);
    }
    default:
        break;
    }
    // A node with all its turns open has nothing to add: every walk would take its lock for
    // nothing, and with threads that lock is where they queue. Its count of turns is final once
    // it is seen opened.
    auto selects = [&](int nChildren) {
        const EOpened eOpened = node.m_eOpened.load(std::memory_order_acquire);
        return !bRoom || eOpened == OPENING ||
               (eOpened == OPENED && nChildren >= node.m_nTurnCount) || nChildren >= GetWidth(node);
    };
    if (!selects(nSeen)) {
        std::unique_lock<CSpinLock> lock(node.m_Lock);
        const int nChildren = node.m_nChildren.load(std::memory_order_relaxed);
        if (!selects(nChildren)) {
            if (nChildren == node.m_nTurnCount &&
                node.m_eOpened.load(std::memory_order_relaxed) == FIRST_TURN) {
                // The first turn was found alone; the rest of the order is worked out when it is
                // needed, while other threads go on among the children there are.
                node.m_eOpened.store(OPENING, std::memory_order_relaxed);
                lock.unlock();
                const int nCount = FindTurns(MAXN, true, walker);
                lock.lock();
                StoreTurns(node, walker, nCount);
                node.m_eOpened.store(OPENED, std::memory_order_release);
            }
            const int nNow = node.m_nChildren.load(std::memory_order_relaxed);
            if (nNow < node.m_nTurnCount)
                return AddChild(nNode, nNow);
        }
    }
    return node.m_nChildren.load(std::memory_order_acquire) > 0 ? SelectByReward(node) : -1;
}

int CSearchTree::Step(int nNode, CWalker& walker)
{
    CNode& node = Node(nNode);
    if (node.m_eOpened.load(std::memory_order_acquire) == CLOSED) {
        // A node reached for the first time is played out and opened on its next visit; a style
        // of a mixture is the same position as its parent and opens at once.
        if (node.GetVisits() == 1 && node.m_nTurn != NO_TURN)
            return -1;
        Open(nNode, walker);
    }
    const EOpened eOpened = node.m_eOpened.load(std::memory_order_acquire);
    if (eOpened == CLOSED || node.m_nWinner.load(std::memory_order_relaxed) != PLAYER_NONE ||
        (eOpened == OPENING && node.m_nChildren.load(std::memory_order_acquire) == 0))
        return -1;
    return Widen(nNode, walker);
}

void CSearchTree::Iterate(CWalker& walker)
{
    walker.m_Path.clear();
    walker.m_State = m_Root;
    int nNode = 0;
    std::uint8_t nParentPicks = 0;
    for (;;) {
        // A node the walker keeps its counts of lies in its table; any other counts its visit at
        // once and, found busy, goes into the table for the walks that follow. What the walk
        // reads of the node is read right after, while its cache line is at hand: other threads
        // write it while this one looks among the node's children.
        CNode& node = Node(nNode);
        const bool bKept = m_nWalkers > 1 && walker.Kept(nNode).m_nNode == nNode;
        const bool bBusy =
            !bKept && node.m_nVisits.fetch_add(1, std::memory_order_relaxed) >= BUSY_VISITS;
        const std::uint8_t nRewards = RewardsRead(nParentPicks, node);
        if (bBusy && m_nWalkers > 1)
            Keep(walker, nNode, nRewards, walker.m_Path.size() == 1);
        walker.m_Path.push_back({nNode, nRewards, bKept});
        nParentPicks = node.m_eKind == MAXN ? 1u << node.m_nMover : 0u;
        if (node.m_nTurn != NO_TURN) {
            CMove turn = CPackedTurn::Unpack(node.m_nTurn);
            walker.m_State.Apply(turn, true, true);
        }
        nNode = Step(nNode, walker);
        if (nNode < 0)
            break;
    }
    const bool bOver =
        Node(walker.m_Path.back().m_nNode).m_nWinner.load(std::memory_order_relaxed) != PLAYER_NONE;
    const COutcome outcome = bOver ? COutcome::AtEnd(walker.m_State)
                                   : walker.m_Playout.Run(walker.m_State, walker.m_Random);
    const CReward reward = CReward::Shaped(outcome), wins = CReward::Wins(outcome);
    for (std::size_t i = 0; i < walker.m_Path.size(); ++i)
        AddReward(walker, walker.m_Path[i], i == 1, reward);
    walker.m_Wins.Add(wins);
    if (walker.m_Path.size() > 1) {
        walker.m_RootWins[Node(walker.m_Path[1].m_nNode).m_nIndex].Add(wins);
        if (!walker.m_Path[1].m_bKept)
            CountRootVisit(walker.m_Path[1].m_nNode);
    }
}

void CSearchTree::AddReward(CWalker& walker, const CWalker::CStep& step, bool bRootTurn,
                            const CReward& reward)
{
    // Only the rewards some reader uses are added: every walk passes the nodes near the root, so
    // the writes saved there count.
    if (!step.m_bKept) {
        CNode& node = Node(step.m_nNode);
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            if (step.m_nRewards & (1u << p))
                node.m_fReward[p - 1].fetch_add(static_cast<float>(reward.m_dValue[p]),
                                                std::memory_order_relaxed);
        return;
    }
    CWalker::CKept& kept = Keep(walker, step.m_nNode, step.m_nRewards, bRootTurn);
    ++kept.m_nVisits;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        kept.m_dReward[p - 1] += reward.m_dValue[p];
    if (kept.m_nVisits >= KEEP_VISITS)
        AddKept(kept);
}

CSearchTree::CWalker::CKept& CSearchTree::Keep(CWalker& walker, int nNode, std::uint8_t nRewards,
                                               bool bRootTurn)
{
    CWalker::CKept& kept = walker.Kept(nNode);
    if (kept.m_nNode != nNode) {
        AddKept(kept);
        kept.m_nNode = nNode;
        kept.m_nRewards = nRewards;
        kept.m_bRootTurn = bRootTurn;
    }
    return kept;
}

void CSearchTree::AddKept(CWalker::CKept& kept)
{
    if (kept.m_nVisits == 0)
        return;
    CNode& node = Node(kept.m_nNode);
    node.m_nVisits.fetch_add(kept.m_nVisits, std::memory_order_relaxed);
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        if (kept.m_nRewards & (1u << p))
            node.m_fReward[p - 1].fetch_add(static_cast<float>(kept.m_dReward[p - 1]),
                                            std::memory_order_relaxed);
    if (kept.m_bRootTurn)
        CountRootVisit(kept.m_nNode);
    kept.m_nVisits = 0;
    std::fill(std::begin(kept.m_dReward), std::end(kept.m_dReward), 0.0);
}

void CSearchTree::AddWins(CWalker& walker)
{
    for (CWalker::CKept& kept : walker.m_Kept)
        AddKept(kept);
    std::lock_guard<std::mutex> lock(m_WinsMutex);
    m_Wins.Add(walker.m_Wins);
    for (std::size_t i = 0; i < m_RootWins.size(); ++i)
        m_RootWins[i].Add(walker.m_RootWins[i]);
}

int CSearchTree::GetRootChildVisits(int nTurn) const
{
    return nTurn < 0 ? 0 : Node(GetChild(Node(0), nTurn)).GetVisits();
}

void CSearchTree::CountRootVisit(int nRootChild)
{
    // Visits only grow, so the second's visits only grow too: each visit that comes back raises
    // them to its own, or to the first's when it overtakes the first.
    auto raiseSecond = [this](int nVisits) {
        int nSecond = m_nSecondVisits.load(std::memory_order_relaxed);
        while (nVisits > nSecond &&
               !m_nSecondVisits.compare_exchange_weak(nSecond, nVisits, std::memory_order_relaxed))
            ;
    };
    const CNode& child = Node(nRootChild);
    const int nIndex = child.m_nIndex, nVisits = child.GetVisits();
    const int nFirst = m_nFirstTurn.load(std::memory_order_acquire);
    if (nIndex == nFirst)
        return;
    if (nVisits > GetRootChildVisits(nFirst)) {
        std::lock_guard<CSpinLock> lock(m_FirstLock);
        const int nNowFirst = m_nFirstTurn.load(std::memory_order_relaxed);
        if (nIndex == nNowFirst)
            return;
        const int nFirstVisits = GetRootChildVisits(nNowFirst);
        if (nVisits > nFirstVisits) {
            raiseSecond(nFirstVisits);
            m_nFirstTurn.store(nIndex, std::memory_order_release);
            return;
        }
    }
    raiseSecond(nVisits);
}

int CSearchTree::GetRootVisits(int nTurn) const
{
    const CNode& root = Node(0);
    return nTurn < root.m_nChildren.load(std::memory_order_acquire)
               ? Node(GetChild(root, nTurn)).GetVisits()
               : 0;
}

int CSearchTree::GetPlayouts() const { return Node(0).GetVisits(); }

CSearchTree::CStatus CSearchTree::GetStatus() const
{
    CStatus status;
    status.m_nPlayouts = Node(0).GetVisits();
    // A busy second may have up to KEEP_VISITS visits of each walker more than it shows.
    const int nSecond = m_nSecondVisits.load(std::memory_order_relaxed);
    status.m_nLead = GetRootChildVisits(m_nFirstTurn.load(std::memory_order_acquire)) - nSecond -
                     (m_nWalkers > 1 && nSecond >= BUSY_VISITS ? m_nWalkers * KEEP_VISITS : 0);
    return status;
}
