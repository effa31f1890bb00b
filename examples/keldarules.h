// The rules of Kelda and the engine protocol's session, shared by the two searching example
// engines (alphabeta.cpp and mcts.cpp). Written from doc/protocol.md alone, standard library only:
// an engine includes this file, supplies its name and a function that chooses a turn, and calls
// RunSession().
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kelda {

constexpr int CELLS = 61;
constexpr int NOBODY = -1;
constexpr int EMPTY = -1;
const char* const PLAYERS[3] = {"red", "green", "blue"};

// The board's geometry: cells numbered 0 to 60 in board order (A1 ... I9), each with its row (A = 0),
// column digit, tile colour ((row + column) mod 3: 0 Red, 1 Green, 2 Blue) and its neighbour in each
// of the six directions (EMPTY off the board).
struct Geometry
{
    int row[CELLS], col[CELLS], colour[CELLS], next[CELLS][6];
    int index[9][10];
    Geometry()
    {
        static const int DIRS[6][2] = {{-1, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, 0}, {0, -1}};
        int n = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 10; ++c) {
                const bool on = c >= 1 && std::abs((c - 1) - r) <= 4;
                index[r][c] = on ? n : EMPTY;
                if (on) {
                    row[n] = r;
                    col[n] = c;
                    colour[n] = (r + c) % 3;
                    ++n;
                }
            }
        for (int i = 0; i < CELLS; ++i)
            for (int d = 0; d < 6; ++d) {
                const int r = row[i] + DIRS[d][0], c = col[i] + DIRS[d][1];
                next[i][d] = r >= 0 && r < 9 && c >= 0 && c < 10 ? index[r][c] : EMPTY;
            }
    }
};
inline const Geometry& Board()
{
    static const Geometry geometry;
    return geometry;
}

inline std::string CellName(int cell)
{
    return {char('A' + Board().row[cell]), char('0' + Board().col[cell])};
}
// The cell of a name such as "E5", or EMPTY.
inline int ParseCell(const std::string& s)
{
    if (s.size() != 2 || s[0] < 'A' || s[0] > 'I' || s[1] < '0' || s[1] > '9')
        return EMPTY;
    return Board().index[s[0] - 'A'][s[1] - '0'];
}

// A turn: the slide from one cell to another, then the drop (EMPTY for a slide that ends the game).
struct Turn
{
    int from = EMPTY, to = EMPTY, drop = EMPTY;
    bool operator==(const Turn&) const = default;
};
inline std::string TurnText(const Turn& t)
{
    return CellName(t.from) + "-" + CellName(t.to) +
           (t.drop == EMPTY ? std::string() : ' ' + CellName(t.drop));
}

struct Slide
{
    int from, to;
};

struct Position
{
    std::array<int8_t, CELLS> owner;  // EMPTY or the player whose piece stands there
    std::array<int, 3> count{9, 9, 9};
    int toMove = 0;  // NOBODY once the game is over
    int winner = NOBODY;

    Position()
    {
        owner.fill(EMPTY);
        static const char* const START[3] = {"C1 D1 E1 D2 E2 F2 E3 F3 G3",
                                             "A3 A4 A5 B4 B5 B6 C5 C6 C7",
                                             "G7 G8 G9 H7 H8 H9 I7 I8 I9"};
        for (int p = 0; p < 3; ++p) {
            std::istringstream cells(START[p]);
            for (std::string s; cells >> s;)
                owner[ParseCell(s)] = int8_t(p);
        }
    }
    bool Over() const { return toMove == NOBODY; }

    // The opponents' pieces next to a cell, as the mover would capture them by landing there.
    int Captures(int cell, int mover) const
    {
        int n = 0;
        for (int nb : Board().next[cell])
            n += nb != EMPTY && owner[nb] != EMPTY && owner[nb] != mover;
        return n;
    }

