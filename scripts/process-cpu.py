#!/usr/bin/env python3
"""CPU time (user + system) of whole kelda-cli processes, start included, for builds side by side.

    scripts/process-cpu.py [--runs N] PROGRAM [PROGRAM...] [-- ARGUMENTS...]

Runs every PROGRAM with the ARGUMENTS, the programs taking turns, RUNS times (default 40), with
its output going to /dev/null, and prints the median and the fastest CPU time of one process in
milliseconds, as the kernel accounts it to the child (wait4), and each program's median against
the first one's. Without ARGUMENTS it measures the standard rows: 100 seeded games of each
computer style, with and without --quiet, and --version (the start alone). On a shared machine
compare the programs with each other, never the figures of different runs.
"""
import argparse
import os
import statistics
import sys

GAMES = ['selfplay', '--games', '100', '--seed', '1']
ROWS = [
    GAMES + ['--red', 'random', '--green', 'random', '--blue', 'random'],
    GAMES + ['--red', 'random', '--green', 'random', '--blue', 'random', '--quiet'],
    GAMES + ['--red', 'stupid', '--green', 'stupid', '--blue', 'stupid', '--quiet'],
    GAMES + ['--red', 'smart', '--green', 'smart', '--blue', 'smart', '--quiet'],
    ['--version'],
]


def cpu_ms(program, arguments, output):
    pid = os.posix_spawn(program, [program] + arguments, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, output, 1)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f'{program} {" ".join(arguments)} failed')
    return (usage.ru_utime + usage.ru_stime) * 1000


def main():
    words = sys.argv[1:]
    arguments = words[words.index('--') + 1:] if '--' in words else []
    parser = argparse.ArgumentParser(usage=__doc__.split('\n\n')[1].strip())
    parser.add_argument('--runs', type=int, default=40)
    parser.add_argument('programs', nargs='+')
    options = parser.parse_args(words[:len(words) - len(arguments) - (1 if '--' in words else 0)])
    programs = [os.path.realpath(p) for p in options.programs]
    rows = [arguments] if arguments else ROWS
    output = os.open(os.devnull, os.O_WRONLY)
    for arguments in rows:
        times = [[] for _ in programs]
        for _ in range(options.runs):
            for i, program in enumerate(programs):
                times[i].append(cpu_ms(program, arguments, output))
        print(' '.join(arguments))
        first = statistics.median(times[0])
        for program, measured in zip(programs, times):
            median = statistics.median(measured)
            print(f'  {median:8.3f} ms median {min(measured):8.3f} ms fastest '
                  f'{first / median:6.2f}x  {program}')


if __name__ == '__main__':
    main()
