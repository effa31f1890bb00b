#include "searchtree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scorer.h"

namespace {

// Exploration weight of the upper confidence bound; rewards lie between 0 and 1.
constexpr double EXPLORATION = 0.7;
// The turns open at a node of n visits: 1 + w * sqrt(n). The player's own turns trust the Smart
// order more (wider searches lost to the Smart style); the turns of an opponent seen to follow no
// style are opened faster, as such a player may play anything (narrower searches lost to the
// Random style). An opponent who has not moved yet lies between: nothing is known of it, and
// opening its turns as fast as a random player's lost to the Smart style.
constexpr double OWN_WIDENING = 0.5;
constexpr double UNSEEN_WIDENING = 1.0;
constexpr double OPPONENT_WIDENING = 2.0;

}  // namespace

CSearchTree::CSearchTree(const CState& root, std::uint64_t nSeed, const COpponentModel& model)
    : m_Model(model), m_nRootPlayer(root.GetCurrentPlayer()), m_Random(nSeed)
{
    m_Nodes.reserve(1024);
    m_Nodes.emplace_back();
    m_Nodes[0].m_State = root;
    Open(0);
    m_TurnOutcomes.resize(m_Nodes[0].m_Turns.size());
}

void CSearchTree::Open(int nNode)
{
    CNode& node = m_Nodes[nNode];
    node.m_bOpened = true;
    CState& state = node.m_State;
    node.m_nWinner = state.GetWinner();
    if (node.m_nWinner != PLAYER_NONE)
        return;
    const int n = state.GenerateMoves(state.GetCurrentPlayer(), true);
    if (n == 0) {
        node.m_nWinner = WinnerWithoutTurn(state);
        return;
    }
    // Order by the Smart score (or by the score of the style the player is seen to follow), best
    // first; equal scores keep the generated order.
    const int nPlayer = state.GetCurrentPlayer();
    const int nModel =
        m_Model.IsSearchedAsSelf(nPlayer, m_nRootPlayer) ? COpponentModel::UNKNOWN : m_Model.Get(nPlayer);
    const std::vector<CMove>& turns = state.GetMoves();
    CTurnScorer scorer(state, nModel == COpponentModel::STUPID ? CTurnScorer::STUPID : CTurnScorer::SMART);
    std::vector<double> dScore(n);
    for (int i = 0; i < n; ++i)
        dScore[i] = scorer.Score(turns[i]);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    int nKeep = std::min(n, MAX_TURNS);
    std::partial_sort(order.begin(), order.begin() + nKeep, order.end(), [&](int a, int b) {
        return dScore[a] > dScore[b] || (dScore[a] == dScore[b] && a < b);
    });
    if (nModel != COpponentModel::UNKNOWN) {
        node.m_bExpected = true;
        nKeep = static_cast<int>(std::find_if(order.begin(), order.begin() + nKeep,
                                              [&](int i) { return dScore[i] != dScore[order[0]]; })
                                 - order.begin());
    }
    node.m_Turns.reserve(nKeep);
    for (int i = 0; i < nKeep; ++i)
        node.m_Turns.push_back(turns[order[i]]);
    // The position's list is not needed any more; the children copy the position without it.
    state = CState(state);
}

int CSearchTree::GetWidth(const CNode& node) const
{
    const int nPlayer = node.m_State.GetCurrentPlayer();
    double w = OWN_WIDENING;
    if (!m_Model.IsSearchedAsSelf(nPlayer, m_nRootPlayer))
        w = m_Model.HasMoved(nPlayer) ? OPPONENT_WIDENING : UNSEEN_WIDENING;
    return 1 + static_cast<int>(w * std::sqrt(static_cast<double>(node.m_nVisits)));
}