    // The mover's legal slides: straight over empty cells to an empty tile of another colour,
    // only those that capture the most.
    void Slides(std::vector<Slide>& out) const
    {
        out.clear();
        int best = 0;
        for (int from = 0; from < CELLS; ++from) {
            if (owner[from] != toMove)
                continue;
            for (int d = 0; d < 6; ++d)
                for (int to = Board().next[from][d]; to != EMPTY && owner[to] == EMPTY;
                     to = Board().next[to][d]) {
                    if (Board().colour[to] == toMove)
                        continue;
                    const int n = Captures(to, toMove);
                    if (n > best) {
                        best = n;
                        out.clear();
                    }
                    if (n == best)
                        out.push_back({from, to});
                }
        }
    }

    // Ends the game once `out` has no pieces: the more numerous of the other two wins, the mover on
    // a tie.
    void Finish(int out, int mover)
    {
        const int a = (out + 1) % 3, b = (out + 2) % 3;
        winner = count[a] > count[b] ? a : count[b] > count[a] ? b : mover;
        toMove = NOBODY;
    }
    // A mover without a legal slide loses all its pieces, and the game ends.
    void Eliminate()
    {
        const int mover = toMove;
        for (auto& o : owner)
            if (o == mover)
                o = EMPTY;
        count[mover] = 0;
        Finish(mover, mover);
    }
    // Plays a slide and its captures; true when they ended the game (the slide then takes no drop).
    bool PlaySlide(const Slide& s)
    {
        const int mover = toMove;
        owner[s.from] = EMPTY;
        owner[s.to] = int8_t(mover);
        for (int nb : Board().next[s.to])
            if (nb != EMPTY && owner[nb] != EMPTY && owner[nb] != mover) {
                --count[owner[nb]];
                owner[nb] = EMPTY;
            }
        for (int p = 0; p < 3; ++p)
            if (count[p] == 0) {
                Finish(p, mover);
                return true;
            }
        return false;
    }
    // After the slide to `landing`: the bunny (neither the mover nor the owner of the landing
    // tile's colour) gets a piece on the empty cell `drop`, and the landing colour's owner moves next.
    void PlayDrop(int landing, int drop)
    {
        const int candidate = Board().colour[landing];
        const int bunny = 3 - toMove - candidate;
        owner[drop] = int8_t(bunny);
        ++count[bunny];
        toMove = candidate;
    }
    void Play(const Turn& t)
    {
        if (!PlaySlide({t.from, t.to}))
            PlayDrop(t.to, t.drop);
    }

    // Why a turn is not legal here, or "" when it is.
    std::string Refusal(const Turn& t) const
    {
        if (Over())
            return "The game is over.";
        if (owner[t.from] != toMove)
            return "That is not your piece.";
        std::vector<Slide> slides;
        Slides(slides);
        bool bFound = false;
        for (const Slide& s : slides)
            bFound = bFound || (s.from == t.from && s.to == t.to);
        if (!bFound)
            return "That is not a valid move.";
        Position after = *this;
        const bool bEnds = after.PlaySlide({t.from, t.to});
        if (bEnds != (t.drop == EMPTY))
            return bEnds ? "That slide ends the game: it takes no drop."
                         : "The turn needs the cell of its drop: FROM-TO DROP.";
        if (!bEnds && after.owner[t.drop] != EMPTY)
            return "The bunny piece must be dropped at an empty point.";
        return "";
    }
};

// When a search must end: at `stop`, or past its deadline.
class Clock
{
public:
    Clock(const std::atomic<int>& stops, int nSeen, int nMs)
        : m_stops(stops),
          m_nSeen(nSeen),
          m_start(std::chrono::steady_clock::now()),
          m_nMs(nMs)
    {
    }
    long Elapsed() const
    {
        return long(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - m_start)
                        .count());
    }
    // nMs <= 0: no deadline of its own (a fixed amount of work), only `stop`.
    bool Up() const { return m_stops.load() > m_nSeen || (m_nMs > 0 && Elapsed() >= m_nMs); }

private:
    const std::atomic<int>& m_stops;
    int m_nSeen;
    std::chrono::steady_clock::time_point m_start;
    int m_nMs;
};

