#!/usr/bin/env python3
"""Measures the Expert's own chance of winning, and fits the map that makes it mean what it says.

Plays `kelda-cli match` games of the Expert against every kind of player and reads, from each
game's line of `--games-jsonl`, what the Expert's search made of the position at each of its
turns (`expert_views`: the chances shown, the raw rates of its playouts, the pieces, the class it
took each other player for) and who won. Prints, over the Expert's turns, its own chance against
how often it went on to win: the Brier score of the raw rate and of the chance shown, a table of
bins of 0.1 (mean predicted against came true), and each field's mean chance against its wins.

    scripts/ownchance.py 2                  the figures of doc/expert.md, on held-out games
    scripts/ownchance.py --fit 1 --write    fits the map on other games, writes its table

The argument is the match seed of every field's games (the fit's and the held-out ones apart).
--fit searches the parameters of the map (search/ownchance.* over search/calibration.*) that give
the lowest Brier score of the Expert's own chance on those games, from the raw rates; --write
then writes them to search/ownchancetable.cpp (rebuild kelda-cli after it, and measure on new
games: the lines kept by --keep hold the chances of the kelda-cli that played them).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calibration import PLAYERS, calibrate, descend  # noqa: E402

ALPHABETA = "engine:build/examples/alphabeta --nodes 200000"
MCTS = "engine:build/examples/mcts --playouts 1000"
# The fields: the Expert (its default budget, or --playouts) in Red's seat, turned through the
# seats by --rotate.
FIELDS = {
    "smart": ["expert", "smart", "smart"],
    "stupid": ["expert", "stupid", "stupid"],
    "random": ["expert", "random", "random"],
    "random-smart": ["expert", "random", "smart"],
    "stupid-smart": ["expert", "stupid", "smart"],
    "random-stupid": ["expert", "random", "stupid"],
    "expert": ["expert", "expert", "expert"],
    "expert-smart": ["expert", "expert", "smart"],
    "alphabeta": ["expert", ALPHABETA, ALPHABETA],
    "mcts": ["expert", MCTS, MCTS],
    "engines": ["expert", ALPHABETA, MCTS],
}
# The classes of COpponentModel, in the order of its EClass; the first one's bias stays 0, since
# adding one value to every score changes no chance.
CLASSES = ["unknown", "Smart", "Stupid", "Random", "not yet moved", "Smart or Stupid", "thinking",
           "Random or thinking"]
# The parameters of the map: those of CChanceCalibration in the order of calibration.calibrate,
# the weight of the share of better turns, then a bias for each class after the first.
BASE_NAMES = ["m_dRateWeight", "m_dCertainWeight", "m_dPieceWeight", "m_dMoverWeight",
              "m_dShrink"]
TABLE = "search/ownchancetable.cpp"


def play_field(args, name, folder):
    seats = FIELDS[name]
    budget = ["--playouts", str(args.playouts)] if args.playouts else []
    path = os.path.join(folder, f"{name}-{args.seed}-{args.games}-{args.playouts or 0}.jsonl")
    if not os.path.exists(path):
        # Named only once the match is over, so that a match cut short is played again.
        part = path + ".part"
        if os.path.exists(part):
            os.remove(part)
        subprocess.run([args.cli, "match", "--red", seats[0], "--green", seats[1], "--blue", seats[2],
                        "--games", str(args.games), "--rotate", "--seed", str(args.seed),
                        "--jobs", "1", "--games-jsonl", part] + budget,
                       check=True, stdout=subprocess.DEVNULL)
        os.rename(part, path)
    rows = []
    with open(path) as lines:
        for line in lines:
            game = json.loads(line)
            winner = game["winner"]
            if winner is None:
                continue
            for turn, view in enumerate(game["expert_views"]):
                if view is not None:
                    self = next(p for p in PLAYERS if p not in view["opponents"])
                    rows.append({"field": name, "self": self, "winner": winner, "turn": turn,
                                 **view})
    return rows


def own(chances, row):
    return chances[row["self"]]


def mapped(row, params):
    """The map of search/ownchance.cpp: calibration.calibrate with each other player's bias by
    its class and its share of better turns; the rates as they are when they are proved."""
    if row["exact"]:
        return row["raw"]
    classes = [0.0] + params[6:]
    bias = {p: classes[CLASSES.index(o["class"])] + params[5] * o["better"]
            for p, o in row["opponents"].items()}
    return calibrate(row["raw"], row["pieces"], row["self"], params[:5], bias)


def report(rows):
    print(f"Expert turns {len(rows)}  own Brier raw {own_brier(rows, lambda r: r['raw']):.3f}  "
          f"shown {own_brier(rows, lambda r: r['chances']):.3f}")
    print("predicted  points  mean predicted  came true  gap")
    for b in range(10):
        lo, hi = b / 10, (b + 1) / 10
        inside = [r for r in rows if lo <= own(r["chances"], r) < hi or
                  (b == 9 and own(r["chances"], r) == 1.0)]
        if inside:
            mean = sum(own(r["chances"], r) for r in inside) / len(inside)
            true = sum(r["self"] == r["winner"] for r in inside) / len(inside)
            print(f"{lo:.1f}-{hi:.1f}    {len(inside):6d}  {mean:14.3f}  {true:9.3f}  "
                  f"{true - mean:+.3f}")
    certain = [r for r in rows if own(r["chances"], r) in (0.0, 1.0)]
    wrong = sum((own(r["chances"], r) == 1.0) != (r["self"] == r["winner"]) for r in certain)
    print(f"certain 0 or 1: {len(certain)}, wrong {wrong}")
    print("field          turns  mean raw  mean shown  won")
    for name in FIELDS:
        inside = [r for r in rows if r["field"] == name]
        if inside:
            print(f"{name:13s} {len(inside):6d}  {sum(own(r['raw'], r) for r in inside) / len(inside):8.3f}"
                  f"  {sum(own(r['chances'], r) for r in inside) / len(inside):10.3f}"
                  f"  {sum(r['self'] == r['winner'] for r in inside) / len(inside):.3f}")


def own_brier(rows, chances):
    """The Brier score of the Expert's own chance: chances(row) against its win."""
    return sum((own(chances(r), r) - (r["self"] == r["winner"])) ** 2 for r in rows) / len(rows)


