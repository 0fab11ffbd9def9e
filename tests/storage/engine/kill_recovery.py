#!/usr/bin/env python3
"""Kills a run that grows the tables of a document at random points and checks
what each kill left: the working file recovers as at the program's start,
saves, opens again and holds every row reported before the kill.

    kill_recovery.py <valmira_kill_grower> [--kills N] [--seed S] [--jobs J] [--longest-ms M]

Prints the figures (kills, recovered, saved, reopened, reopened with all rows)
and exits 1 when any kill left a document short of that.
"""

import argparse
import concurrent.futures
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

STAGES = ("recovered", "saved", "reopened", "rows")


def has_rows(report):
    try:
        return os.path.getsize(report) > 0
    except FileNotFoundError:
        return False


def one_kill(grower, number, seed, longest_ms):
    """Runs the grower until a random moment after its first row, kills it
    and checks what it left; returns the stages reached and the check's line."""
    rng = random.Random(seed * 1000003 + number)
    with tempfile.TemporaryDirectory(prefix="valmira-kill-") as folder:
        report = os.path.join(folder, "rows.txt")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        grow = subprocess.Popen([grower, "grow", folder, report, str(rng.randrange(1 << 31))],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
        started = time.monotonic()
        while not has_rows(report):
            if grow.poll() is not None:
                return set(), "the grower ended before its first row: " + grow.stderr.read().decode(errors="replace")
            if time.monotonic() - started > 30:
                grow.kill()
                grow.wait()
                return set(), "the grower wrote no row in 30 s"
            time.sleep(0.002)
        time.sleep(rng.uniform(0, longest_ms) / 1000)
        grow.send_signal(signal.SIGKILL)
        grow.wait()
        if grow.returncode != -signal.SIGKILL:
            return set(), "the grower ended by itself: " + grow.stderr.read().decode(errors="replace")
        grow.stderr.close()
        check = subprocess.run([grower, "check", folder, report], capture_output=True, env=env, timeout=120)
        line = check.stdout.decode(errors="replace").strip()
        words = line.split()
        if "failed" in words:
            words = words[: words.index("failed")]
        elif check.returncode != 0:
            line += " " + check.stderr.decode(errors="replace").strip()
            words = []
        reached = {stage for stage in STAGES if stage in words}
        return reached, line


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("grower")
    parser.add_argument("--kills", type=int, default=120)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--longest-ms", type=float, default=400)
    args = parser.parse_args()

    counts = dict.fromkeys(STAGES, 0)
    failures = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(one_kill, args.grower, n, args.seed, args.longest_ms) for n in range(args.kills)]
        for n, run in enumerate(runs):
            reached, line = run.result()
            for stage in reached:
                counts[stage] += 1
            if "rows" not in reached:
                failures.append((n, line))
    print(f"seed {args.seed}: kills {args.kills}, recovered {counts['recovered']}, saved {counts['saved']}, "
          f"reopened {counts['reopened']}, reopened with all rows {counts['rows']}, "
          f"recovered but not saved {counts['recovered'] - counts['saved']}")
    for n, line in failures[:20]:
        print(f"kill {n}: {line}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