// What an engine supplies: its name and its choice of a turn for a position with legal slides.
// `info` writes an info line (it is a no-op for a controller that has not sent time_left).
struct Engine
{
    std::string name;
    bool bFixedWork = false;  // a fixed amount of work a turn: the time given is not used
    std::function<void(uint32_t)> seed;
    std::function<Turn(const Position&, const Clock&,
                       const std::function<void(const std::string&)>&)>
        choose;
};

// A line of the input as a request: its optional id, its command and the command's arguments.
struct Request
{
    std::string id, cmd;
    std::vector<std::string> args;
    bool bBlank = true, bPrintable = true, bTooLong = false;

    explicit Request(std::string line)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        bTooLong = line.size() > 4096;
        for (char& c : line) {
            c = c == '\t' ? ' ' : c;
            bPrintable = bPrintable && (unsigned char)c >= 32 && (unsigned char)c <= 126;
        }
        std::istringstream words(line);
        for (std::string w; words >> w;)
            args.push_back(w);
        bBlank = args.empty();
        if (!args.empty() && args[0].find_first_not_of("0123456789") == std::string::npos) {
            id = args[0];
            args.erase(args.begin());
        }
        if (!args.empty()) {
            cmd = args[0];
            args.erase(args.begin());
        }
    }
    bool IsStop() const { return !bTooLong && bPrintable && cmd == "stop"; }
};

// Reads the input on a thread of its own, so that a `stop` reaches a search that is thinking. Every
// line goes into a queue, read in order by the session; a `stop` also counts at once. The end of
// the input lets a search finish: the session ends after its answer.
class Input
{
public:
    Input()
    {
        std::thread([this] {
            for (std::string line; std::getline(std::cin, line);) {
                if (Request(line).IsStop())
                    ++m_stops;
                Push(line, false);
            }
            Push("", true);
        }).detach();
    }
    // The next line, false at the end of the input.
    bool Next(std::string& line)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_lines.empty(); });
        auto [text, bEnd] = m_lines.front();
        m_lines.pop_front();
        line = text;
        return !bEnd;
    }
    const std::atomic<int>& Stops() const { return m_stops; }

private:
    void Push(const std::string& line, bool bEnd)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back({line, bEnd});
        m_ready.notify_one();
    }
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::pair<std::string, bool>> m_lines;
    std::atomic<int> m_stops{0};
};