def fit(rows):
    # A higher rate must stay a higher chance (a rate weight above 0), the shrink a share.
    start = [0.7, 3.0, 0.0, 0.0, 0.2, 0.0] + [0.0] * (len(CLASSES) - 1)
    params, best = descend(lambda params: own_brier(rows, lambda r: mapped(r, params)), start,
                           lambda k: 5.0 if k in (1, 2, 5) else 1.0,
                           lambda k, v: (k != 0 or v > 0.0) and (k != 4 or 0.0 <= v < 1.0))
    print(f"Expert turns {len(rows)}; own Brier raw {own_brier(rows, lambda r: r['raw']):.4f}; "
          f"fitted {best:.4f}")
    names = BASE_NAMES + ["m_dBetterWeight"] + CLASSES[1:]
    print(", ".join(f"{n} {v:.3f}" for n, v in zip(names, params)))
    return params


def write_table(params, path):
    """Writes the table as clang-format lays it out."""
    weights = [f".{n} = {v:.3f}" for n, v in zip(BASE_NAMES, params[:5])] + [".m_bIdentity = false"]
    classes = ", ".join(f"{v:.3f}" for v in [0.0] + params[6:])
    with open(path, "w") as table:
        table.write("// Written by scripts/ownchance.py --fit: fit it again rather than edit it.\n"
                    '#include "ownchance.h"\n\n'
                    "COwnChanceMap COwnChanceMap::Fitted()\n{\n"
                    "    return {{" + ",\n             ".join(weights) + "},\n"
                    f"            {{{classes}}},\n"
                    f"            {params[5]:.3f}}};\n}}\n")
    print(f"wrote {path}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("seed", type=int, help="the match seed of every field's games")
    parser.add_argument("--cli", default="build/kelda-cli")
    parser.add_argument("--games", type=int, default=50,
                        help="games of each field per seating (three seatings)")
    parser.add_argument("--playouts", type=int,
                        help="the Expert's playouts a turn (default: its default budget)")
    parser.add_argument("--fields", default=",".join(FIELDS),
                        help="the fields played, by name, comma-separated")
    parser.add_argument("--jobs", type=int, default=3, help="matches played at once")
    parser.add_argument("--keep", metavar="DIR",
                        help="keep the games' lines in DIR, and read those already there instead "
                             "of playing them again")
    parser.add_argument("--fit", action="store_true")
    parser.add_argument("--write", action="store_true", help="with --fit, write the table")
    parser.add_argument("--table", default=TABLE, help="the table's file (default: %(default)s)")
    args = parser.parse_args()
    names = args.fields.split(",")
    for name in names:
        if name not in FIELDS:
            parser.error(f"unknown field {name}")
    with tempfile.TemporaryDirectory() as scratch:
        folder = args.keep or scratch
        os.makedirs(folder, exist_ok=True)
        with ThreadPoolExecutor(args.jobs) as pool:
            rows = [r for field in pool.map(lambda n: play_field(args, n, folder), names)
                    for r in field]
    if args.fit:
        params = fit(rows)
        if args.write:
            write_table(params, args.table)
    else:
        report(rows)


if __name__ == "__main__":
    sys.exit(main())
