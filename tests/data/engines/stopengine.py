#!/usr/bin/env python3
"""An engine of protocol version 2 for the tests of stopping: on gen_turn it picks a random legal
turn, says so in an info line, and answers it only once it is told to stop.

stopengine.py RECORD appends "start" to the file RECORD when it starts and then every request it
reads, one a line, so that a test sees what it was told. Its draws are seeded by set_seed."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples"))
import randomengine  # noqa: E402

record = open(sys.argv[1], "a", buffering=1)
record.write("start\n")


def read():
    line = sys.stdin.readline()
    if line:
        record.write(line.strip() + "\n")
    return line


game = randomengine.Game()
while line := read():
    words = line.split()
    if not words or words[0] == "stop":
        continue
    command, args = words[0], words[1:]
    if command == "gen_turn":
        turn = game.random_turn()
        print("info playouts 1 chances 0.61 0.22 0.17 best " + turn, flush=True)
        while (line := read()) and line.split() != ["stop"]:
            pass
        randomengine.answer("", True, turn)
        continue
    if command == "new_game":
        game = randomengine.Game()
    elif command == "play":
        game.play(args)
    elif command == "set_seed":
        random.seed(int(args[0]))
    randomengine.answer("", True, "2" if command == "protocol_version" else "")
    if command == "quit":
        break