// The protocol's session on the standard streams, until `quit` or the end of the input.
inline int RunSession(const Engine& engine)
{
    static const char* const COMMANDS[] = {
        "protocol_version", "name",  "version",  "list_commands", "known_command", "quit",
        "new_game",         "play",  "gen_turn", "set_seed",      "time_left",     "stop",
        "to_move",          "result"};
    Input input;
    Position pos;
    int nMs = 1000, nStopsSeen = 0;
    bool bTimed = false;  // time_left heard: info lines are welcome
    std::mutex outMutex;
    auto write = [&](const std::string& text) {
        std::lock_guard lock(outMutex);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    };
    for (std::string line; input.Next(line);) {
        const Request request(line);
        const std::string& id = request.id;
        const std::string& cmd = request.cmd;
        const std::vector<std::string>& args = request.args;
        if (request.bBlank)
            continue;
        auto ok = [&](const std::string& result) {
            write("=" + id + (result.empty() ? "" : " " + result) + "\n\n");
        };
        auto fail = [&](const std::string& why) { write("?" + id + " " + why + "\n\n"); };
        if (request.bTooLong) {
            write("? The line is too long.\n\n");
        } else if (!request.bPrintable) {
            fail("The line holds a byte that is not printable.");
        } else if (request.IsStop()) {
            ++nStopsSeen;  // nothing thinks now: passed over
        } else if (cmd == "protocol_version") {
            ok("2");
        } else if (cmd == "name") {
            ok(engine.name);
        } else if (cmd == "version") {
            ok("1.0");
        } else if (cmd == "list_commands") {
            std::string all;
            for (const char* c : COMMANDS)
                all.append(all.empty() ? "" : "\n").append(c);
            ok(all);
        } else if (cmd == "known_command" && args.size() == 1) {
            bool bKnown = false;
            for (const char* c : COMMANDS)
                bKnown = bKnown || args[0] == c;
            ok(bKnown ? "true" : "false");
        } else if (cmd == "quit") {
            ok("");
            return 0;
        } else if (cmd == "new_game" && args.empty()) {
            pos = Position();
            ok("");
        } else if (cmd == "set_seed" && args.size() == 1 && args[0].size() <= 10 &&
                   args[0].find_first_not_of("0123456789") == std::string::npos &&
                   std::stoull(args[0]) <= 4294967295ull) {
            engine.seed(uint32_t(std::stoull(args[0])));
            ok("");
        } else if (cmd == "time_left" && args.size() == 1 && args[0].size() <= 8 &&
                   args[0].find_first_not_of("0123456789") == std::string::npos &&
                   std::stol(args[0]) >= 1 && std::stol(args[0]) <= 86400000) {
            nMs = int(std::stol(args[0]));
            bTimed = true;
            ok("");
        } else if (cmd == "to_move" && args.empty()) {
            ok(pos.Over() ? "none" : PLAYERS[pos.toMove]);
        } else if (cmd == "result" && args.empty()) {
            ok(pos.winner == NOBODY ? "none" : PLAYERS[pos.winner]);
        } else if (cmd == "play" && (args.size() == 1 || args.size() == 2)) {
            const std::size_t dash = args[0].find('-');
            Turn t{ParseCell(args[0].substr(0, dash)),
                   dash == std::string::npos ? EMPTY : ParseCell(args[0].substr(dash + 1)),
                   args.size() == 2 ? ParseCell(args[1]) : EMPTY};
            const std::string why =
                t.from == EMPTY || t.to == EMPTY || (args.size() == 2 && t.drop == EMPTY)
                    ? "Not a turn of this board: write FROM-TO DROP, as D2-D7 F5."
                    : pos.Refusal(t);
            if (why.empty()) {
                pos.Play(t);
                ok("");
            } else {
                fail(why);
            }
        } else if (cmd == "gen_turn" && args.empty()) {
            std::vector<Slide> slides;
            pos.Slides(slides);
            if (pos.Over()) {
                fail("The game is over.");
            } else if (slides.empty()) {
                pos.Eliminate();
                ok("none");
            } else {
                // A tenth of the time and 10 ms are kept back for the answer to travel.
                const Clock clock(input.Stops(), nStopsSeen,
                                  engine.bFixedWork ? 0 : std::max(1, nMs * 9 / 10 - 10));
                auto info = [&](const std::string& text) {
                    if (bTimed)
                        write("info " + text + "\n");
                };
                const Turn t = engine.choose(pos, clock, info);
                pos.Play(t);
                ok(TurnText(t));
            }
        } else if (cmd == "gen_turn" || cmd == "set_seed" || cmd == "time_left" || cmd == "play" ||
                   cmd == "known_command" || cmd == "new_game" || cmd == "to_move" ||
                   cmd == "result") {
            fail("Wrong arguments for \"" + cmd + "\".");
        } else {
            fail("Unknown command \"" + cmd + "\".");
        }
    }
    return 0;
}

// Plays the session with a search: a class made from its work a turn (0: on time) with
// Seed(uint32_t) and Choose(position, clock, info). The option `work` ("--nodes") and its number
// among the program's arguments set a fixed amount of work a turn.
template <class Search>
int RunEngine(int argc, char** argv, const std::string& name, const std::string& work)
{
    long long nWork = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == work)
            nWork = std::stoll(argv[i + 1]);
    Search search(nWork);
    Engine engine;
    engine.name = name;
    engine.bFixedWork = nWork > 0;
    engine.seed = [&](uint32_t n) { search.Seed(n); };
    engine.choose = [&](const Position& pos, const Clock& clock,
                        const std::function<void(const std::string&)>& info) {
        return search.Choose(pos, clock, info);
    };
    return RunSession(engine);
}

// The drop cells of a position after its slide: every empty cell.
inline void Empties(const Position& pos, std::vector<int>& out)
{
    out.clear();
    for (int c = 0; c < CELLS; ++c)
        if (pos.owner[c] == EMPTY)
            out.push_back(c);
}

}  // namespace kelda
