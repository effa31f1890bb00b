#!/usr/bin/env python3
"""An outside engine for Kelda that plays random legal turns, speaking the engine protocol
(doc/protocol.md) on its standard streams. Run it from Kelda: engine:python3 randomengine.py"""
import random
import sys

DIRECTIONS = [(-1, -1), (0, -1), (1, 0), (1, 1), (0, 1), (-1, 0)]
CELLS = [(x, y) for y in range(9) for x in range(9) if abs(x - y) < 5]
START = {1: "C1 D1 E1 D2 E2 F2 E3 F3 G3", 2: "A3 A4 A5 B4 B5 B6 C5 C6 C7", 3: "G7 G8 G9 H7 H8 H9 I7 I8 I9"}


def tile(cell):
    return (cell[0] + cell[1] + 1) % 3 + 1


def label(cell):
    return "ABCDEFGHI"[cell[1]] + str(cell[0] + 1)


def parse(text):
    return ("123456789".index(text[1]), "ABCDEFGHI".index(text[0]))


class Game:
    def __init__(self):
        self.board = {cell: 0 for cell in CELLS}
        for player, cells in START.items():
            for text in cells.split():
                self.board[parse(text)] = player
        self.player = 1

    def captures(self, cell, player):
        x, y = cell
        near = [self.board.get((x + dx, y + dy), 0) for dx, dy in DIRECTIONS]
        return sum(1 for v in near if v not in (0, player))

    def slides(self):
        """The legal slides: straight over empty cells onto an empty foreign tile, capturing most."""
        found = []
        for (x, y), v in self.board.items():
            if v != self.player:
                continue
            for dx, dy in DIRECTIONS:
                to = (x + dx, y + dy)
                while self.board.get(to) == 0:
                    if tile(to) != self.player:
                        found.append((self.captures(to, self.player), (x, y), to))
                    to = (to[0] + dx, to[1] + dy)
        best = max((n for n, _, _ in found), default=0)
        return [(frm, to) for n, frm, to in found if n == best]

    def slide(self, frm, to):
        """Plays a slide and its captures; true when a player has no pieces left."""
        player = self.player
        self.board[frm], self.board[to] = 0, player
        for dx, dy in DIRECTIONS:
            near = (to[0] + dx, to[1] + dy)
            if self.board.get(near, 0) not in (0, player):
                self.board[near] = 0
        return any(p not in self.board.values() for p in (1, 2, 3))

    def drop(self, to, cell):
        """Drops a piece of the bunny, the player who is neither the mover nor the candidate."""
        candidate = tile(to)
        self.board[cell] = ({1, 2, 3} - {self.player, candidate}).pop()
        self.player = candidate

    def play(self, words):
        """Plays a turn told by the program ("D2-D7", "F5"); it is trusted to be legal."""
        frm, to = parse(words[0][:2]), parse(words[0][3:])
        if not self.slide(frm, to):
            self.drop(to, parse(words[1]))

    def random_turn(self):
        """Plays a random legal turn and returns its text."""
        frm, to = random.choice(self.slides())
        turn = label(frm) + "-" + label(to)
        if self.slide(frm, to):
            return turn
        cell = random.choice([c for c, v in self.board.items() if v == 0])
        self.drop(to, cell)
        return turn + " " + label(cell)


def answer(ident, ok, text=""):
    sys.stdout.write(("=" if ok else "?") + ident + (" " + text if text else "") + "\n\n")
    sys.stdout.flush()


def serve(gen_turn=lambda game, ident: answer(ident, True, game.random_turn())):
    """Answers the requests on the standard input until quit or the end of the input."""
    game = Game()
    for line in sys.stdin:
        words = line.split()
        ident = words.pop(0) if words and words[0].isdigit() else ""
        if not words:
            continue
        command, args = words[0], words[1:]
        if command == "gen_turn":
            gen_turn(game, ident)
            continue
        if command == "new_game":
            game = Game()
        elif command == "play" and args:
            game.play(args)
        elif command not in ("protocol_version", "name", "quit"):
            answer(ident, False, "unknown command")
            continue
        answer(ident, True, {"protocol_version": "1", "name": "randomengine"}.get(command, ""))
        if command == "quit":
            return


if __name__ == "__main__":
    serve()
