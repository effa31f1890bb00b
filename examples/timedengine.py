#!/usr/bin/env python3
"""An outside engine for Kelda that speaks version 2 of the engine protocol (doc/protocol.md): it
thinks for the time the program gives it (time_left), stops when told to (stop), and says how its
thinking goes meanwhile (info lines). It keeps the rules of randomengine.py beside it and chooses
by random playouts: each candidate turn is played out at random a few turns ahead, again and again
until the time is up, and the turn whose playouts leave the mover the largest share of the pieces
is played. Run it from Kelda: engine:python3 timedengine.py"""
import queue
import random
import sys
import threading
import time

from randomengine import Game, label

# How far ahead a playout goes, how many drops each slide is tried with, how often an info line
# is sent, and the time a turn takes when the program gives none.
PLAYOUT_TURNS = 12
DROPS_PER_SLIDE = 3
INFO_SECONDS = 0.2
DEFAULT_MS = 1000


def clone(game):
    copy = Game.__new__(Game)
    copy.board, copy.player = dict(game.board), game.player
    return copy


def shares(game):
    """Each player's share of the pieces on the board, Red, Green, Blue."""
    counts = [sum(1 for v in game.board.values() if v == p) for p in (1, 2, 3)]
    total = sum(counts) or 1
    return [n / total for n in counts]


def play_turn(game, frm, to, drop):
    """Plays a turn on the game; a drop of None is chosen at random. Returns its text."""
    text = label(frm) + "-" + label(to)
    if game.slide(frm, to):
        return text
    if drop is None or game.board[drop] != 0:
        drop = random.choice([c for c, v in game.board.items() if v == 0])
    game.drop(to, drop)
    return text + " " + label(drop)


def playout(game):
    """Plays random turns until the game ends or PLAYOUT_TURNS have been played."""
    for _ in range(PLAYOUT_TURNS):
        slides = game.slides()
        if not slides:
            return
        frm, to = random.choice(slides)
        if game.slide(frm, to):
            return
        game.drop(to, random.choice([c for c, v in game.board.items() if v == 0]))


class Candidate:
    def __init__(self, game, frm, to, drop):
        self.after = clone(game)
        self.text = play_turn(self.after, frm, to, drop)
        self.playouts = 0
        self.sums = [0.0, 0.0, 0.0]

    def chances(self):
        return [s / max(1, self.playouts) for s in self.sums]


def think(game, ms, stop, info):
    """Chooses a turn within ms milliseconds, or sooner when stop is set; returns the position
    after it and its text."""
    start = time.monotonic()
    deadline = start + ms * 0.8 / 1000
    mover = game.player
    candidates = []
    for frm, to in game.slides():
        empty = [c for c, v in game.board.items() if v == 0 and c != to] + [frm]
        for drop in random.sample(empty, min(DROPS_PER_SLIDE, len(empty))):
            candidates.append(Candidate(game, frm, to, drop))
    if not candidates:
        return game, "none"
    best = candidates[0]
    playouts, next_info = 0, start + INFO_SECONDS
    while len(candidates) > 1 and not stop.is_set() and time.monotonic() < deadline:
        for candidate in candidates:
            end = clone(candidate.after)
            playout(end)
            candidate.playouts += 1
            candidate.sums = [a + b for a, b in zip(candidate.sums, shares(end))]
            playouts += 1
            if stop.is_set() or time.monotonic() >= deadline:
                break
        best = max(candidates, key=lambda c: c.chances()[mover - 1])
        if info and time.monotonic() >= next_info:
            info(playouts, start, best)
            next_info += INFO_SECONDS
    if info:
        info(playouts, start, best)
    return best.after, best.text


def answer(ident, ok, text=""):
    sys.stdout.write(("=" if ok else "?") + ident + (" " + text if text else "") + "\n\n")
    sys.stdout.flush()


def send_info(playouts, start, best):
    chances = " ".join("%.2f" % c for c in best.chances())
    elapsed = int((time.monotonic() - start) * 1000)
    sys.stdout.write("info playouts %d time %d chances %s best %s\n" % (playouts, elapsed, chances, best.text))
    sys.stdout.flush()


def read_input(lines, stop):
    """Reads the requests on a thread of its own, so that a stop is heard while the engine thinks."""
    for line in sys.stdin:
        words = line.split()
        if words[1:] == ["stop"] and words[0].isdigit() or words == ["stop"]:
            stop.set()
        lines.put(line)
    lines.put(None)


def serve():
    lines, stop = queue.Queue(), threading.Event()
    threading.Thread(target=read_input, args=(lines, stop), daemon=True).start()
    game, ms, told_time = Game(), DEFAULT_MS, False
    while (line := lines.get()) is not None:
        words = line.split()
        ident = words.pop(0) if words and words[0].isdigit() else ""
        if not words:
            continue
        command, args = words[0], words[1:]
        if command == "stop":
            # Never answered: it stopped the gen_turn before it, if that was still thinking.
            stop.clear()
            continue
        if command == "gen_turn":
            # Info lines only for a program that gave the time: one of version 2, which hears them.
            # The turn chosen is played, as the program expects.
            game, text = think(game, ms, stop, send_info if told_time else None)
            answer(ident, True, text)
            continue
        if command == "time_left" and args and args[0].isdigit():
            ms, told_time = int(args[0]), True
        elif command == "set_seed" and args and args[0].isdigit():
            random.seed(int(args[0]))
        elif command == "new_game":
            game = Game()
        elif command == "play" and args:
            game.play(args)
        elif command not in ("protocol_version", "name", "quit"):
            answer(ident, False, "unknown command")
            continue
        answer(ident, True, {"protocol_version": "2", "name": "timedengine"}.get(command, ""))
        if command == "quit":
            return


if __name__ == "__main__":
    serve()
