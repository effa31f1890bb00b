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

--fit analyses with `--raw` (the playouts' rates before calibration, with the pieces of each
position) and searches the parameters of the map in search/calibration.cpp that give the lowest
Brier score on those games.
"""

import argparse
import json
import math
import os
import random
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
    """The map of search/calibration.cpp: one position's raw rates, each player's pieces in it
    and the player to move, to chances; bias adds to a player's score (scripts/ownchance.py)."""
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


def fit(games):
    rows = [(turn["before"], turn["pieces"], turn["player"], winner)
            for _, _, winner, turns in games for turn in turns]

    def score(params):
        return sum(brier(calibrate(r, n, m, params), w) for r, n, m, w in rows) / len(rows)

    params, best = descend(score, [0.7, 3.0, 0.0, 0.0, 0.2],
                           lambda k: 5.0 if k in (1, 2) else 1.0,
                           lambda k, value: k != 4 or 0.0 <= value < 1.0)
    raw = sum(brier(r, w) for r, _, _, w in rows) / len(rows)
    print(f"positions {len(rows)}; raw Brier {raw:.4f}; fitted Brier {best:.4f}")
    print("rate weight {:.3f}, certain weight {:.3f}, piece weight {:.3f}, mover weight {:.3f}, "
          "shrink {:.3f}".format(*params))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/kelda-cli")
    parser.add_argument("fields", nargs="+", metavar="FIELD:FIRST-LAST")
    parser.add_argument("--playouts", type=int, default=800)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--dir", default=os.path.join(tempfile.gettempdir(), "kelda-calibration"),
                        help="where the games are saved")
    parser.add_argument("--fit", action="store_true")
    args = parser.parse_args()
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
        fit(games)
    else:
        report(games)


if __name__ == "__main__":
    sys.exit(main())
