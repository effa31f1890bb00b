#!/usr/bin/env python3
"""Measures how far the analysis's win chances can be trusted, and fits their calibration.

Plays seeded games with `kelda-cli selfplay`, analyses each with `kelda-cli analyse --json` and
prints, over the chances before every turn: the Brier score summed over the three players (a
uniform 1/3 scores 0.667), a table of bins of 0.1 (mean predicted against how often it came
true), how often a certain 0 or 1 was wrong, how often the two estimates of one position (after
a turn, before the next) differ by more than 0.10, and the marks by style.

    scripts/calibration.py mixed:5000-5239
    scripts/calibration.py expert:6000-6099
    scripts/calibration.py --fit mixed:1000-1239 expert:2000-2099

Each FIELD:FIRST-LAST plays the games of those seeds: mixed (each seat random, stupid, smart or
expert, drawn from the seed), expert (three Experts) or random-smart (a Random and two Smart).

--fit analyses with `--raw` (the playouts' rates before calibration, with the value model's
features of each position) and fits the weights of the model in search/chancemodel.cpp to those
games; with --write FILE it writes them as search/chanceweights.cpp (then `make format`):

    scripts/calibration.py --fit mixed:1000-1239 expert:2000-2099 --write search/chanceweights.cpp

--agree FIRST-LAST measures how often the analysis's best slide is the one `expert:7` chooses
in the same position: in games of a Random, a Smart and an Expert of those seeds, the positions
after 4 and after 10 turns (those of games still going), the best turn of the analysis at
--playouts against `kelda-cli moves --choose expert:7`:

    scripts/calibration.py --jobs 4 --agree 8001-8030

--check GAME analyses a saved game raw and calibrated and checks that this script's map, with the
weights of --weights (search/chanceweights.cpp), gives the program's chances and losses: the
figures it fits and scores are those the program shows.
"""

import argparse
import json
import math
import os
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

PLAYERS = ["red", "green", "blue"]
STYLES = ["random", "stupid", "smart", "expert"]


def seats_of(field, seed):
    if field == "expert":
        return ["expert"] * 3
    if field == "random-smart":
        return ["random", "smart", "smart"] if seed % 2 else ["smart", "random", "smart"]
    rng = random.Random(seed)
    return [rng.choice(STYLES) for _ in PLAYERS]


