#!/usr/bin/env python3
"""The example engine with one fault, for the tests of outside engines.

brokenengine.py MODE [N] plays as the example engine for its first N turns (default 0), then on
its next gen_turn: exit (ends with status 3), crash (killed by a signal), garbage (a line that is
not an answer), refuse (answers "?"), illegal (a turn that is not legal), sleep (never answers) or flood (writes
3 MiB to its standard error, then plays on as the example engine).
Mode exit-at-once ends before reading anything. It writes each gen_turn to its standard error,
and its draws are seeded, so that a test's game goes the same way each time."""
import os
import random
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples"))
import randomengine  # noqa: E402

random.seed(0)
MODE = sys.argv[1]
turns_left = int(sys.argv[2]) if len(sys.argv) > 2 else 0


def gen_turn(game, ident):
    global turns_left
    sys.stderr.write("brokenengine: gen_turn\n")
    sys.stderr.flush()
    if turns_left > 0:
        turns_left -= 1
        randomengine.answer(ident, True, game.random_turn())
    elif MODE == "exit":
        sys.exit(3)
    elif MODE == "crash":
        os.kill(os.getpid(), signal.SIGSEGV)
    elif MODE == "garbage":
        print("I am not an engine\n", flush=True)
    elif MODE == "refuse":
        randomengine.answer(ident, False, "no turn for you")
    elif MODE == "illegal":
        randomengine.answer(ident, True, "A1-A2 B3")
    elif MODE == "sleep":
        time.sleep(60)
    elif MODE == "flood":
        for _ in range(3 * 1024):
            sys.stderr.write("x" * 1023 + "\n")
        sys.stderr.flush()
        randomengine.answer(ident, True, game.random_turn())


if MODE == "exit-at-once":
    sys.exit(3)
randomengine.serve(gen_turn)
