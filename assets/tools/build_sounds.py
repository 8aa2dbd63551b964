#!/usr/bin/env python3
"""Builds assets/sounds.json, the desktop player's sound table.

Every clip name the scenes use (audio sources' clips and controller fields named like clips)
gets a synthesised sound picked by the words in its name: a tap is a short blip, a coin a bright
two-note ding, a win a little fanfare, music a looping tune, a voice-over line a cheerful chirp.

    python3 assets/tools/build_sounds.py [--report]

Keys of an entry are documented in app/desktop/sound_synth.h.
"""
import hashlib
import re
import sys

from scene_names import add_name, collect, extra_names, field_names, words, write_table

CLIP_FIELD = re.compile(r"clip|sound|music|voice|sfx", re.I)


def names_in(obj, out):
    if not isinstance(obj, dict):
        return
    a = obj.get("audio")
    if isinstance(a, dict):
        add_name(a.get("clip"), out)
    field_names(obj, CLIP_FIELD, out)
    for c in obj.get("children", []) or []:
        names_in(c, out)


def scene_clips():
    return collect(names_in)


def seed(n):
    return int(hashlib.md5(n.encode()).hexdigest()[:6], 16)


SCALE = ["C", "D", "E", "G", "A"]  # pentatonic: any order sounds friendly


def blip(n):
    return {"notes": [{"wave": "sine", "freq": 880, "to": 1175, "dur": 0.04, "vol": 0.35, "release": 0.05}]}


def coin(n):
    return {"notes": [{"wave": "square", "note": "B5", "dur": 0.07, "vol": 0.22, "release": 0.02},
                      {"wave": "square", "note": "E6", "dur": 0.18, "vol": 0.22, "release": 0.2}]}


def star(n):
    return {"wave": "triangle", "vol": 0.4, "melody": "C6 E6 G6 C7", "beat": 0.07, "release": 0.15}


def win(n):
    return {"wave": "square", "vol": 0.2, "melody": "C5 E5 G5 C6:2 G5 C6:4", "beat": 0.1, "release": 0.08,
            "notes": [{"wave": "triangle", "at": 0, "note": "C4", "dur": 0.6, "vol": 0.3, "release": 0.3}]}


def wrong(n):
    return {"notes": [{"wave": "saw", "freq": 330, "to": 220, "dur": 0.18, "vol": 0.25, "release": 0.05},
                      {"wave": "saw", "freq": 220, "to": 150, "dur": 0.25, "vol": 0.25, "release": 0.1}]}


def pop(n):
    return {"notes": [{"wave": "sine", "freq": 300, "to": 900, "dur": 0.07, "vol": 0.45, "release": 0.04}]}


def drop(n):
    return {"notes": [{"wave": "sine", "freq": 700, "to": 200, "dur": 0.12, "vol": 0.45, "release": 0.05}]}


def whoosh(n):
    return {"notes": [{"wave": "noise", "freq": 3000, "to": 9000, "dur": 0.25, "vol": 0.25, "attack": 0.08, "release": 0.15}]}


def pour(n):
    return {"notes": [{"wave": "noise", "freq": 2500, "to": 1800, "dur": 0.9, "vol": 0.22, "attack": 0.1, "release": 0.3},
                      {"wave": "sine", "freq": 500, "to": 420, "dur": 0.9, "vol": 0.08, "vibrato": 9, "release": 0.3}]}


def sizzle(n):
    return {"notes": [{"wave": "noise", "freq": 12000, "dur": 1.8, "vol": 0.18, "attack": 0.2, "release": 0.4}]}


def chop(n):
    return {"notes": [{"wave": "noise", "freq": 6000, "dur": 0.03, "vol": 0.4, "release": 0.05},
                      {"wave": "sine", "freq": 180, "to": 90, "at": 0, "dur": 0.05, "vol": 0.4, "release": 0.05}]}


def crunch(n):
    return {"notes": [{"wave": "noise", "freq": 5000, "at": t, "dur": 0.04, "vol": 0.35, "release": 0.04}
                      for t in (0, 0.09, 0.16, 0.26)]}


def grind(n):
    return {"notes": [{"wave": "saw", "freq": 90, "dur": 1.2, "vol": 0.18, "vibrato": 14, "attack": 0.1, "release": 0.2},
                      {"wave": "noise", "freq": 1500, "at": 0, "dur": 1.2, "vol": 0.1, "attack": 0.1, "release": 0.2}]}


