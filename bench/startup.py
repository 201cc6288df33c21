#!/usr/bin/env python3
"""Times start-up and peak memory of the program against a minimal Qt Widgets program.

Each is started alternately until its first window has been painted (it then quits by itself);
prints the medians, their ratio, and both peak resident memories with their ratio.

    bench/startup.py [--build build] [--runs 30]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def run_once(exe, env):
    start = time.time_ns()
    proc = subprocess.Popen([exe], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    out = proc.stdout.read().decode()
    proc.stdout.close()
    if status != 0:
        sys.exit(f"{exe} ended with status {status}")
    painted = next(int(line.split()[1]) for line in out.splitlines()
                   if line.startswith("first-paint-ns"))
    return (painted - start) / 1e6, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--runs", type=int, default=30)
    args = parser.parse_args()
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    programs = {
        "program": os.path.join(args.build, "bench", "bench_program"),
        "minimal": os.path.join(args.build, "bench", "bench_minimal"),
        "text": os.path.join(args.build, "bench", "bench_minimal_text"),
    }
    times = {k: [] for k in programs}
    memory = {k: [] for k in programs}
    for name, exe in programs.items():  # warm the caches once
        run_once(exe, env)
    for _ in range(args.runs):
        for name, exe in programs.items():
            ms, mib = run_once(exe, env)
            times[name].append(ms)
            memory[name].append(mib)
    t = {k: statistics.median(v) for k, v in times.items()}
    m = {k: max(v) for k, v in memory.items()}
    print(f"start-up to first paint, median of {args.runs} ({env['QT_QPA_PLATFORM']}):")
    print(f"  program {t['program']:.1f} ms, minimal {t['minimal']:.1f} ms, "
          f"ratio {t['program'] / t['minimal']:.2f}")
    print(f"peak resident memory: program {m['program']:.1f} MiB, minimal {m['minimal']:.1f} MiB, "
          f"ratio {m['program'] / m['minimal']:.2f}")
    # Any window with text pays for starting the font system; this shows how much of the gap
    # that is.
    print(f"for reference, the minimal window with one label: {t['text']:.1f} ms, "
          f"{m['text']:.1f} MiB; program against it: time {t['program'] / t['text']:.2f}, "
          f"memory {m['program'] / m['text']:.2f}")


if __name__ == "__main__":
    main()
