#!/usr/bin/env python3
"""Walks Kelda's window as a screen reader does, over the real AT-SPI bus.

    scripts/atspi-check.py PATH/TO/kelda

Starts a D-Bus session of its own (through dbus-run-session) with the accessibility bus, an
X server (Xvfb) and the program with Qt's accessibility bridge on, then checks through pyatspi:
the board is a list of 61 named cells, the seat selectors are labelled Red, Green and Blue, no
menu row carries its key in its name, and Game > Describe Position, pressed through AT-SPI, shows
the board's notification with the position in words. Exits 0 when all holds, 1 when something
does not, and 77 (skipped) when the packages it needs (python3-pyatspi, at-spi2-core, xvfb,
dbus) are not installed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def skip(reason):
    print(f"atspi-check: skipped: {reason}")
    sys.exit(SKIP)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: atspi-check.py PATH/TO/kelda")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed")
    launcher = next((p for p in BUS_LAUNCHERS if os.access(p, os.X_OK)), None)
    for program, package in (("Xvfb", "xvfb"), ("dbus-run-session", "dbus")):
        if not shutil.which(program):
            skip(f"{program} ({package}) is not installed")
    if not launcher:
        skip("at-spi-bus-launcher (at-spi2-core) is not installed")
    if os.environ.get("KELDA_ATSPI_SESSION") != "1":
        # A session bus of our own, so that nothing of the user's desktop takes part.
        env = dict(os.environ, KELDA_ATSPI_SESSION="1")
        sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env))
    sys.exit(check(os.path.abspath(sys.argv[1]), launcher))


def start_x(scratch):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    return xvfb, f":{display}"


def wait_for(what, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = what()
        if found:
            return found
        time.sleep(0.2)
    return None


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def check(kelda, launcher):
    import pyatspi
    from gi.repository import GLib

    failures = []

    def expect(condition, what):
        print(("ok     " if condition else "FAILED ") + what)
        if not condition:
            failures.append(what)

    scratch = tempfile.mkdtemp(prefix="kelda-atspi-")
    xvfb, display = start_x(scratch)
    bus = subprocess.Popen([launcher, "--launch-immediately"], stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=scratch,
               XDG_CONFIG_HOME=os.path.join(scratch, "config"),
               XDG_RUNTIME_DIR=scratch)
    program = subprocess.Popen([kelda], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in desktop if a and a.name == "Kelda"), None))
        expect(app is not None, "Kelda is on the accessibility bus")
        if app is None:
            return 1
        board = wait_for(lambda: next((a for a in walk(app) if a.getRole() == pyatspi.ROLE_LIST
                                       and a.name == "Board"), None))
        expect(board is not None, "the board is a list named Board")
        if board is not None:
            names = [board.getChildAtIndex(i).name for i in range(board.childCount)]
            expect(len(names) == 61, f"the board has 61 cells ({len(names)})")
            cell = re.compile(r"^[A-I][1-9], (empty (red|green|blue) tile|"
                              r"(Red|Green|Blue) piece on a (red|green|blue) tile)$")
            expect(all(cell.match(n) for n in names), "every cell is named by its label and content")
            expect("D2, Red piece on a blue tile" in names, "D2 holds a Red piece on a blue tile")

        labels = []
        for acc in walk(app):
            if acc.getRole() == pyatspi.ROLE_COMBO_BOX:
                for relation in acc.getRelationSet():
                    if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                        labels += [relation.getTarget(i).name
                                   for i in range(relation.getNTargets())]
        expect(sorted(labels) == ["Blue", "Green", "Red"],
               f"the seat selectors are labelled Red, Green, Blue ({sorted(labels)})")

        rows = [a for a in walk(app) if a.getRole() in (pyatspi.ROLE_MENU_ITEM,
                                                         pyatspi.ROLE_CHECK_MENU_ITEM)]
        row_names = [a.name for a in rows]
        expect("Open..." in row_names and "Describe Position" in row_names,
               "the menu rows are there by their names")
        expect(not any("\t" in n or "&" in n for n in row_names),
               "no menu row carries its key or its mnemonic in its name")

        # Game > Describe Position, pressed as a reader would: the board's notification shows.
        heard = []

        def on_showing(event):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                heard.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        describe = next((a for a in rows if a.name == "Describe Position"), None)
        if describe is not None:
            action = describe.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
        loop = GLib.MainLoop()
        GLib.timeout_add(3000, loop.quit)
        GLib.timeout_add(100, lambda: (loop.quit() if heard else True))
        loop.run()
        pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
        expect(any(h.startswith("Red 9, Green 9, Blue 9 pieces. Red to play.") for h in heard),
               f"Describe Position is announced ({heard})")
    finally:
        program.terminate()
        program.wait(10)
        bus.terminate()
        xvfb.terminate()
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    main()
