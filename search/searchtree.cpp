#include "searchtree.h"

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
constexpr double LOST_BELOW = 0.3;
constexpr double OPPONENT_WIDENING = 2.0;
// A random player's subset is opened 1 + w * sqrt(n) turns at a node of n visits: wide, as any of
// them is as likely as the others.
constexpr double CHANCE_WIDENING = 2.0;

}  // namespace

CSearchTree::CWalker::CWalker(const CSearchTree& tree, std::uint64_t nSeed)
    : m_Random(nSeed),
      m_Playout(tree.m_Model, tree.m_nRootPlayer)
{
    m_Path.reserve(64);
}

CSearchTree::CSearchTree(const CState& root, const COpponentModel& model, int nExpected,
                         const std::optional<CMove>& rootSlide)
    : m_Model(model),
      m_nRootPlayer(root.GetCurrentPlayer()),
      m_Root(root),
      m_RootSlide(rootSlide)
{
    m_bAllSmart = true;
    for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
        m_bAllSmart =
            m_bAllSmart && (m_Model.IsSearchedAsSelf(p, m_nRootPlayer) || IsTakenForSmart(p));
    // Room for the nodes the playouts can open, never more than the tree may hold.
    const long long nRoom = std::max(nExpected, 1000) + 64LL;
    m_Nodes.reserve(static_cast<std::size_t>(std::min<long long>(MAX_NODES, nRoom)));
    m_TurnStore.reserve(m_Nodes.capacity() * 4);
    m_CopyStore.reserve(m_TurnStore.capacity());
    AddNode(-1, NO_TURN, 0, MAXN, m_nRootPlayer);
    CWalker walker(*this, 0);
    walker.m_State = root;
    CNode& node = m_Nodes[0];
    node.m_eOpened = OPENED;
    node.m_nWinner = static_cast<std::uint8_t>(root.GetWinner());
    if (node.m_nWinner != PLAYER_NONE)
        return;
    const int nCount = FindTurns(MAXN, true, walker);
    if (nCount == 0) {
        node.m_nWinner = static_cast<std::uint8_t>(WinnerWithoutTurn(root));
        return;
    }
    StoreTurns(node, walker, nCount);
    for (int i = 0; i < nCount; ++i)
        m_RootTurns.push_back(walker.m_State.GetMoves()[walker.m_Order[i]]);
    m_RootWins.resize(nCount);
}

bool CSearchTree::IsTakenForSmart(int nPlayer) const
{
    if (!m_Model.IsMixture(nPlayer))
        return m_Model.Get(nPlayer) == COpponentModel::SMART;
    const COpponentModel::CWeights weights = m_Model.GetWeights(nPlayer, m_nRootPlayer);
    return weights.m_dStyle[0] > weights.m_dStyle[1] && weights.m_dStyle[0] > weights.m_dStyle[2];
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
        return MIXTURE;
    default:
        return MAXN;
    }
}

int CSearchTree::AddNode(int nParent, std::uint32_t nTurn, int nIndex, EKind eKind, int nMover)
{
    const int nNode = static_cast<int>(m_Nodes.size());
    CNode& node = m_Nodes.emplace_back();
    node.m_nTurn = nTurn;
    node.m_nIndex = static_cast<std::uint16_t>(nIndex);
    node.m_eKind = eKind;
    node.m_nMover = static_cast<std::uint8_t>(nMover);
    if (nParent >= 0) {
        CNode& parent = m_Nodes[nParent];
        node.m_nNextSibling = parent.m_nFirstChild;
        parent.m_nFirstChild = nNode;
        ++parent.m_nChildren;
    }
    return nNode;
}

void CSearchTree::StoreTurns(CNode& node, const CWalker& walker, int nCount)
{
    node.m_nTurnStart = static_cast<int>(m_TurnStore.size());
    node.m_nTurnCount = static_cast<std::uint16_t>(nCount);
    m_TurnStore.insert(m_TurnStore.end(), walker.m_Turns.begin(), walker.m_Turns.begin() + nCount);
    m_CopyStore.insert(m_CopyStore.end(), walker.m_Copies.begin(),
                       walker.m_Copies.begin() + nCount);
}

