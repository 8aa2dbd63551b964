#!/usr/bin/env python3
"""The web page in a real browser: Debian's headless chromium under chromedriver loads build/web from
a local server; real pointer input (quick taps, a held tap, drags) and the Escape key take the game
from the splash through the menu and the restaurant selection into the pizza restaurant and through
its first scene; screenshots are read back and must not be blank; a reload keeps the coins and the
privacy answer, and a damaged entry comes back from the backup; a wide window gets a wide game
screen; a portrait window shows the "turn your device" hint.

Usage: browser_test.py --page DIR [--shots DIR]   (exits 77 when the page or the browser is missing)
"""
import json
import os
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webdriver  # noqa: E402



def png_pixels(png):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG (what chromium writes)."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(png):
        n, kind = struct.unpack(">I4s", png[at:at + 8])
        data = png[at + 8:at + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", data[:10])
            assert depth == 8 and colour in (2, 6), f"PNG depth {depth} colour {colour}"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += data
        at += 12 + n
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(0, width, 4)])
        prev = line
    return width, height, rows


def not_blank(png):
    """True when a screenshot shows a picture: many colours, and no one colour over nine tenths of it."""
    _, _, rows = png_pixels(png)
    counts = {}
    for row in rows[::4]:
        for p in row:
            q = (p[0] >> 3, p[1] >> 3, p[2] >> 3)
            counts[q] = counts.get(q, 0) + 1
    total = sum(counts.values())
    return len(counts) > 40 and max(counts.values()) < 0.9 * total


