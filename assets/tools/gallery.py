#!/usr/bin/env python3
"""Writes gallery scenes that show every picture of assets/sprites.json in a labelled grid, for
looking the art over:

    python3 assets/tools/gallery.py /tmp/gallery
    xvfb-run build/diner --scenes /tmp/gallery --scene Gallery_1 --screenshot /tmp/g1.png --after 0.2
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COLS, ROWS = 8, 5


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/gallery"
    os.makedirs(out, exist_ok=True)
    names = sorted(k for k in json.load(open(os.path.join(ROOT, "assets", "sprites.json"))) if not k.startswith("_"))
    per = COLS * ROWS
    for page in range(0, len(names), per):
        objects = [{"name": "Main Camera", "position": [0, 0, -10], "camera": {"orthographicSize": 3.6}}]
        for i, n in enumerate(names[page:page + per]):
            x = -5.6 + (i % COLS) * 1.6
            y = 2.9 - (i // COLS) * 1.45
            objects.append({"name": "P%d" % i, "position": [x, y + 0.12, 0], "sprite": {"picture": n, "size": [1.2, 1.0]}})
            objects.append({"name": "L%d" % i, "position": [x, y - 0.55, 0],
                            "label": {"text": n[:20], "fontSize": 13, "color": [0.1, 0.1, 0.2, 1]}})
        with open(os.path.join(out, "Gallery_%d.json" % (page // per + 1)), "w") as f:
            json.dump({"objects": objects}, f)
    print("%d pages in %s" % ((len(names) + per - 1) // per, out))


if __name__ == "__main__":
    main()
