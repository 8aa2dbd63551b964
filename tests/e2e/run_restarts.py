#!/usr/bin/env python3
"""Plays a driver script as several runs of the game on one data folder.

A line "# restart" ends one run: the lines after it go to a new `diner drive` on the same data
folder, as when the player closes the app and opens it again. "# restart: OPTIONS" gives that
run its own driver options instead of the script's "# drive:" ones.
Usage: run_restarts.py DINER SCRIPT DATA [DRIVER OPTIONS...]
"""
import os
import shlex
import subprocess
import sys


def main():
    diner, script, data, options = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    runs, run_options = [[]], [options]
    with open(script, encoding="utf-8") as f:
        for line in f:
            if line.startswith("# restart"):
                rest = line[len("# restart"):].strip()
                runs.append([])
                run_options.append(shlex.split(rest[1:]) if rest.startswith(":") else options)
            else:
                runs[-1].append(line)
    folder = os.path.dirname(os.path.abspath(script))
    for n, (lines, opts) in enumerate(zip(runs, run_options)):
        part = "%s.run%d.drive" % (data, n)
        with open(part, "w", encoding="utf-8") as f:
            f.writelines(lines)
        print("--- run %d of %s" % (n + 1, os.path.basename(script)), flush=True)
        rc = subprocess.call([diner, "drive", "--data", data, "--script", part] + opts, cwd=folder)
        os.remove(part)
        if rc != 0:
            print("run %d exited with %d" % (n + 1, rc), file=sys.stderr)
            return rc
    return 0


if __name__ == "__main__":
    sys.exit(main())