void CSearchTree::Open(int nNode, CWalker& walker, std::unique_lock<std::mutex>& lock)
{
    const EKind eKind = m_Nodes[nNode].m_eKind;
    m_Nodes[nNode].m_eOpened = OPENING;
    lock.unlock();
    int nWinner = walker.m_State.GetWinner(), nCount = 0;
    if (nWinner == PLAYER_NONE) {
        nCount = FindTurns(eKind, false, walker);
        if (nCount == 0)
            nWinner = WinnerWithoutTurn(walker.m_State);
    }
    lock.lock();
    CNode& node = m_Nodes[nNode];
    node.m_nWinner = static_cast<std::uint8_t>(nWinner);
    if (nWinner == PLAYER_NONE && eKind != MIXTURE)
        StoreTurns(node, walker, nCount);
    node.m_eOpened = eKind == MAXN ? FIRST_TURN : OPENED;
}

double CSearchTree::GetWidth(const CNode& node) const
{
    double w = OPPONENT_WIDENING;
    if (m_Model.IsSearchedAsSelf(node.m_nMover, m_nRootPlayer))
        w = m_bAllSmart || node.GetMean(node.m_nMover) >= LOST_BELOW ? OWN_WIDENING : LOST_WIDENING;
    return 1.0 + w * std::sqrt(static_cast<double>(node.m_nVisits));
}

