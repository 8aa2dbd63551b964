#!/usr/bin/env python3
"""The downloaded promotion icon on the web page, in headless chromium: the page is served with
remote settings that switch the cross-promotion on and a promotion list whose one app has a
sky-blue icon; the main menu fetches both, keeps the icon as SelfCrossPromo_0.png and the promotion
picture shows the icon itself. Then the stored file is replaced by bad files (too many pixels,
too many bytes, broken pixel data, not a PNG, gone): each draws the usual stand-in with one line
saying why, and the good icon comes back when its file does.

Usage: promo_icon_test.py --page DIR [--shots DIR]   (exits 77 when the page or the browser is missing)
"""
import base64
import json
import os
import shutil
import struct
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True  # the folder stays as checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webdriver  # noqa: E402
from browser_test import Page, png_pixels  # noqa: E402

ICON = (20, 190, 240)  # a sky blue no stand-in picture uses
PROMO = "Canvas/Cross_Promo/Promo_Image"


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, rgb, pixels=None):
    """An RGB PNG of one colour (or with `pixels` as its compressed data, whatever they are)."""
    if pixels is None:
        row = b"\x00" + bytes(rgb) * width
        pixels = zlib.compress(row * height)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


GOOD_ICON = png(128, 128, ICON)


def counts(shot, box):
    """(icon-coloured, stand-in marker, all) pixels of a screenshot inside box (x0, y0, x1, y1)."""
    _, _, rows = png_pixels(shot)
    icon = marker = total = 0
    for y in range(box[1], box[3]):
        for x in range(box[0] // 4, box[2] // 4):
            r, g, b = rows[y][x]
            total += 1
            icon += all(abs(c - k) <= 6 for c, k in zip((r, g, b), ICON))
            marker += r >= 245 and g <= 12 and b >= 245  # the unknown picture's marker colour
    return icon, marker, total


def serve_promotion(page, play):
    """Serves the page as built beside remote settings that switch the cross-promotion on and the
    promotion server's two files: promo/list.json, whose one app has promo/icon.png (GOOD_ICON).
    Returns play(base address, site folder)."""
    site = tempfile.mkdtemp(prefix="diner-web-site-")
    try:
        for name in os.listdir(page):
            os.symlink(os.path.abspath(os.path.join(page, name)), os.path.join(site, name))
        with webdriver.PageServer(site) as server:
            base = server.url
            os.makedirs(os.path.join(site, "promo"))
            with open(os.path.join(site, "promo", "icon.png"), "wb") as f:
                f.write(GOOD_ICON)
            with open(os.path.join(site, "promo", "list.json"), "w") as f:
                json.dump({"Version": 1, "AppsList-Android": [
                    {"AppTitle": "Cake Shop", "IconUrl": f"{base}/promo/icon.png", "Id": "com.dinerkitchen.cake"}]}, f)
            with open(os.path.join(site, "remote.json"), "w") as f:
                json.dump({"showAds": True, "CrossPromoDescriptorUrl": f"{base}/promo/list.json"}, f)
            return play(base, site)
    finally:
        shutil.rmtree(site, ignore_errors=True)


def main():
    page, shots = webdriver.page_test_args("diner-web-promo-")
    return serve_promotion(page, lambda base, site: play(base, shots))


def play(base, shots):
    good = GOOD_ICON
    with webdriver.Browser(1280, 800, log_dir=shots) as b:
        page = Page(b, shots)
        b.get(f"{base}/?seed=5&scene=0_0_Main_Scene")
        page.ready()
        page.tap("Accept")
        page.wait("the privacy question to go", lambda: not page.visible("Accept"))
        x, y = page.at(PROMO)
        # The picture's box on the page (160 logical pixels a side), less a rim.
        half = int(70 * b.js("var c = document.getElementById('canvas');"
                             "return c.getBoundingClientRect().height / c.height"))
        box = (x - half, y - half, x + half, y + half)

        def shows(what, check, seconds=15):
            """Waits until the promotion picture's pixels pass `check`; the last screenshot is kept."""
            found = []

            def look():
                shot = b.screenshot_png()
                icon, marker, total = counts(shot, box)
                found[:] = [shot, icon, marker, total]
                return check(icon, marker, total)
            try:
                page.wait(what, look, seconds)
            finally:
                if found:
                    page.n += 1
                    with open(os.path.join(shots, f"{page.n:02d}-{what.replace(' ', '-')}.png"), "wb") as f:
                        f.write(found[0])
            return found

        icon_shown = lambda icon, marker, total: icon > total * 3 // 4 and marker == 0  # noqa: E731
        stand_in = lambda icon, marker, total: icon == 0 and marker > 0  # noqa: E731
        shows("the downloaded icon", icon_shown)
        stored = b.js("return Array.from(Module.FS.readFile('/data/SelfCrossPromo_0.png'))")
        assert bytes(stored) == good, "the page did not keep the icon as downloaded"

        # Files the drawer refuses or the browser cannot decode: the stand-in, and one line each.
        huge_header = png(3000, 3000, ICON, pixels=zlib.compress(b"\x00" * 64))
        cases = [
            ("too many pixels", huge_header, "picture of 3000 x 3000 pixels"),
            ("too many bytes", good + b"\x00" * (4 * 1024 * 1024), "larger than 4194304 bytes"),
            ("broken pixel data", png(64, 64, ICON, pixels=b"\x01\x02\x03 not deflate"), "broken PNG"),
            ("not a PNG", b"GIF89a" + b"\x00" * 64, "not a PNG"),
            ("the good icon again", good, None),
            ("no file", None, None),
        ]
        for what, data, said in cases:
            before = len(b.js("return window.dinerLog"))
            if data is None:
                b.js("Module.FS.unlink('/data/SelfCrossPromo_0.png')")
            else:
                b.js("Module.FS.writeFile('/data/SelfCrossPromo_0.png', Uint8Array.from(atob(arguments[0]),"
                     " function (c) { return c.charCodeAt(0); }))", base64.b64encode(data).decode())
            shows(f"the stand-in for {what}" if said or data is None else what,
                  icon_shown if data == good else stand_in)
            lines = [l for l in b.js("return window.dinerLog")[before:] if "SelfCrossPromo_0.png not drawn" in l]
            if said:
                assert len(lines) == 1 and said in lines[0], f"{what}: the page said {lines}, not {said!r} once"
            else:
                assert not lines, f"{what}: the page said {lines}"
        page.no_script_errors()
        print(f"web page drew the downloaded promotion icon, and the stand-in for {len(cases) - 2} bad files "
              f"and a missing one; screenshots in {shots}")
        return 0


if __name__ == "__main__":
    sys.exit(main())
