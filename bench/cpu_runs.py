#!/usr/bin/env python3
"""Paired runs of programs on a drive tree, timed by the system's own accounting.

    cpu_runs.py TREE ROUNDS KEYS PROGRAM [PROGRAM ...]

Runs each PROGRAM in turn (the first, the second, ..., then the first again) for ROUNDS
rounds after three that are not counted, each with KEYS on its standard input (escapes
such as \\r understood), LBDRIVES=TREE and its output thrown away, each after a sync
(untimed). A program may be given as PATH=REQUEST: A:$$$$$$$$.PRM is written with
REQUEST before each of its runs (the sort engine alone). Prints one line a program:
its median wall time and its median cpu (user + sys of the program and of the programs
it waited for, the sort engine), in ms.
"""
import os
import statistics
import sys
import time


def run(tree, program, keys):
    path, _, request = program.partition("=")
    if request:
        with open(os.path.join(tree, "A", "$$$$$$$$.PRM"), "w", newline="") as f:
            f.write(request + "\r\n")
    os.sync()
    read, write = os.pipe()
    os.write(write, keys)
    os.close(write)
    null = os.open(os.devnull, os.O_WRONLY)
    env = dict(os.environ, LBDRIVES=tree)
    start = time.perf_counter()
    pid = os.posix_spawn(path, [os.path.basename(path)], env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, read, 0), (os.POSIX_SPAWN_DUP2, null, 1),
                                       (os.POSIX_SPAWN_DUP2, null, 2)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    os.close(read)
    os.close(null)
    if status != 0:
        sys.exit(f"{path} ended with status {status}")
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    tree, rounds, keys = sys.argv[1], int(sys.argv[2]), sys.argv[3].encode().decode("unicode_escape").encode("latin-1")
    programs = sys.argv[4:]
    walls = {p: [] for p in programs}
    cpus = {p: [] for p in programs}
    for round_ in range(rounds + 3):
        for program in programs:
            wall, cpu = run(tree, program, keys)
            if round_ >= 3:
                walls[program].append(wall)
                cpus[program].append(cpu)
    for program in programs:
        print(f"{statistics.median(walls[program]):.2f} {statistics.median(cpus[program]):.2f}")


if __name__ == "__main__":
    main()
