#!/usr/bin/env python3
"""What the web page keeps between visits, in headless chromium. The child plays: answers the privacy
question, sees the downloaded promotion icon, goes to the restaurants and buys the hot dog restaurant
with coins. After a reload (the icon no longer on the server) the coins, the bought restaurant, the
privacy answer and the promotion icon are all still there, and the icon was not downloaded again.
Then the browser's kept copy is damaged: one kept file fails its check (it alone is dropped and
fetched again, said in one line), the kept folder is gone (a clean start, said), the store does not
read at all (cleared, said, and kept again from then on), and the browser refuses the storage (an
empty folder for the visit, said); the coins and unlocks stay every time.

Usage: kept_data_test.py --page DIR [--shots DIR]   (exits 77 when the page or the browser is missing)
"""
import os
import sys

sys.dont_write_bytecode = True  # the folder stays as checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webdriver  # noqa: E402
from browser_test import Page  # noqa: E402
from promo_icon_test import GOOD_ICON, PROMO, counts, serve_promotion  # noqa: E402

ICON_FILE = "SelfCrossPromo_0.png"
DESCRIPTOR_FILE = "SelfCrossPromo.json"
HOT_DOG = "Canvas/Main_Content/Restaurant_3"

# The browser's kept folder, read and changed as a damaged profile would leave it.
LIST = """
var done = arguments[arguments.length - 1];
var open = indexedDB.open('diner-data', 1);
open.onerror = function () { done({error: String(open.error)}); };
open.onsuccess = function () {
  var db = open.result;
  if (!db.objectStoreNames.contains('files')) { db.close(); return done({names: null}); }
  db.transaction('files').objectStore('files').getAllKeys().onsuccess = function (e) {
    db.close();
    done({names: e.target.result});
  };
};
"""
DAMAGE = """
var name = arguments[0], done = arguments[arguments.length - 1];
var open = indexedDB.open('diner-data', 1);
open.onerror = function () { done('not opened'); };
open.onsuccess = function () {
  var db = open.result, tx = db.transaction('files', 'readwrite'), store = tx.objectStore('files');
  store.get(name).onsuccess = function (e) {
    var kept = e.target.result;
    kept.bytes[40] ^= 0x5a;  // one byte changed: the size still fits, the checksum does not
    store.put(kept, name);
  };
  tx.oncomplete = function () { db.close(); done('damaged'); };
  tx.onabort = function () { db.close(); done('not damaged'); };
};
"""
# The folder gone as a whole, or made again without its table of files (a store that does not read).
FORGET = """
var broken = arguments[0], done = arguments[arguments.length - 1];
var gone = indexedDB.deleteDatabase('diner-data');
gone.onerror = function () { done('not deleted'); };
gone.onsuccess = function () {
  if (!broken) return done('deleted');
  var open = indexedDB.open('diner-data', 1);
  open.onsuccess = function () { open.result.close(); done('broken'); };
  open.onerror = function () { done('not made'); };
};
"""


def main():
    page, shots = webdriver.page_test_args("diner-web-kept-")
    return serve_promotion(page, lambda base, site: play(base, site, shots))