def bell(n):
    return {"notes": [{"wave": "sine", "note": "A6", "dur": 0.05, "vol": 0.35, "release": 0.6},
                      {"wave": "sine", "note": "E7", "at": 0, "dur": 0.05, "vol": 0.12, "release": 0.4}]}


def kaching(n):
    return {"notes": [{"wave": "noise", "freq": 9000, "dur": 0.05, "vol": 0.25, "release": 0.05},
                      {"wave": "sine", "note": "E6", "dur": 0.05, "vol": 0.3, "release": 0.3},
                      {"wave": "sine", "note": "A6", "dur": 0.05, "vol": 0.3, "release": 0.5}]}


def tick(n):
    return {"notes": [{"wave": "square", "freq": 1800, "dur": 0.01, "vol": 0.2, "release": 0.02}]}


def beep_up(n):
    return {"wave": "triangle", "vol": 0.35, "melody": "G5 C6", "beat": 0.08, "release": 0.08}


def eat(n):
    return {"notes": [{"wave": "noise", "freq": 4000, "at": 0, "dur": 0.06, "vol": 0.35, "release": 0.05},
                      {"wave": "sine", "freq": 250, "to": 350, "at": 0.12, "dur": 0.08, "vol": 0.3, "release": 0.05},
                      {"wave": "noise", "freq": 4000, "at": 0.25, "dur": 0.06, "vol": 0.3, "release": 0.05}]}


def voice(n):
    # A voice-over placeholder: a short, sing-song chirp, different for each line.
    s = seed(n)
    notes = " ".join(SCALE[(s >> (3 * i)) % 5] + ("5" if (s >> i) & 1 else "6") for i in range(5))
    return {"wave": "triangle", "vol": 0.3, "melody": notes, "beat": 0.11, "vibrato": 6, "release": 0.05}