int CSearchTree::SelectByReward(const CNode& node) const
{
    const int nMover = node.m_nMover;
    const double dLog = std::log(static_cast<double>(node.m_nVisits));
    int nBest = -1;
    double dBest = -1.0;
    for (int nChild = node.m_nFirstChild; nChild >= 0; nChild = m_Nodes[nChild].m_nNextSibling) {
        const CNode& child = m_Nodes[nChild];
        const double dValue =
            child.GetMean(nMover) + EXPLORATION * std::sqrt(dLog / child.m_nVisits);
        // Children are linked newest first; on equal values the one earlier in the order wins.
        if (dValue > dBest || (dValue == dBest && child.m_nIndex < m_Nodes[nBest].m_nIndex)) {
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
    for (int nChild = node.m_nFirstChild; nChild >= 0; nChild = m_Nodes[nChild].m_nNextSibling) {
        const CNode& child = m_Nodes[nChild];
        const long long nVisits = child.m_nVisits;
        const long long nCopies = child.m_nCopies;
        if (nBest < 0 || nVisits * nBestCopies < nBestVisits * nCopies ||
            (nVisits * nBestCopies == nBestVisits * nCopies &&
             child.m_nIndex < m_Nodes[nBest].m_nIndex)) {
            nBest = nChild;
            nBestVisits = nVisits;
            nBestCopies = nCopies;
        }
    }
    return nBest;
}

int CSearchTree::Widen(int nNode, CWalker& walker, std::unique_lock<std::mutex>& lock)
{
    const bool bRoom = static_cast<int>(m_Nodes.size()) < MAX_NODES;
    CNode& node = m_Nodes[nNode];
    const int nChildren = node.m_nChildren;
    auto addTurn = [&](int nIndex) {
        const int nStored = m_Nodes[nNode].m_nTurnStart + nIndex;
        const std::uint32_t nTurn = m_TurnStore[nStored];
        const int nCandidate = CPackedTurn::Unpack(nTurn).GetCandidate();
        const int nChild = AddNode(nNode, nTurn, nIndex, KindOf(nCandidate), nCandidate);
        m_Nodes[nChild].m_nCopies = m_CopyStore[nStored];
        return nChild;
    };
    switch (node.m_eKind) {
    case MIXTURE: {
        const COpponentModel::CWeights weights = m_Model.GetWeights(node.m_nMover, m_nRootPlayer);
        const double dDraw = static_cast<double>(walker.m_Random.Next() >> 11) * 0x1.0p-53;
        int s = 0;
        for (double dSum = weights.m_dStyle[0]; s < COpponentModel::STYLES - 1 && dDraw >= dSum;)
            dSum += weights.m_dStyle[++s];
        for (int nChild = node.m_nFirstChild; nChild >= 0; nChild = m_Nodes[nChild].m_nNextSibling)
            if (m_Nodes[nChild].m_nIndex == s)
                return nChild;
        static constexpr EKind STYLE_KIND[COpponentModel::STYLES] = {EXPECTED_SMART,
                                                                     EXPECTED_STUPID, CHANCE};
        return bRoom ? AddNode(nNode, NO_TURN, s, STYLE_KIND[s], node.m_nMover) : -1;
    }
    case EXPECTED_SMART:
    case EXPECTED_STUPID:
        if (bRoom && nChildren < node.m_nTurnCount)
            return addTurn(nChildren);
        return nChildren > 0 ? SelectLeastVisited(node) : -1;
    case CHANCE:
        if (bRoom && nChildren < node.m_nTurnCount &&
            nChildren < 1.0 + CHANCE_WIDENING * std::sqrt(static_cast<double>(node.m_nVisits)))
            return addTurn(nChildren);
        return nChildren > 0 ? SelectLeastVisited(node) : -1;
    default:
        break;
    }
    if (!bRoom || nChildren >= GetWidth(node) || node.m_eOpened == OPENING)
        return nChildren > 0 ? SelectByReward(node) : -1;
    if (nChildren == node.m_nTurnCount && node.m_eOpened == FIRST_TURN) {
        // The first turn was found alone; the rest of the order is worked out when it is needed.
        node.m_eOpened = OPENING;
        lock.unlock();
        const int nCount = FindTurns(MAXN, true, walker);
        lock.lock();
        StoreTurns(m_Nodes[nNode], walker, nCount);
        m_Nodes[nNode].m_eOpened = OPENED;
    }
    if (m_Nodes[nNode].m_nChildren < m_Nodes[nNode].m_nTurnCount)
        return addTurn(m_Nodes[nNode].m_nChildren);
    return SelectByReward(m_Nodes[nNode]);
}

int CSearchTree::Step(int nNode, CWalker& walker, std::unique_lock<std::mutex>& lock)
{
    if (m_Nodes[nNode].m_eOpened == CLOSED) {
        // A node reached for the first time is played out and opened on its next visit; a style
        // of a mixture is the same position as its parent and opens at once.
        if (m_Nodes[nNode].m_nVisits == 1 && m_Nodes[nNode].m_nTurn != NO_TURN)
            return -1;
        Open(nNode, walker, lock);
    }
    const CNode& node = m_Nodes[nNode];
    if (node.m_nWinner != PLAYER_NONE || (node.m_eOpened == OPENING && node.m_nChildren == 0))
        return -1;
    return Widen(nNode, walker, lock);
}

void CSearchTree::Iterate(CWalker& walker)
{
    walker.m_Path.clear();
    walker.m_State = m_Root;
    std::unique_lock<std::mutex> lock(m_Mutex);
    int nNode = 0;
    for (;;) {
        walker.m_Path.push_back(nNode);
        ++m_Nodes[nNode].m_nVisits;
        const int nNext = Step(nNode, walker, lock);
        if (nNext < 0)
            break;
        nNode = nNext;
        if (m_Nodes[nNode].m_nTurn != NO_TURN) {
            CMove turn = CPackedTurn::Unpack(m_Nodes[nNode].m_nTurn);
            walker.m_State.Apply(turn, true, true);
        }
    }
    const bool bOver = m_Nodes[nNode].m_nWinner != PLAYER_NONE;
    lock.unlock();
    const COutcome outcome = bOver ? COutcome::AtEnd(walker.m_State)
                                   : walker.m_Playout.Run(walker.m_State, walker.m_Random);
    const CReward reward = CReward::Shaped(outcome), wins = CReward::Wins(outcome);
    lock.lock();
    for (int n : walker.m_Path)
        for (int p = PLAYER_RED; p <= PLAYER_BLUE; ++p)
            m_Nodes[n].m_fReward[p - 1] += static_cast<float>(reward.m_dValue[p]);
    m_Wins.Add(wins);
    if (walker.m_Path.size() > 1)
        m_RootWins[m_Nodes[walker.m_Path[1]].m_nIndex].Add(wins);
}

int CSearchTree::GetRootVisits(int nTurn) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (int nChild = m_Nodes[0].m_nFirstChild; nChild >= 0;
         nChild = m_Nodes[nChild].m_nNextSibling)
        if (m_Nodes[nChild].m_nIndex == nTurn)
            return m_Nodes[nChild].m_nVisits;
    return 0;
}

int CSearchTree::GetPlayouts() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Nodes[0].m_nVisits;
}

CSearchTree::CStatus CSearchTree::GetStatus() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    CStatus status;
    status.m_nPlayouts = m_Nodes[0].m_nVisits;
    int nFirst = 0, nSecond = 0;
    for (int nChild = m_Nodes[0].m_nFirstChild; nChild >= 0;
         nChild = m_Nodes[nChild].m_nNextSibling) {
        const int nVisits = m_Nodes[nChild].m_nVisits;
        if (nVisits > nFirst) {
            nSecond = nFirst;
            nFirst = nVisits;
        } else if (nVisits > nSecond) {
            nSecond = nVisits;
        }
    }
    status.m_nLead = nFirst - nSecond;
    return status;
}