def play(base, site, shots):
    icon_path = os.path.join(site, "promo", "icon.png")
    good = GOOD_ICON

    def serve_icon(on):
        if on:
            with open(icon_path, "wb") as f:
                f.write(good)
        elif os.path.exists(icon_path):
            os.remove(icon_path)

    with webdriver.Browser(1280, 800, log_dir=shots) as b:
        page = Page(b, shots)
        log = lambda: b.js("return window.dinerLog || []")  # noqa: E731
        kept = lambda: sorted(b.js_async(LIST).get("names") or [])  # noqa: E731
        file_bytes = lambda name: bytes(b.js(  # noqa: E731
            "try { return Array.from(Module.FS.readFile('/data/' + arguments[0])); } catch (e) { return []; }", name))

        def icon_shown(what):
            x, y = page.at(PROMO)
            half = int(70 * b.js("var c = document.getElementById('canvas');"
                                 "return c.getBoundingClientRect().height / c.height"))
            box = (x - half, y - half, x + half, y + half)

            def look():
                icon, marker, total = counts(b.screenshot_png(), box)
                return icon > total * 3 // 4 and marker == 0
            page.wait(what, look, 15)
            page.shot(what.replace(" ", "-"))

        def reload(why):
            b.refresh()
            page.ready()
            page.in_scene("0_0_Main_Scene", 30)
            page.wait(f"the menu after {why}", lambda: page.visible("Play"))
            assert not page.visible("Accept"), f"the privacy question came back after {why}"
            assert b.js("return window.diner.prefInt('TotalCoin')") == 100, f"the coins changed after {why}"
            assert b.js("return window.diner.prefInt('Buy5')") == 1, f"the hot dog restaurant was lost after {why}"

        def downloads():
            return [line for line in log() if line.startswith("diner: Path is ")]

        # The first visit of this browser, by a child who played before and has 500 coins.
        b.get(f"{base}/?seed=5&scene=0_0_Main_Scene")
        page.ready()
        for key, value in (("TotalCoin", 500), ("SelectDress", 1), ("PizzaBakery", 1), ("Bakery", 1)):
            b.js("window.diner.setPrefInt(arguments[0], arguments[1])", key, value)
        assert any("no data folder is kept in this browser yet" in line for line in log()), \
            "the first visit did not say it starts with an empty data folder"
        page.tap("Accept")
        page.wait("the privacy question to go", lambda: not page.visible("Accept"))
        icon_shown("the downloaded icon")
        assert len(downloads()) == 1, f"the icon was fetched {len(downloads())} times"
        page.wait("the promotion kept in the browser", lambda: kept() == [DESCRIPTOR_FILE, ICON_FILE])

        # The hot dog restaurant bought with 400 of the coins, through the unlock hint.
        page.tap("Play")
        page.in_scene("Selection")
        page.tap("Canvas/Hint_Dialog/Buy")
        page.wait("the hot dog restaurant to open", lambda: page.probe(HOT_DOG).get("interactable"))
        page.wait("the coin bar to show 100", lambda: page.visible("Canvas/Coin_Bar/Coins")["text"] == "100")
        page.shot("bought")

        # Back another day, with the promotion server's icon gone: all of it is still there.
        serve_icon(False)
        reload("a reload")
        icon_shown("the kept icon")
        assert not downloads(), f"the kept icon was downloaded again: {downloads()}"
        assert file_bytes(ICON_FILE) == good, "the kept icon is not the one downloaded"
        page.tap("Play")
        page.in_scene("Selection")
        shown = page.wait("the coin bar", lambda: page.visible("Canvas/Coin_Bar/Coins"))["text"]
        assert shown == "100", f"the coin bar shows {shown!r} after the reload"
        assert page.probe(HOT_DOG).get("interactable"), "the bought restaurant is locked again after the reload"
        page.shot("selection-after-reload")

        # One kept file damaged: it alone is dropped, said once, and fetched again; the descriptor stays.
        serve_icon(True)
        assert b.js_async(DAMAGE, ICON_FILE) == "damaged"
        reload("a damaged kept icon")
        said = [line for line in log() if "failed its check" in line]
        assert len(said) == 1 and ICON_FILE in said[0] and "1 other file loaded" in said[0], \
            f"the damaged file was not said in one line: {said}"
        assert file_bytes(DESCRIPTOR_FILE), "the sound descriptor was lost with the damaged icon"
        icon_shown("the icon fetched again")
        assert len(downloads()) == 1, f"the damaged icon was fetched {len(downloads())} times"
        page.wait("the icon kept again", lambda: kept() == [DESCRIPTOR_FILE, ICON_FILE])

        # The kept folder gone, then a store that does not read: a clean start, said, kept again after.
        for broken, line in ((False, "no data folder is kept in this browser yet"),
                             (True, "it was cleared and this visit starts with an empty one")):
            assert b.js_async(FORGET, broken) in ("deleted", "broken")
            reload("a broken kept folder" if broken else "the kept folder was cleared")
            said = [entry for entry in log() if line in entry]
            assert len(said) == 1, f"the page said {said}, not {line!r} once"
            icon_shown("the icon after a clean start" + (" from a broken store" if broken else ""))
            page.wait("the promotion kept again", lambda: kept() == [DESCRIPTOR_FILE, ICON_FILE])

        # Storage the browser refuses (switched off for the site): an empty folder, said once, and the
        # promotion still works for the visit, with one line saying it is not kept.
        b.cmd("POST", "/goog/cdp/execute", {"cmd": "Page.addScriptToEvaluateOnNewDocument", "params": {
            "source": "IDBFactory.prototype.open = function () {"
                      " throw new DOMException('storage is switched off', 'SecurityError'); };"}})
        reload("storage switched off")
        said = [entry for entry in log() if "cannot be opened" in entry]
        assert len(said) == 1 and "storage is switched off" in said[0], f"the refused storage was said as {said}"
        icon_shown("the icon without storage")
        page.wait("the line that the promotion is not kept",
                  lambda: len([e for e in log() if "last for this visit only" in e]) == 1)
        page.no_script_errors()
        print(f"web page kept coins, an unlock, the privacy answer and the promotion over reloads; a damaged "
              f"kept file, a cleared and a broken kept folder and refused storage each started clean; "
              f"screenshots in {shots}")
        return 0


if __name__ == "__main__":
    sys.exit(main())