def music(n):
    s = seed(n)
    bars = []
    for b in range(8):
        bars += [SCALE[(s + b * 7 + k * 3) % 5] + ("5" if (s >> (b + k)) & 1 else "4") for k in range(4)]
    bass_roots = ["C3", "A2", "F2", "G2"]
    bass = [{"wave": "triangle", "note": bass_roots[(b // 2) % 4], "at": b * 0.8, "dur": 0.7, "vol": 0.22, "release": 0.08}
            for b in range(8)]
    return {"wave": "square", "vol": 0.09, "melody": " ".join(bars), "beat": 0.2, "release": 0.04, "notes": bass}


def scrape(n):
    return {"notes": [{"wave": "noise", "freq": 7000, "at": t, "dur": 0.08, "vol": 0.22, "attack": 0.02, "release": 0.04}
                      for t in (0, 0.14, 0.28)]}


def rattle(n):
    return {"notes": [{"wave": "noise", "freq": 10000, "at": t * 0.07, "dur": 0.03, "vol": 0.25, "release": 0.02} for t in range(6)]}


def rumble(n):
    return {"notes": [{"wave": "triangle", "freq": 70, "to": 90, "dur": 0.6, "vol": 0.3, "vibrato": 8, "attack": 0.05, "release": 0.15},
                      {"wave": "noise", "freq": 800, "at": 0, "dur": 0.6, "vol": 0.08, "release": 0.15}]}


def clink(n):
    return {"notes": [{"wave": "sine", "note": "E7", "dur": 0.02, "vol": 0.25, "release": 0.2},
                      {"wave": "sine", "note": "B6", "at": 0.0, "dur": 0.02, "vol": 0.15, "release": 0.15}]}


def crackle(n):
    return {"notes": [{"wave": "noise", "freq": 3000, "dur": 1.2, "vol": 0.12, "attack": 0.1, "release": 0.3}] +
            [{"wave": "noise", "freq": 9000, "at": t, "dur": 0.015, "vol": 0.3, "release": 0.02} for t in (0.1, 0.27, 0.5, 0.66, 0.9)]}


def thud(n):
    return {"notes": [{"wave": "sine", "freq": 160, "to": 60, "dur": 0.1, "vol": 0.5, "release": 0.08},
                      {"wave": "noise", "freq": 1200, "at": 0, "dur": 0.04, "vol": 0.2, "release": 0.04}]}


def soft(n):
    return {"notes": [{"wave": "sine", "freq": 520 + seed(n) % 400, "dur": 0.06, "vol": 0.3, "release": 0.08}]}


RULES = [
    (("hungry", "hungry_1", "hungry_2", "yummy_vo"), None),
    (("balloon", "balloons"), None),
    (("box", "thud", "tray_in", "tray"), None),
    (("crank", "rolling_pin", "roll", "rolling"), None),
    (("drag", "flip"), None),
    (("effect",), None),
    (("fire", "stove_fire", "flame"), None),
    (("grate", "peel", "scrape", "scratch"), None),
    (("plate", "glass", "clink"), None),
    (("shake", "shake_salt", "rattle", "salt"), None),
    (("music", "bgm", "theme", "bg", "background", "loop", "song", "tune"), music),
    (("vo", "voice", "say", "speech", "talk", "dialog", "vox"), voice),
    (("coin", "coins", "money", "cash"), coin),
    (("kaching", "register", "buy", "purchase", "pay"), kaching),
    (("star", "stars", "sparkle", "magic", "twinkle"), star),
    (("win", "complete", "completed", "yay", "celebrate", "celebration", "success", "victory", "level", "finish", "done",
      "clap", "cheer", "applause", "great", "good", "excellent", "reward"), win),
    (("wrong", "error", "fail", "no", "buzz", "bad", "incorrect"), wrong),
    (("pop", "bubble", "appear", "show"), pop),
    (("drop", "plop", "place", "put", "land", "fall"), drop),
    (("whoosh", "swipe", "swoosh", "slide", "move", "transition"), whoosh),
    (("pour", "sauce", "souce", "squeeze", "liquid", "water", "oil", "spread", "splash"), pour),
    (("fry", "fries", "sizzle", "grill", "frying", "cook", "cooking", "boil", "bake", "oven"), sizzle),
    (("chop", "cut", "knife", "slice", "slicing", "cutting"), chop),
    (("crunch", "bite", "chew", "crispy"), crunch),
    (("eat", "eating", "yum", "yummy", "munch"), eat),
    (("grind", "grinder", "mixer", "mix", "mixing", "machine", "blender", "whisk", "beat"), grind),
    (("bell", "ding", "ring", "order", "customer", "door"), bell),
    (("tick", "timer", "clock", "countdown"), tick),
    (("unlock", "open", "levelup", "up"), beep_up),
    (("click", "tap", "button", "btn", "touch", "press", "select", "ui"), blip),
]


EXTRA = {"hungry": voice, "balloon": pop, "balloons": pop, "box": thud, "thud": thud, "tray_in": whoosh, "tray": thud,
         "crank": grind, "rolling_pin": rumble, "roll": rumble, "rolling": rumble, "drag": whoosh, "flip": whoosh,
         "effect": star, "fire": crackle, "stove_fire": crackle, "flame": crackle, "grate": scrape, "peel": scrape,
         "scrape": scrape, "scratch": scrape, "plate": clink, "glass": clink, "clink": clink, "shake": rattle,
         "shake_salt": rattle, "rattle": rattle, "salt": rattle}


def template_for(n):
    ws = words(n)
    joined = "_".join(ws)
    for keys, fn in RULES:
        hit = next((k for k in keys if k in ws or ("_" in k and k in joined)), None)
        if hit:
            return fn if fn is not None else EXTRA.get(hit, EXTRA.get(keys[0], soft))
    low = n.lower()
    for keys, fn in RULES:
        if any(len(k) > 3 and k in low for k in keys):
            return fn
    return soft


def main():
    names = scene_clips() | extra_names("extra_clips.txt")
    table = {"_about": "Sounds of the desktop player, built by assets/tools/build_sounds.py; see app/desktop/sound_synth.h."}
    plain = []
    for n in sorted(names):
        fn = template_for(n)
        table[n] = fn(n)
        if fn is soft:
            plain.append(n)
    out = write_table("sounds.json", table)
    print("%d clips written to %s" % (len(names), out))
    if "--report" in sys.argv and plain:
        print("soft tones (no template matched): " + ", ".join(plain))


if __name__ == "__main__":
    main()
