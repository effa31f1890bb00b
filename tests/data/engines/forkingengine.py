#!/usr/bin/env python3
"""The example engine that leaves processes behind, for the tests of an engine's lifetime.

forkingengine.py LIST [SECONDS] [double] first starts a child that leaves the engine's process
group (setsid) and sleeps for ever; with "double" that child starts a grandchild that does the same
and ends itself, so that the grandchild is an orphan. The numbers of the engine and of what it left
go to the file LIST, one a line ("PID engine" or "PID left"), so that a test can see whether any still runs. Each gen_turn
waits SECONDS (default 0) before it answers as the example engine."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples"))
import randomengine  # noqa: E402

LIST = sys.argv[1]
DELAY = float(sys.argv[2]) if len(sys.argv) > 2 else 0.0
DOUBLE = len(sys.argv) > 3 and sys.argv[3] == "double"


def note(pid, kind):
    with open(LIST, "a") as f:
        f.write("%d %s\n" % (pid, kind))


def leave_group():
    """Runs in the child: a session of its own, then sleeps (or hands that on to a grandchild)."""
    os.setsid()
    if DOUBLE and os.fork() > 0:
        os._exit(0)
    note(os.getpid(), "left")
    for fd in (0, 1, 2):
        os.close(fd)
    while True:
        time.sleep(60)


note(os.getpid(), "engine")
if os.fork() == 0:
    leave_group()
# What the child noted is in the list before the first answer.
while sum(1 for _ in open(LIST)) < 2:
    time.sleep(0.01)


def gen_turn(game, ident):
    time.sleep(DELAY)
    randomengine.answer(ident, True, game.random_turn())


randomengine.serve(gen_turn)
