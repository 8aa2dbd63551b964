#!/usr/bin/env python3
"""Frame time of the web page in headless chromium (Canvas 2D drawn in software) for one scene, and
the page's download size. Loads build/web/?scene=NAME&bench=N from a local server and prints the
page's own "bench:" line (the game's steps and the drawing, measured inside the page).

Usage: page_bench.py --page DIR [--scene 5-pouring] [--frames 600]
"""
import argparse
import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webdriver  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--scene", default="5-pouring")
    ap.add_argument("--frames", type=int, default=600)
    args = ap.parse_args()
    sizes = {f: os.path.getsize(os.path.join(args.page, f))
             for f in ("diner.wasm", "diner.data", "diner.js", "index.html")}
    total = sum(sizes.values())
    print(f"download: {total / 1e6:.2f} MB (wasm {sizes['diner.wasm'] / 1e6:.2f} MB, data "
          f"{sizes['diner.data'] / 1e6:.2f} MB, script and page {(sizes['diner.js'] + sizes['index.html']) / 1e6:.2f} MB;"
          f" goal under 10 MB)")
    with webdriver.PageServer(args.page) as server:
        return bench(server.url, args.scene, args.frames)


def bench(url, scene, frames):
    with webdriver.Browser(1280, 800) as b:
        query = urllib.parse.urlencode({"scene": scene, "bench": frames, "seed": 1})
        b.get(f"{url}/?{query}")
        end = time.time() + 60 + frames / 10
        while time.time() < end:
            lines = [l for l in b.js("return window.dinerLog || []") if "bench:" in l or l.startswith("error")]
            if lines:
                print(lines[0].replace("diner: ", ""))
                return 0 if "bench:" in lines[0] else 1
            time.sleep(0.5)
        print("the page printed no bench line")
        return 1


if __name__ == "__main__":
    sys.exit(main())