class Page:
    def __init__(self, browser, shots):
        self.b, self.shots, self.n = browser, shots, 0

    def wait(self, what, condition, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            try:
                value = condition()
            except webdriver.WebDriverError:
                value = None
            if value:
                return value
            time.sleep(0.1)
        log = self.b.js("return (window.dinerLog || []).slice(-15)")
        raise AssertionError(f"timed out waiting for {what}; the page's last lines: {json.dumps(log, indent=1)}")

    def ready(self):
        self.wait("the game to start", lambda: self.b.js("return !!window.diner && (window.dinerFrames || 0) > 2"), 60)

    def probe(self, name):
        return self.b.js("return window.diner.probe(arguments[0])", name)

    def scene(self):
        return self.probe("")["scene"]

    def visible(self, name):
        p = self.probe(name)
        return p if p.get("found") and p.get("visible") else None

    def at(self, name):
        """CSS pixels of an object's centre (the canvas is the logical screen scaled onto the page)."""
        p = self.wait(f"{name} to show", lambda: self.visible(name))
        r = self.b.js("var r = document.getElementById('canvas').getBoundingClientRect();"
                      "var c = document.getElementById('canvas');"
                      "return [r.left, r.top, r.width / c.width, r.height / c.height];")
        return int(round(r[0] + p["x"] * r[2])), int(round(r[1] + p["y"] * r[3]))

    def tap(self, name, hold_ms=0):
        """A press and a release at once (a quick tap), or held for `hold_ms`."""
        x, y = self.at(name)
        steps = [{"type": "pointerMove", "x": x, "y": y, "duration": 0}, {"type": "pointerDown", "button": 0}]
        if hold_ms:
            steps.append({"type": "pause", "duration": hold_ms})
        steps.append({"type": "pointerUp", "button": 0})
        self.b.pointer(steps)

    def tap_in_one_frame(self, name):
        """A touch press and release dispatched in one task of the page, so no frame runs between them."""
        x, y = self.at(name)
        self.b.js("var c = document.getElementById('canvas');"
                  "var o = {pointerId: 7, pointerType: 'touch', isPrimary: true, button: 0, bubbles: true,"
                  "         clientX: arguments[0], clientY: arguments[1]};"
                  "c.dispatchEvent(new PointerEvent('pointerdown', o));"
                  "c.dispatchEvent(new PointerEvent('pointerup', o));", x, y)

    def drag(self, name, target, kind="touch"):
        (x0, y0), (x1, y1) = self.at(name), self.at(target)
        steps = [{"type": "pointerMove", "x": x0, "y": y0, "duration": 0}, {"type": "pointerDown", "button": 0}]
        for i in range(1, 13):
            steps.append({"type": "pointerMove", "duration": 40,
                          "x": x0 + (x1 - x0) * i // 12, "y": y0 + (y1 - y0) * i // 12})
        steps += [{"type": "pause", "duration": 150}, {"type": "pointerUp", "button": 0}]
        self.b.pointer(steps, kind)

    def in_scene(self, scene, seconds=20):
        self.wait(f'the scene "{scene}" (now "{self.scene()}")', lambda: self.scene() == scene, seconds)

    def no_script_errors(self):
        errors = [line for line in self.b.js("return window.dinerLog || []") if line.startswith("error:")]
        assert not errors, f"script errors: {errors}"

    def shot(self, label):
        png = self.b.screenshot_png()
        self.n += 1
        with open(os.path.join(self.shots, f"{self.n:02d}-{label}.png"), "wb") as f:
            f.write(png)
        assert not_blank(png), f"the screenshot of {label} is blank ({self.shots})"


def main():
    page, shots = webdriver.page_test_args("diner-web-shots-")
    with webdriver.PageServer(page) as server:
        return play(server.url + "/?seed=5", shots)


def play(url, shots):
    with webdriver.Browser(1280, 800, log_dir=shots) as b:
        page = Page(b, shots)
        b.get(url)
        page.ready()
        # Coins the child already has (the driver's `setprefs int`); they must outlive the reload.
        b.js("window.diner.setPrefInt('TotalCoin', 150)")

        page.tap("Accept")  # the privacy question, answered with a quick tap
        page.wait("the privacy question to go", lambda: not page.visible("Accept"))
        page.shot("menu")
        b.key("\ue00c")  # Escape: the back key asks whether to leave
        page.tap_in_one_frame("Canvas/Exit/Box/No")
        page.wait("the question to go", lambda: not page.visible("Canvas/Exit/Box/No"))
        page.tap("Play", hold_ms=250)
        page.in_scene("Selection")
        page.shot("selection")
        if page.wait("the dress-up suggestion", lambda: page.visible("Canvas/Suggest_DressUp/Box/Cross"), 6):
            page.tap("Canvas/Suggest_DressUp/Box/Cross")
        page.tap("Restaurant_2")
        page.in_scene("Order_Taking")
        page.shot("order")
        page.tap("Next")
        page.in_scene("Pizza_Dough")
        page.shot("dough")
        for item, after in (("Flour", "Salt"), ("Salt", "Water"), ("Water", "Mixer"), ("Mixer", "Canvas/Next")):
            page.drag(item, "Bowl")
            page.wait(f"{after} after {item} went into the bowl", lambda: page.visible(after), 12)
        page.shot("dough-mixed")
        page.tap("Canvas/Next")
        page.in_scene("Pizza_Shape")
        page.shot("shape")
        coins = b.js("return window.diner.prefInt('TotalCoin')")
        assert coins == 150, f"the coins read {coins} before the reload"
        # The taps played their clicks through Web Audio.
        audio = b.js("return window.dinerAudio ? window.dinerAudio.state : null")
        assert audio in ("running", "suspended"), f"no Web Audio context after the taps ({audio})"

        b.refresh()
        page.ready()
        coins = b.js("return window.diner.prefInt('TotalCoin')")
        assert coins == 150, f"the coins read {coins} after the reload (150 were saved)"
        page.in_scene("0_0_Main_Scene", 30)
        page.wait("the menu's Play button", lambda: page.visible("Play"))
        assert not page.visible("Accept"), "the privacy question came back after the reload"
        page.tap("Play")
        page.in_scene("Selection")
        shown = page.wait("the coin bar", lambda: page.visible("Canvas/Coin_Bar/Coins"))["text"]
        assert shown == "150", f"the coin bar shows {shown!r} after the reload"
        page.shot("selection-after-reload")
        page.no_script_errors()

        # A damaged entry in the browser's storage: the coins come back from the backup, said once.
        b.js("localStorage.setItem('diner.p:TotalCoin', 'i0000000000000000:999999')")
        b.refresh()
        page.ready()
        coins = b.js("return window.diner.prefInt('TotalCoin')")
        assert coins == 150, f"the coins read {coins} after their entry was damaged (the backup holds 150)"
        said = [l for l in b.js("return window.dinerLog") if "damaged" in l]
        assert len(said) == 1 and "TotalCoin" in said[0], f"the repair was not said in one line: {said}"

        # A wide window: the game's screen takes the window's shape (the camera fit's wide band).
        b.cmd("POST", "/window/rect", {"width": 1700, "height": 800})
        shape = page.wait("the canvas to take a wide shape", lambda: b.js(
            "var c = document.getElementById('canvas');"
            "var w = c.width / c.height, s = window.innerWidth / window.innerHeight;"
            "return w > 16 / 9 + 0.05 && Math.abs(w - Math.min(s, 2.4)) < 0.01 ? [w, s] : null"), 5)
        page.shot("wide")
        print(f"wide window {shape[1]:.2f}:1 shows the game at {shape[0]:.2f}:1")

        # A phone held upright: the page asks to turn it.
        b.cmd("POST", "/window/rect", {"width": 500, "height": 900})
        page.wait("the turn-your-device hint", lambda: b.js(
            "return getComputedStyle(document.getElementById('turn')).display !== 'none'"), 5)
        print(f"web page played in chromium: splash, menu, back key, selection, pizza dough; "
              f"coins kept over a reload and repaired after damage; screenshots in {shots}")
        return 0


if __name__ == "__main__":
    sys.exit(main())