int CSearchTree::SelectChild(const CNode& node) const
{
    // An expected player's best turns are played alike: the least visited goes next.
    if (node.m_bExpected)
        return *std::min_element(node.m_Children.begin(), node.m_Children.end(),
                                 [&](int a, int b) { return m_Nodes[a].m_nVisits < m_Nodes[b].m_nVisits; });
    const int nMover = node.m_State.GetCurrentPlayer();
    const double dLog = std::log(static_cast<double>(node.m_nVisits));
    int nBest = -1;
    double dBest = -1.0;
    for (int nChild : node.m_Children) {
        const CNode& child = m_Nodes[nChild];
        const double dMean = child.m_Reward.m_dValue[nMover] / child.m_nVisits;
        const double dValue = dMean + EXPLORATION * std::sqrt(dLog / child.m_nVisits);
        if (dValue > dBest) {
            dBest = dValue;
            nBest = nChild;
        }
    }
    return nBest;
}

int CSearchTree::AddChild(int nNode)
{
    const int nChild = static_cast<int>(m_Nodes.size());
    CMove turn = m_Nodes[nNode].m_Turns[m_Nodes[nNode].m_Children.size()];
    m_Nodes[nNode].m_Children.push_back(nChild);
    m_Nodes.emplace_back();
    CNode& child = m_Nodes.back();
    child.m_State = m_Nodes[nNode].m_State;
    child.m_State.Apply(turn, true, true);
    return nChild;
}

void CSearchTree::Iterate()
{
    m_Path.clear();
    int nNode = 0;
    CReward reward;
    for (;;) {
        m_Path.push_back(nNode);
        if (!m_Nodes[nNode].m_bOpened) {
            // A node reached for the first time is played out; it is opened on its next visit.
            if (m_Nodes[nNode].m_nVisits == 0) {
                reward = CPlayout::Run(m_Nodes[nNode].m_State, m_Random, m_Model, m_nRootPlayer);
                break;
            }
            Open(nNode);
        }
        const CNode& node = m_Nodes[nNode];
        if (node.m_nWinner != PLAYER_NONE) {
            reward = CReward::ForWinner(node.m_nWinner);
            break;
        }
        const int nOpen = static_cast<int>(node.m_Children.size());
        const bool bWiden = nOpen < static_cast<int>(node.m_Turns.size())
            && (node.m_bExpected || nOpen < GetWidth(node));
        if (bWiden && static_cast<int>(m_Nodes.size()) < MAX_NODES) {
            nNode = AddChild(nNode);
            continue;
        }
        if (nOpen == 0) {
            reward = CPlayout::Run(node.m_State, m_Random, m_Model, m_nRootPlayer);
            break;
        }
        nNode = SelectChild(node);
    }
    for (int n : m_Path) {
        ++m_Nodes[n].m_nVisits;
        m_Nodes[n].m_Reward.Add(reward);
    }
    // The reward is the outcome of the game as it is; the report keeps the outcome apart.
    AddOutcome(reward);
}

void CSearchTree::AddOutcome(const CReward& outcome)
{
    m_RootOutcome.Add(outcome);
    if (m_Path.size() < 2)
        return;
    const std::vector<int>& children = m_Nodes[0].m_Children;
    m_TurnOutcomes[std::find(children.begin(), children.end(), m_Path[1]) - children.begin()].Add(outcome);
}

std::vector<int> CSearchTree::GetRootVisits() const
{
    const CNode& root = m_Nodes[0];
    std::vector<int> visits(root.m_Turns.size(), 0);
    for (std::size_t i = 0; i < root.m_Children.size(); ++i)
        visits[i] = m_Nodes[root.m_Children[i]].m_nVisits;
    return visits;
}

bool CSearchTree::IsSettled(int nRemaining) const
{
    int nFirst = 0, nSecond = 0;
    for (int nVisits : GetRootVisits())
        if (nVisits > nFirst) {
            nSecond = nFirst;
            nFirst = nVisits;
        } else if (nVisits > nSecond) {
            nSecond = nVisits;
        }
    return nFirst - nSecond > nRemaining;
}

bool CSearchTree::IsOutcomeClear() const
{
    const CNode& root = m_Nodes[0];
    if (root.m_nVisits < 100)
        return false;
    const double dMean = root.m_Reward.m_dValue[root.m_State.GetCurrentPlayer()] / root.m_nVisits;
    return dMean > 0.98 || dMean < 0.02;
}