def play_and_analyse(args, field, seed):
    seats = seats_of(field, seed)
    path = os.path.join(args.dir, f"{field}-{seed}.kld")
    out = subprocess.run(
        [args.cli, "selfplay", "--seed", str(seed), "--red", seats[0], "--green", seats[1],
         "--blue", seats[2], "--quiet", "--save", path],
        check=True, capture_output=True, text=True).stdout
    winner = None
    for line in out.splitlines():
        if line.startswith("winner:"):
            name = line.split()[1].lower()
            winner = name if name in PLAYERS else None
    command = [args.cli, "analyse", path, "--jobs", "1", "--json", "--playouts", str(args.playouts)]
    if args.raw:
        command.append("--raw")
    analysis = json.loads(
        subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    return seed, seats, winner, analysis["turns"]


AGREE_SEATS = ["random", "smart", "expert"]
AGREE_AFTER = (4, 10)


def slide_of(turn):
    """The slide of a turn as the program prints it ("D2-D7 E7" or "E2-E4"), or None."""
    return turn.split()[0] if turn and turn.split()[0] != "none" else None


def agreement(args, seed, turns):
    """The analysis's best slide and expert:7's in the position after the turns of the game of the
    seed, or None when that game ended before."""
    def selfplay(count):
        path = os.path.join(args.dir, f"agree-{seed}-{count}.kld")
        seats = [x for p, style in zip(PLAYERS, AGREE_SEATS) for x in (f"--{p}", style)]
        subprocess.run([args.cli, "selfplay", "--seed", str(seed)] + seats +
                       ["--turns", str(count), "--quiet", "--save", path],
                       check=True, capture_output=True, text=True)
        return path
    played = selfplay(turns + 1)
    analysis = json.loads(subprocess.run(
        [args.cli, "analyse", played, "--jobs", "1", "--json", "--playouts", str(args.playouts)],
        check=True, capture_output=True, text=True).stdout)["turns"]
    best = [t["best"] for t in analysis if t["turn"] == turns + 1]
    if not best:
        return None
    choice = subprocess.run(
        [args.cli, "moves", selfplay(turns), "--choose", "expert:7"], check=True,
        capture_output=True, text=True).stdout
    expert = slide_of(choice.splitlines()[-1].split(maxsplit=2)[2])
    return (seed, turns, slide_of(best[0]), expert) if expert else None


def agree(args):
    first, last = (int(x) for x in args.agree.split("-"))
    work = [(seed, turns) for seed in range(first, last + 1) for turns in AGREE_AFTER]
    os.makedirs(args.dir, exist_ok=True)
    with ThreadPoolExecutor(args.jobs) as pool:
        found = [x for x in pool.map(lambda w: agreement(args, *w), work) if x]
    same = 0
    for seed, turns, best, expert in found:
        same += best == expert
        if best != expert:
            print(f"seed {seed} after {turns} turns: analysis {best}, expert:7 {expert}")
    print(f"the analysis's best slide is expert:7's in {same} of {len(found)} positions "
          f"({100.0 * same / max(len(found), 1):.1f}%)")


def brier(chances, winner):
    return sum((chances[p] - (1.0 if p == winner else 0.0)) ** 2 for p in PLAYERS)


def report(games):
    points = []  # (predicted, came true)
    total, count = 0.0, 0
    wrong_certain, certain = 0, 0
    apart, pairs = 0, 0
    marks = {}
    weaker_worse, compared = 0, 0
    for _, seats, winner, turns in games:
        loss = {p: [] for p in PLAYERS}
        for i, turn in enumerate(turns):
            before = turn["before"]
            total += brier(before, winner)
            count += 1
            for p in PLAYERS:
                won = 1.0 if p == winner else 0.0
                points.append((before[p], won))
                if before[p] in (0.0, 1.0):
                    certain += 1
                    wrong_certain += before[p] != won
            if i + 1 < len(turns) and turns[i + 1]["turn"] == turn["turn"] + 1:
                pairs += 1
                after, nxt = turn["after"], turns[i + 1]["before"]
                apart += max(abs(after[p] - nxt[p]) for p in PLAYERS) > 0.10
            style = seats[PLAYERS.index(turn["player"])]
            tally = marks.setdefault(style, [0, 0, 0])
            tally[0] += 1
            tally[1] += turn["mark"] == "mistake"
            tally[2] += turn["mark"] == "blunder"
            loss[turn["player"]].append(turn["loss"])
        if "random" in seats and "smart" in seats:
            mean = {}
            for style in ("random", "smart"):
                losses = [x for p, s in zip(PLAYERS, seats) if s == style for x in loss[p]]
                mean[style] = sum(losses) / len(losses) if losses else 0.0
            compared += 1
            weaker_worse += mean["random"] > mean["smart"]
    print(f"games {len(games)}  turns {count}  Brier {total / max(count, 1):.3f}")
    print("predicted  points  mean predicted  came true  gap")
    for b in range(10):
        lo, hi = b / 10, (b + 1) / 10
        inside = [(x, y) for x, y in points if lo <= x < hi or (b == 9 and x == 1.0)]
        if inside:
            mean = sum(x for x, _ in inside) / len(inside)
            true = sum(y for _, y in inside) / len(inside)
            print(f"{lo:.1f}-{hi:.1f}    {len(inside):6d}  {mean:14.3f}  {true:9.3f}  "
                  f"{true - mean:+.3f}")
    print(f"certain 0 or 1: {certain}, wrong {wrong_certain}")
    print(f"estimates of one position more than 0.10 apart: {apart} of {pairs} "
          f"({100.0 * apart / max(pairs, 1):.1f}%)")
    for style, (n, mistakes, blunders) in sorted(marks.items()):
        print(f"{style:7s} turns {n:5d}  mistakes {100.0 * mistakes / n:5.1f}%  "
              f"blunders {100.0 * blunders / n:5.1f}%")
    if compared:
        print(f"Random with the higher mean loss than Smart: {weaker_worse} of {compared} games")


EPSILON = 0.02


def calibrate(rates, pieces, mover, params, bias=None):
    """The map of search/calibration.cpp, which the Expert's own chances use (scripts/ownchance.py):
    one position's raw rates, each player's pieces in it and the player to move, to chances; bias
    adds to a player's score."""
    rate_weight, certain_weight, piece_weight, mover_weight, shrink = params
    bias = bias or {}
    on_board = [p for p in PLAYERS if pieces[p] > 0]
    total = sum(pieces[p] for p in on_board)
    certain = max(rates.values()) >= 1.0
    score = {}
    for p in on_board:
        own = certain_weight * rates[p] if certain else rate_weight * math.log(rates[p] + EPSILON)
        score[p] = (own + piece_weight * pieces[p] / total + (mover_weight if p == mover else 0.0)
                    + bias.get(p, 0.0))
    top = max(score.values())
    weight = {p: math.exp(v - top) for p, v in score.items()}
    norm = sum(weight.values())
    return {p: ((1.0 - shrink) * weight[p] / norm + shrink / len(on_board)) if p in weight else 0.0
            for p in PLAYERS}


def descend(score, params, scale, allowed):
    """The parameters from params that give the lowest score, by steps along each parameter in
    turn (parameter k's steps times scale(k), a value only where allowed(k, value)), and that
    score."""
    params = list(params)
    best = score(params)
    for step in (0.4, 0.2, 0.1, 0.05, 0.02):
        improved = True
        while improved:
            improved = False
            for k in range(len(params)):
                for sign in (1, -1):
                    trial = list(params)
                    trial[k] += sign * step * scale(k)
                    if not allowed(k, trial[k]):
                        continue
                    value = score(trial)
                    if value < best - 1e-6:
                        params, best, improved = trial, value, True
    return params, best


RATE_FLOOR = 0.02
# The loss's allowance for the playouts' noise, in standard errors (NOISE_ALLOWANCE in
# search/analysis.h).
NOISE_ALLOWANCE = 1.0


def vector(position, rate, certain):
    """A player's full feature vector, as CChanceFeatures::WithRate builds it from the position's
    features that `analyse --raw` prints and the player's rate."""
    log = 0.0 if certain else math.log(rate + RATE_FLOOR)
    share, all_loss, gone = position[0], position[-2], position[-1]
    return ([log, rate if certain else 0.0] + list(position) +
            [log * gone, share * gone, log * all_loss, share * all_loss])


def vectors(features, rates):
    certain = max(rates.values()) >= 1.0
    return {p: vector(features[p], rates[p], certain) for p in PLAYERS if features[p] is not None}


def model_chances(features, rates, weights, shrink):
    """The value model of search/chancemodel.cpp: the raw rates of one position and its features
    to chances."""
    xs = vectors(features, rates)
    score = {p: sum(w * v for w, v in zip(weights, x)) for p, x in xs.items()}
    top = max(score.values())
    weight = {p: math.exp(v - top) for p, v in score.items()}
    norm = sum(weight.values())
    return {p: ((1.0 - shrink) * weight[p] / norm + shrink / len(xs)) if p in weight else 0.0
            for p in PLAYERS}


def allowed(rate, visits, sign):
    if visits <= 0:
        return rate
    error = math.sqrt(max(rate * (1.0 - rate), 1.0 / visits) / visits)
    return min(1.0, max(0.0, rate + sign * NOISE_ALLOWANCE * error))


def loss_of(turn, raw, weights, shrink):
    """LossOf in search/analysis.cpp, from the raw rates before the turn (the position's, over all
    the playouts of the search) and those through the turn that `analyse --raw` prints."""
    mover = turn["player"]
    before, played = dict(raw), dict(turn["played_rates"])
    if turn["played_is_best"] or before[mover] <= played[mover]:
        return 0.0
    before[mover] = allowed(before[mover], turn["playouts"], -1.0)
    played[mover] = allowed(played[mover], turn["played_visits"], 1.0)
    gain = (model_chances(turn["features"], before, weights, shrink)[mover] -
            model_chances(turn["features"], played, weights, shrink)[mover])
    return max(0.0, gain)


def recalibrated(games, weights, shrink):
    """The games with the chances and losses the map gives their raw figures (a finished game's
    stay as they are)."""
    result = []
    for seed, seats, winner, turns in games:
        new = []
        for turn in turns:
            turn = dict(turn)
            raw = turn["before"]
            turn["before"] = model_chances(turn["features"], raw, weights, shrink)
            # The game ends with a player's last piece.
            if None not in turn["after_features"].values():
                turn["after"] = model_chances(turn["after_features"], turn["after"], weights, shrink)
            turn["loss"] = loss_of(turn, raw, weights, shrink)
            turn["mark"] = ("blunder" if turn["loss"] >= 0.25 else
                            "mistake" if turn["loss"] >= 0.10 else "")
            new.append(turn)
        result.append((seed, seats, winner, new))
    return result


def weights_of(path):
    """The weights and the shrink that search/chanceweights.cpp holds."""
    with open(path) as f:
        numbers = [float(x) for x in re.findall(r"-?\d+\.\d+", f.read())]
    return numbers[:-1], numbers[-1]


def check(args):
    def analyse(*extra):
        command = [args.cli, "analyse", args.check, "--jobs", "1", "--json", "--playouts", "200"]
        return json.loads(subprocess.run(command + list(extra), check=True, capture_output=True,
                                         text=True).stdout)["turns"]

    weights, shrink = weights_of(args.weights)
    shown = analyse()
    (_, _, _, mapped), = recalibrated([(0, None, None, analyse("--raw"))], weights, shrink)
    wrong = 0
    for ours, theirs in zip(mapped, shown):
        for key in ("before", "after"):
            wrong += any(abs(ours[key][p] - theirs[key][p]) > 6e-4 for p in PLAYERS)
        wrong += abs(ours["loss"] - theirs["loss"]) > 6e-4
    print(f"turns {len(shown)}, figures that differ {wrong}")
    return 1 if wrong or len(mapped) != len(shown) or not shown else 0


def solve(matrix, vector_):
    """Gaussian elimination with partial pivoting."""
    n = len(vector_)
    a = [row[:] + [vector_[i]] for i, row in enumerate(matrix)]
    for c in range(n):
        pivot = max(range(c, n), key=lambda r: abs(a[r][c]))
        a[c], a[pivot] = a[pivot], a[c]
        for r in range(n):
            if r != c and a[c][c] != 0.0:
                f = a[r][c] / a[c][c]
                a[r] = [x - f * y for x, y in zip(a[r], a[c])]
    return [a[i][n] / a[i][i] for i in range(n)]


def fit_weights(rows, size, ridge=1.0):
    """The weights of greatest likelihood of the winners (a softmax over the players on the
    board), by Newton's method, with a small ridge that keeps them finite."""
    weights = [0.0] * size
    for _ in range(30):
        gradient = [-ridge * w for w in weights]
        hessian = [[ridge if i == j else 0.0 for j in range(size)] for i in range(size)]
        for xs, winner in rows:
            score = {p: sum(w * v for w, v in zip(weights, x)) for p, x in xs.items()}
            top = max(score.values())
            q = {p: math.exp(v - top) for p, v in score.items()}
            norm = sum(q.values())
            q = {p: v / norm for p, v in q.items()}
            mean = [sum(q[p] * xs[p][i] for p in xs) for i in range(size)]
            for i in range(size):
                gradient[i] += xs[winner][i] - mean[i]
            for p, x in xs.items():
                d = [x[i] - mean[i] for i in range(size)]
                for i in range(size):
                    if d[i] != 0.0:
                        for j in range(size):
                            hessian[i][j] += q[p] * d[i] * d[j]
        step = solve(hessian, gradient)
        weights = [w + s for w, s in zip(weights, step)]
        if max(abs(s) for s in step) < 1e-6:
            break
    return weights


def fit(games, write):
    """Fits the weights to the chances before every turn (the rates over all the playouts of the
    position's search) and after it (the rates through the turn, with the position it leads to)
    of the games, as the analysis shows both."""
    rows = [(vectors(turn["features"], turn["before"]), winner)
            for _, _, winner, turns in games for turn in turns]
    rows += [(vectors(turn["after_features"], turn["after"]), winner)
             for _, _, winner, turns in games for turn in turns
             if None not in turn["after_features"].values()]
    size = len(next(iter(rows[0][0].values())))
    weights = fit_weights(rows, size)
    positions = [(turn["features"], turn["before"], winner)
                 for _, _, winner, turns in games for turn in turns]

    def score(shrink):
        return sum(brier(model_chances(f, r, weights, shrink), w) for f, r, w in positions) / len(
            positions)

    shrink = min((k / 200 for k in range(0, 41)), key=score)
    raw = sum(brier(r, w) for _, r, w in positions) / len(positions)
    print(f"positions {len(rows)}; raw Brier {raw:.4f}; fitted Brier {score(shrink):.4f}")
    print("weights " + ", ".join(f"{w:.4f}" for w in weights) + f"; shrink {shrink:.3f}")
    print("On the games fitted:")
    report(recalibrated(games, weights, shrink))
    if write:
        with open(write, "w") as f:
            f.write("// The weights of the win chances' value model, written by "
                    "scripts/calibration.py --fit.\n")
            f.write('#include "chancemodel.h"\n\n')
            f.write("CChanceModel CChanceModel::Fitted()\n{\n    return {{")
            f.write(", ".join(f"{round(w, 4) + 0.0:.4f}" for w in weights))
            f.write(f"}}, {shrink:.3f}, false}};\n}}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/kelda-cli")
    parser.add_argument("fields", nargs="*", metavar="FIELD:FIRST-LAST")
    parser.add_argument("--playouts", type=int, default=800)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--dir", default=os.path.join(tempfile.gettempdir(), "kelda-calibration"),
                        help="where the games are saved")
    parser.add_argument("--fit", action="store_true")
    parser.add_argument("--write", metavar="FILE",
                        help="with --fit, write the weights as this source file "
                             "(search/chanceweights.cpp)")
    parser.add_argument("--check", metavar="GAME")
    parser.add_argument("--agree", metavar="FIRST-LAST")
    parser.add_argument("--weights", default="search/chanceweights.cpp")
    args = parser.parse_args()
    if args.check:
        return check(args)
    if args.agree:
        return agree(args)
    if not args.fields:
        parser.error("no games to play")
    args.raw = args.fit
    work = []
    for entry in args.fields:
        field, seeds = entry.split(":")
        if field not in ("mixed", "expert", "random-smart"):
            parser.error(f"unknown field {field}")
        first, last = (int(x) for x in seeds.split("-"))
        work += [(field, seed) for seed in range(first, last + 1)]
    os.makedirs(args.dir, exist_ok=True)
    with ThreadPoolExecutor(args.jobs) as pool:
        games = [g for g in pool.map(lambda w: play_and_analyse(args, *w), work)
                 if g[2] is not None]
    if args.fit:
        fit(games, args.write)
    else:
        report(games)


if __name__ == "__main__":
    sys.exit(main())
