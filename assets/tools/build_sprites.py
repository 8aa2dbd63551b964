#!/usr/bin/env python3
"""Builds assets/sprites.json, the desktop player's picture table.

Every picture name the scenes and prefabs use gets a drawing: the food, customers and interface
pieces are drawn from templates below (a bun is a golden dome with seeds, a coin a gold disc with
a star); the template is picked by the words in the name. Names that match no template get a
glossy labelled tile. Run it again whenever scenes add pictures:

    python3 assets/tools/build_sprites.py            # writes assets/sprites.json
    python3 assets/tools/build_sprites.py --report   # also lists the names that got a plain tile

Shapes are described in fractions of the picture box (x right, y down); see
app/desktop/picture_art.h for every key.
"""
import colorsys
import glob
import hashlib
import json
import os
import re
import sys

from scene_names import ROOT, add_name, add_names, collect, extra_names, field_names, words, write_table


# ------------------------------------------------------------------ collecting names

PICTURE_FIELD = re.compile(r"sprite|picture|icon|frame|look|image", re.I)


def field_pictures(value, is_picture, listed, out):
    """Texts of a field's value; lists and structs are searched too: a struct member counts when
    its own name or the field's says picture."""
    if isinstance(value, str):
        if is_picture:
            add_name(value, out)
    elif isinstance(value, list):
        for v in value:
            field_pictures(v, is_picture, listed, out)
    elif isinstance(value, dict):
        for k, v in value.items():
            field_pictures(v, is_picture or bool(PICTURE_FIELD.search(k)) or k in listed, listed, out)


def names_in(obj, out, listed=frozenset()):
    if not isinstance(obj, dict):
        return
    for comp, keys in (("sprite", ["picture"]), ("spriteMask", ["picture"]), ("image", ["picture"]),
                       ("button", ["pressedPicture", "disabledPicture"]), ("touchButton", ["normal", "pressed"])):
        c = obj.get(comp)
        if isinstance(c, dict):
            for k in keys:
                add_name(c.get(k), out)
    anim = obj.get("animation")
    if isinstance(anim, dict):
        for clip in anim.get("clips", []) or []:
            if isinstance(clip, dict):
                add_names(clip.get("frames", []), out)
    for ctl in obj.get("controllers", []) or []:
        if isinstance(ctl, dict) and isinstance(ctl.get("fields"), dict):
            for k, v in ctl["fields"].items():
                field_pictures(v, bool(PICTURE_FIELD.search(k)) or k in listed, listed, out)
    for child in obj.get("children", []) or []:
        names_in(child, out, listed)


def code_pictures():
    """Picture names the code chooses from its order table (restaurant/order_menu.cpp: its
    lower-case texts are the bubbles' and topping lists' pictures)."""
    path = os.path.join(ROOT, "restaurant", "order_menu.cpp")
    if not os.path.exists(path):
        return set()
    return set(re.findall(r'"([a-z][a-z0-9]*(?:_[a-z0-9]+)+)"', open(path, encoding="utf-8").read()))


def scene_pictures(listed=frozenset()):
    return collect(lambda o, out: names_in(o, out, listed))

# ------------------------------------------------------------------ drawing helpers


def part(shape, box=None, color="#ffffff", **kw):
    p = {"shape": shape, "color": color}
    if box is not None:
        p["box"] = [round(v, 4) for v in box]
    p.update(kw)
    return p


def shade(hexcol, k):
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    f = (lambda v: min(255, int(v * k))) if k <= 1 else (lambda v: min(255, int(v + (255 - v) * (k - 1))))
    return "#%02x%02x%02x" % (f(r), f(g), f(b)) + hexcol[7:]


def gloss(box=(0.12, 0.08, 0.76, 0.3)):
    return part("box", box, "#ffffff55", radius=1, outline="none")


def hue_of(name, s=0.55, v=0.95):
    h = int(hashlib.md5(name.encode()).hexdigest()[:4], 16) / 65535.0
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def nice_label(name):
    ws = [w for w in words(name) if w not in ("btn", "button", "img", "image", "icon", "ui", "spr", "sprite", "bg")]
    ws = [w for w in ws if not w.isdigit()] or ws
    return " ".join(ws).title()[:18] if ws else name


COLOURS = {
    "red": "#ef4b4b", "green": "#4cc25a", "yellow": "#ffd23f", "blue": "#3f8cf0", "orange": "#ff9a2e",
    "pink": "#ff7eb6", "purple": "#9a6cf0", "white": "#f7f7f7", "black": "#3a3a3a", "brown": "#9a6236",
    "grey": "#a0a0a8", "gray": "#a0a0a8", "gold": "#ffc933", "silver": "#c9d1d9",
}


def colour_word(name, fallback):
    for w in words(name):
        if w in COLOURS:
            return COLOURS[w]
    return fallback

# ------------------------------------------------------------------ food


def bun_top(n):
    return {"parts": [
        part("dome", [0, 0.08, 1, 0.88], "#f7b548", color2="#dc8a2c"),
        part("ellipse", [0.2, 0.34, 0.07, 0.05], "#fff4d6", outline="none", rotate=20,
             copies=[[0.14, -0.12], [0.29, 0.03], [0.44, -0.1], [0.55, 0.08], [0.22, 0.2], [0.4, 0.22]]),
        part("ellipse", [0.14, 0.2, 0.32, 0.14], "#ffe0a055", outline="none", rotate=-15)]}


def bun_bottom(n):
    return {"parts": [
        part("box", [0, 0.2, 1, 0.7], "#eea04a", color2="#c9762c", radius=0.7),
        part("box", [0.03, 0.2, 0.94, 0.24], "#fbe0a8", radius=1, outline="none")]}


def whole_bun(n):
    return {"parts": [part("ellipse", [0, 0.1, 1, 0.8], "#f2b04e", color2="#d9862c"),
                      part("line", None, "#c9762c", points=[[0.12, 0.5], [0.88, 0.5]], thickness=0.05, outline="none")]}


def patty(n):
    w = words(n)
    if "raw" in w or "meat" in w and "cooked" not in w:
        c1, c2 = "#ec8a8a", "#d46464"
    elif "burnt" in w or "burned" in w:
        c1, c2 = "#4a3020", "#2a1a10"
    else:
        c1, c2 = "#9a5a34", "#6e3c1f"
    return {"parts": [
        part("box", [0, 0.12, 1, 0.76], c1, color2=c2, radius=0.9),
        part("line", None, shade(c2, 0.75), points=[[0.18, 0.3], [0.3, 0.7]], thickness=0.07, outline="none",
             copies=[[0.2, 0], [0.4, 0], [0.6, 0]])]}


def meat_blob(n):
    return {"parts": [part("star", [0, 0, 1, 1], "#ee8f8f", color2="#d86a6a", tips=11, inner=0.86),
                      part("ellipse", [0.3, 0.3, 0.08, 0.06], "#fbd0d0", outline="none",
                           copies=[[0.25, 0.1], [0.1, 0.3], [0.35, 0.35], [-0.05, 0.2]])], "fit": 1.1}


def cheese(n):
    return {"parts": [
        part("polygon", None, "#ffd23f", color2="#ffbe1a",
             points=[[0, 0.15], [1, 0.15], [1, 0.6], [0.82, 0.6], [0.77, 0.92], [0.7, 0.6], [0.38, 0.6], [0.33, 0.8],
                     [0.28, 0.6], [0, 0.6]]),
        part("circle", [0.15, 0.27, 0.1, 0.16], "#f0a800", outline="none", copies=[[0.3, 0.05], [0.55, -0.02]])]}


def cheese_grated(n):
    ws = words(n)
    c = "#fff6dc" if any(k in ws for k in ("white", "mozzarella", "feta", "parmesan")) else "#ffd23f"
    return {"parts": [part("line", None, c, points=[[0.2, 0.3], [0.4, 0.45]], thickness=0.09,
                           copies=[[0.3, -0.05], [0.1, 0.25], [0.4, 0.3], [-0.05, 0.4], [0.25, 0.15]])], "fit": 1}


def lettuce(n):
    return {"parts": [part("ellipse", [0, 0.25, 0.3, 0.55], "#86d456", color2="#4fae32",
                           copies=[[0.175, -0.05], [0.35, 0.02], [0.525, -0.04], [0.7, 0.01]]),
                      part("line", None, "#c5f0a0", points=[[0.08, 0.55], [0.92, 0.5]], thickness=0.04, outline="none")]}


def tomato(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#e8433a"),
                      part("circle", [0.12, 0.12, 0.76, 0.76], "#ff6f5e", outline="none"),
                      part("ellipse", [0.3, 0.3, 0.1, 0.16], "#ffe0a8", outline="none", rotate=30,
                           copies=[[0.3, 0], [0.15, 0.25], [0.0, 0.25], [0.3, 0.25]])], "fit": 1}


def onion(n):
    return {"parts": [part("ring", [0, 0, 1, 1], "#f3e6f8", outline="#b58cc9", thickness=0.16),
                      part("ring", [0.22, 0.22, 0.56, 0.56], "#ead7f3", outline="#b58cc9", thickness=0.1)], "fit": 1}


def pickle(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#8cc63f", color2="#5f9a25"),
                      part("circle", [0.15, 0.15, 0.7, 0.7], "#c6e67e", outline="none"),
                      part("circle", [0.3, 0.3, 0.09, 0.09], "#f1f8d0", outline="none",
                           copies=[[0.3, 0], [0.15, 0.3], [0.0, 0.25], [0.3, 0.25]])], "fit": 1}


def bacon(n):
    return {"parts": [part("polygon", None, "#c8553d", points=[[0, 0.3], [0.2, 0.15], [0.4, 0.3], [0.6, 0.15], [0.8, 0.3], [1, 0.15],
                                                           [1, 0.75], [0.8, 0.9], [0.6, 0.75], [0.4, 0.9], [0.2, 0.75], [0, 0.9]]),
                      part("line", None, "#f5b7a4", points=[[0.05, 0.55], [0.2, 0.45], [0.4, 0.55], [0.6, 0.45], [0.8, 0.55], [0.95, 0.45]],
                           thickness=0.1, outline="none")]}


def burger(n):
    return {"parts": [
        part("box", [0.05, 0.72, 0.9, 0.22], "#eea04a", color2="#c9762c", radius=0.8),
        part("box", [0.02, 0.52, 0.96, 0.22], "#8a4e2c", color2="#5e341a", radius=0.9),
        part("polygon", None, "#ffd23f", points=[[0.05, 0.5], [0.95, 0.5], [0.95, 0.6], [0.75, 0.6], [0.7, 0.72], [0.65, 0.6], [0.05, 0.6]]),
        part("ellipse", [0.02, 0.42, 0.25, 0.16], "#7fcf50", copies=[[0.24, 0], [0.48, 0], [0.71, 0]]),
        part("dome", [0.03, 0.02, 0.94, 0.46], "#f7b548", color2="#dc8a2c"),
        part("ellipse", [0.3, 0.15, 0.06, 0.04], "#fff4d6", outline="none", copies=[[0.15, -0.05], [0.3, 0.04], [0.1, 0.1]])],
        "fit": 1.1}


def pizza(n):
    w = words(n)
    plain = any(k in w for k in ("base", "dough", "crust", "plain"))
    parts = [part("circle", [0, 0, 1, 1], "#eab56a", outline="#c98b3f"),
             part("circle", [0.07, 0.07, 0.86, 0.86], "#f7dfae", outline="none")]
    if not plain:
        parts += [part("star", [0.1, 0.1, 0.8, 0.8], "#e0452f", tips=14, inner=0.9, outline="none"),
                  part("star", [0.15, 0.15, 0.7, 0.7], "#ffd451", tips=12, inner=0.85, outline="none"),
                  part("circle", [0.28, 0.25, 0.14, 0.14], "#c0392b", outline="#8e2418",
                       copies=[[0.28, 0.02], [0.1, 0.3], [0.33, 0.3], [0.18, 0.16]])]
    return {"parts": parts, "fit": 1}


def dough(n):
    return {"parts": [part("star", [0, 0.05, 1, 0.9], "#f8e7c6", color2="#ecd2a0", tips=9, inner=0.93),
                      part("ellipse", [0.25, 0.25, 0.3, 0.15], "#ffffff66", outline="none")], "fit": 1.2}


def sauce(n):
    c = "#e0452f"
    w = words(n)
    if "mayo" in w or "white" in w or "cream" in w:
        c = "#fff7e0"
    elif "mustard" in w or "yellow" in w or "cheese" in w:
        c = "#ffc93a"
    elif "bbq" in w or "brown" in w or "chocolate" in w:
        c = "#7a3b1c"
    elif "green" in w or "pesto" in w:
        c = "#5cad3a"
    return {"parts": [part("star", [0, 0, 1, 1], c, color2=shade(c, 0.85), tips=16, inner=0.93),
                      part("ellipse", [0.22, 0.2, 0.28, 0.14], "#ffffff55", outline="none", rotate=-20)], "fit": 1}


def pepperoni(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#c9402f", color2="#a52e20"),
                      part("circle", [0.25, 0.25, 0.14, 0.14], "#8e2418", outline="none",
                           copies=[[0.32, 0.05], [0.15, 0.33], [0.38, 0.35]])], "fit": 1}


def olive(n):
    c = "#3b7a2a" if "green" in words(n) else "#2e2e38"
    return {"parts": [part("ring", [0, 0, 1, 1], c, thickness=0.34)], "fit": 1}


def mushroom(n):
    return {"parts": [part("box", [0.35, 0.45, 0.3, 0.5], "#f5e9d6", radius=0.5),
                      part("dome", [0, 0.05, 1, 0.5], "#c89a70", color2="#a8774c"),
                      part("circle", [0.25, 0.2, 0.1, 0.1], "#e8cdb0", outline="none", copies=[[0.3, 0.05], [0.18, -0.08]])], "fit": 1}


def pepper_ring(n):
    c = colour_word(n, "#43a84a")
    return {"parts": [part("ring", [0, 0, 1, 1], c, thickness=0.14)], "fit": 1}


def pineapple(n):
    return {"parts": [part("polygon", None, "#ffd84a", color2="#f5b820", points=[[0.1, 0.15], [0.9, 0.15], [0.5, 0.95]]),
                      part("line", None, "#f7a81b", points=[[0.12, 0.18], [0.88, 0.18]], thickness=0.08)], "fit": 1}


def corn(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#ffd84a", color2="#f5b820")], "fit": 1}


def fries_box(n):
    return {"parts": [
        part("box", [0.14, 0.04, 0.11, 0.6], "#ffd54f", color2="#f2b632", radius=0.3, rotate=-8,
             copies=[[0.12, -0.03], [0.24, 0.01], [0.36, -0.02], [0.48, 0.02], [0.6, 0.0], [0.06, 0.06], [0.3, 0.07], [0.54, 0.05]]),
        part("polygon", None, colour_word(n, "#ef3b36"), color2=shade(colour_word(n, "#ef3b36"), 0.85),
             points=[[0.05, 0.35], [0.95, 0.35], [0.84, 1], [0.16, 1]]),
        part("star", [0.38, 0.52, 0.24, 0.24], "#ffe066", tips=5, inner=0.5, outline="none")], "fit": 0.8}


def fry(n):
    return {"parts": [part("box", [0.3, 0, 0.4, 1], "#ffd54f", color2="#f0ae2a", radius=0.35)]}


def potato(n):
    w = words(n)
    if any(k in w for k in ("cut", "slice", "piece", "pieces", "sliced", "peeled")):
        return {"parts": [part("box", [0.05, 0.1, 0.9, 0.8], "#fbe6a2", color2="#f3cf70", radius=0.35)]}
    return {"parts": [part("ellipse", [0, 0.1, 1, 0.8], "#c89b5c", color2="#a8793c"),
                      part("ellipse", [0.25, 0.3, 0.07, 0.05], "#8a6232", outline="none", copies=[[0.35, 0.1], [0.15, 0.3], [0.5, 0.35]])],
            "fit": 1.4}


def bottle(n):
    """A squeeze bottle that says what is in it by pictures: its colour, a drop of it on the white
    band and, where an emoji shows where it comes from, that on the band (no word: a pre-reader
    picks the red one with the tomato)."""
    w = words(n)
    c, source = "#e53935", "\U0001F345"  # ketchup: a tomato
    if "mustard" in w:
        c, source = "#ffca28", None
    elif "mayo" in w or "mayonnaise" in w:
        c, source = "#fff3d6", "\U0001F95A"  # an egg
    elif "bbq" in w:
        c, source = "#7a3b1c", None
    elif "oil" in w:
        c, source = "#f6d36b", "\U0001FAD2"  # olives
    elif "sauce" in w and "ketchup" not in w:
        c, source = "#e0452f", None
    drop = [[0.5, 0.45], [0.6, 0.59], [0.63, 0.67], [0.59, 0.76], [0.5, 0.79], [0.41, 0.76], [0.37, 0.67], [0.4, 0.59]]
    entry = {"parts": [part("box", [0.38, 0, 0.24, 0.14], "#ffffff", radius=0.4),
                       part("box", [0.3, 0.1, 0.4, 0.2], c, radius=0.3),
                       part("box", [0.12, 0.26, 0.76, 0.72], c, color2=shade(c, 0.82), radius=0.35),
                       part("box", [0.12, 0.52, 0.76, 0.22], "#fffaf0", outline="none"),
                       part("polygon", None, c, points=drop, outline=shade(c, 0.7), outlineWidth=0.015),
                       part("box", [0.2, 0.32, 0.14, 0.16], "#ffffff66", radius=1, outline="none")]}
    if source:
        # The drop stays the look without the emoji font.
        entry.update({"emoji": {"char": source, "box": [0.26, 0.45, 0.48, 0.36]}, "withParts": True})
    return entry


def shaker(n):
    c = "#f7f7f7" if "salt" in words(n) else "#4a4a4a"
    return {"parts": [part("dome", [0.2, 0, 0.6, 0.3], "#c9d1d9"),
                      part("box", [0.18, 0.25, 0.64, 0.72], c, color2=shade(c, 0.85), radius=0.3),
                      part("circle", [0.4, 0.05, 0.06, 0.06], "#555555", outline="none", copies=[[0.12, 0.02], [0.06, 0.08]])]}


def cup(n):
    c = colour_word(n, "#ff5a7a")
    return {"parts": [part("line", None, "#ffffff", points=[[0.55, 0.2], [0.7, 0]], thickness=0.06),
                      part("box", [0.12, 0.14, 0.76, 0.1], "#ffffff", radius=1),
                      part("polygon", None, c, color2=shade(c, 0.82), points=[[0.15, 0.22], [0.85, 0.22], [0.75, 1], [0.25, 1]]),
                      part("star", [0.38, 0.45, 0.24, 0.24], "#ffffff", tips=5, inner=0.5, outline="none")], "fit": 0.75}


def sausage(n):
    return {"parts": [part("box", [0, 0.3, 1, 0.4], "#c8553d", color2="#9e3a26", radius=1),
                      part("line", None, "#f3a37a", points=[[0.15, 0.42], [0.85, 0.42]], thickness=0.05, outline="none")]}


def hotdog(n):
    return {"parts": [part("box", [0.02, 0.35, 0.96, 0.55], "#f2b04e", color2="#d9862c", radius=1),
                      part("box", [0, 0.3, 1, 0.3], "#c8553d", color2="#9e3a26", radius=1),
                      part("line", None, "#ffd23f", points=[[0.1, 0.42], [0.25, 0.36], [0.4, 0.46], [0.55, 0.36], [0.7, 0.46], [0.9, 0.38]],
                           thickness=0.05, outline="none")]}


def bread(n):
    return {"parts": [part("box", [0, 0, 1, 1], "#d9913f", radius=0.35),
                      part("box", [0.08, 0.1, 0.84, 0.82], "#fbe6b5", color2="#f3d38e", radius=0.3, outline="none")], "fit": 1}


def sandwich(n):
    return {"parts": [part("polygon", None, "#d9913f", points=[[0.05, 0.95], [0.95, 0.95], [0.05, 0.1]]),
                      part("line", None, "#7fcf50", points=[[0.05, 0.7], [0.7, 0.7]], thickness=0.07, outline="none"),
                      part("polygon", None, "#fbe6b5", points=[[0.1, 0.9], [0.85, 0.9], [0.1, 0.22]], outline="none")], "fit": 1}


def chicken(n):
    return {"parts": [part("line", None, "#f5ecd8", points=[[0.55, 0.55], [0.85, 0.85]], thickness=0.12),
                      part("circle", [0.78, 0.72, 0.14, 0.14], "#f5ecd8", copies=[[0.08, 0.12]]),
                      part("ellipse", [0.02, 0.05, 0.68, 0.62], "#d98b3a", color2="#b0631f", rotate=35),
                      part("ellipse", [0.15, 0.15, 0.2, 0.12], "#f2b46a", outline="none", rotate=35)], "fit": 1}


def egg(n):
    w = words(n)
    if "cracked" in w or "fried" in w or "yolk" in w:
        return {"parts": [part("star", [0, 0, 1, 1], "#ffffff", tips=8, inner=0.85),
                          part("circle", [0.32, 0.3, 0.36, 0.36], "#ffb81c", color2="#f59b00")], "fit": 1.1}
    return {"parts": [part("ellipse", [0.12, 0, 0.76, 1], "#fff8ec", color2="#f1e2c8"),
                      part("ellipse", [0.25, 0.15, 0.2, 0.15], "#ffffff", outline="none")], "fit": 0.8}


def ice(n):
    return {"parts": [part("box", [0.1, 0.1, 0.8, 0.8], "#d6f3ff99", outline="#8fd3f0", radius=0.3)], "fit": 1}


def flour_bag(n):
    if words(n) == ["bag"] or "paper" in words(n) or "takeaway" in words(n):
        return {"parts": [part("polygon", None, "#d9a86a", color2="#c48f4e", points=[[0.12, 0.12], [0.88, 0.12], [0.95, 1], [0.05, 1]]),
                          part("ring", [0.36, 0, 0.28, 0.3], "#a8763a", thickness=0.04, outline="none"),
                          part("star", [0.36, 0.45, 0.28, 0.3], "#ffd23f", tips=5, inner=0.5, outline="#c98a00")], "fit": 0.8}
    return {"parts": [part("polygon", None, "#f3ead8", points=[[0.2, 0.1], [0.8, 0.1], [0.9, 1], [0.1, 1]]),
                      part("box", [0.25, 0.45, 0.5, 0.25], "#7fb0e0", radius=0.3, outline="none")],
            "label": nice_label(n), "labelColor": "#3a5a80", "labelSize": 0.12, "labelY": 0.58, "fit": 0.8}


def drink_bottle(n):
    c = colour_word(n, "#4fc3f7")
    return {"parts": [part("box", [0.38, 0, 0.24, 0.12], "#ff5252", radius=0.3),
                      part("box", [0.2, 0.1, 0.6, 0.88], c + "cc", color2=shade(c, 0.8) + "cc", radius=0.4),
                      part("box", [0.2, 0.45, 0.6, 0.2], "#ffffff", outline="none")], "fit": 0.5}

# ------------------------------------------------------------------ kitchen things


def plate(n):
    return {"parts": [part("ellipse", [0, 0, 1, 1], "#ffffff", outline="#c5d3de"),
                      part("ellipse", [0.12, 0.14, 0.76, 0.72], "#eef4f8", outline="none")]}


def tray(n):
    c = colour_word(n, "#ff8a65")
    return {"parts": [part("box", [0, 0.1, 1, 0.8], c, color2=shade(c, 0.85), radius=0.3),
                      part("box", [0.06, 0.22, 0.88, 0.56], shade(c, 1.25), radius=0.25, outline="none")]}


def board(n):
    return {"parts": [part("box", [0, 0.05, 1, 0.9], "#d9a066", color2="#c0834a", radius=0.25),
                      part("circle", [0.88, 0.42, 0.07, 0.16], "#8a5a2e", outline="none")]}


def pan(n):
    return {"parts": [part("line", None, "#3a3a3a", points=[[0.7, 0.5], [0.98, 0.5]], thickness=0.12),
                      part("circle", [0, 0.05, 0.72, 0.9], "#4a4a55", color2="#2e2e36"),
                      part("circle", [0.06, 0.12, 0.6, 0.76], "#5d5d6a", outline="none")]}


def pot(n):
    return {"parts": [part("box", [0, 0.3, 0.12, 0.1], "#3a3a3a", radius=0.5, copies=[[0.88, 0]]),
                      part("box", [0.08, 0.2, 0.84, 0.78], "#b0bec5", color2="#78909c", radius=0.2),
                      part("box", [0.05, 0.15, 0.9, 0.1], "#cfd8dc", radius=1)], "fit": 1.2}


def fryer(n):
    return {"parts": [part("box", [0, 0.15, 1, 0.85], "#b0bec5", color2="#78909c", radius=0.15),
                      part("box", [0.08, 0.22, 0.84, 0.3], "#f5b335", color2="#d98a14", radius=0.2),
                      part("circle", [0.15, 0.65, 0.14, 0.14], "#ef5350", copies=[[0.25, 0], [0.5, 0]])]}


def basket(n):
    return {"parts": [part("line", None, "#555555", points=[[0.75, 0.3], [1, 0.1]], thickness=0.06),
                      part("box", [0, 0.25, 0.8, 0.7], "#cfd8dc", radius=0.2),
                      part("line", None, "#90a4ae", points=[[0.1, 0.4], [0.1, 0.85]], thickness=0.03, outline="none",
                           copies=[[0.15, 0], [0.3, 0], [0.45, 0], [0.6, 0]])]}


def oven(n):
    return {"parts": [part("box", [0, 0, 1, 1], "#90a4ae", color2="#607d8b", radius=0.12),
                      part("box", [0.1, 0.25, 0.8, 0.6], "#37474f", radius=0.15),
                      part("box", [0.16, 0.32, 0.68, 0.46], "#ff8f3a88", color2="#ff5a1f88", radius=0.12, outline="none"),
                      part("circle", [0.15, 0.06, 0.12, 0.12], "#eceff1", copies=[[0.2, 0], [0.4, 0], [0.6, 0]])]}


def bowl(n):
    c = colour_word(n, "#7fb8ff")
    return {"parts": [part("dome", [0, 0.25, 1, 0.75], c, color2=shade(c, 0.8), rotate=180),
                      part("ellipse", [0, 0.18, 1, 0.16], shade(c, 1.3)),
                      part("ellipse", [0.06, 0.2, 0.88, 0.12], "#f4e3c0", outline="none")]}


def knife(n):
    return {"parts": [part("polygon", None, "#dfe6ea", points=[[0, 0.3], [0.62, 0.3], [0.62, 0.62], [0.1, 0.62]], outline="#90a4ae"),
                      part("box", [0.6, 0.32, 0.4, 0.28], "#8d5a2b", radius=0.5)]}


def spatula(n):
    return {"parts": [part("line", None, "#8d5a2b", points=[[0.5, 0.45], [0.5, 1]], thickness=0.12),
                      part("box", [0.2, 0, 0.6, 0.48], "#cfd8dc", radius=0.25)], "fit": 0.5}


def spoon(n):
    return {"parts": [part("line", None, "#b0bec5", points=[[0.5, 0.4], [0.5, 1]], thickness=0.1),
                      part("ellipse", [0.2, 0, 0.6, 0.45], "#cfd8dc", color2="#b0bec5")], "fit": 0.45}


def whisk(n):
    return {"parts": [part("line", None, "#8d5a2b", points=[[0.5, 0.6], [0.5, 1]], thickness=0.14),
                      part("ring", [0.25, 0, 0.5, 0.65], "#cfd8dc", thickness=0.05, copies=[[0.08, 0], [-0.08, 0]])], "fit": 0.5}


def roller(n):
    return {"parts": [part("box", [0, 0.4, 1, 0.2], "#8d5a2b", radius=1),
                      part("box", [0.15, 0.28, 0.7, 0.44], "#e3b27a", color2="#c98f50", radius=0.6)]}


def grater(n):
    return {"parts": [part("polygon", None, "#cfd8dc", points=[[0.25, 0.1], [0.75, 0.1], [0.9, 1], [0.1, 1]], outline="#78909c"),
                      part("box", [0.35, 0, 0.3, 0.14], "#333333", radius=0.5),
                      part("box", [0.3, 0.3, 0.08, 0.05], "#607d8b", outline="none", radius=1,
                           copies=[[0.15, 0], [0.3, 0], [0.05, 0.2], [0.2, 0.2], [0.35, 0.2], [0.1, 0.4], [0.25, 0.4]])], "fit": 0.7}


def grinder(n):
    return {"parts": [part("polygon", None, "#ef5350", points=[[0.2, 0], [0.8, 0], [0.65, 0.35], [0.35, 0.35]]),
                      part("box", [0.1, 0.32, 0.8, 0.4], "#b0bec5", color2="#78909c", radius=0.3),
                      part("line", None, "#555555", points=[[0.9, 0.5], [1, 0.2]], thickness=0.06),
                      part("box", [0.3, 0.7, 0.4, 0.3], "#90a4ae", radius=0.2)], "fit": 1}


def counter(n):
    return {"parts": [part("box", [0, 0, 1, 1], "#c47a45", color2="#9c5a2e", outline="none"),
                      part("box", [0, 0, 1, 0.16], "#e7a56a", outline="none"),
                      part("box", [0, 0.16, 1, 0.03], "#7c4520", outline="none")]}


def packing_box(n):
    c = colour_word(n, "#e9b872")
    return {"parts": [part("box", [0.05, 0.3, 0.9, 0.68], c, color2=shade(c, 0.85), radius=0.08),
                      part("polygon", None, shade(c, 1.15), points=[[0.05, 0.3], [0.95, 0.3], [0.85, 0.1], [0.15, 0.1]]),
                      part("box", [0.42, 0.3, 0.16, 0.68], "#ffffff88", outline="none")], "fit": 1.1}


def lid(n):
    return {"parts": [part("box", [0, 0.2, 1, 0.6], "#f2c38b", color2="#d9a36a", radius=0.2)]}

# ------------------------------------------------------------------ people and things


SKINS = ["#ffd9b8", "#f1c094", "#c98c5a", "#8d5a3b", "#ffe3cc"]
HAIRS = ["#5a3a22", "#2a1e16", "#f2c14e", "#b5542a", "#3a2a5a"]
SHIRTS = ["#ff6b6b", "#4fc3f7", "#81c784", "#ffb74d", "#ba68c8", "#f06292"]


def customer(n):
    h = int(hashlib.md5(n.encode()).hexdigest()[:6], 16)
    skin, hair, shirt = SKINS[h % 5], HAIRS[(h // 5) % 5], SHIRTS[(h // 25) % 6]
    w = words(n)
    mood = "happy" if any(k in w for k in ("happy", "smile", "glad", "win")) else (
        "sad" if any(k in w for k in ("sad", "angry", "upset", "cry")) else "")
    mouth = [[0.4, 0.43], [0.5, 0.47], [0.6, 0.43]]
    if mood == "sad":
        mouth = [[0.4, 0.47], [0.5, 0.43], [0.6, 0.47]]
    parts = [part("box", [0.12, 0.6, 0.76, 0.42], shirt, color2=shade(shirt, 0.85), radius=0.6),
             part("box", [0.42, 0.5, 0.16, 0.14], skin, outline="none"),
             part("circle", [0.18, 0.1, 0.64, 0.46], skin),
             part("dome", [0.17, 0.04, 0.66, 0.22], hair),
             part("ellipse", [0.37, 0.27, 0.06, 0.08], "#2b2b2b", outline="none", copies=[[0.2, 0]]),
             part("ellipse", [0.3, 0.36, 0.08, 0.05], "#ff9aa2aa", outline="none", copies=[[0.32, 0]]),
             part("line", None, "#8a3b2b", points=mouth, thickness=0.025, outline="none")]
    if "girl" in w or h % 2:
        parts.insert(0, part("circle", [0.1, 0.15, 0.2, 0.2], hair, copies=[[0.6, 0]]))
    return {"parts": parts, "fit": 0.75}


def face(box, skin="#ffd9b8"):
    """A round smiling face in `box` (x, y, w, h): ears, head, eyes, cheeks and mouth."""
    x, y, w, h = box
    at = lambda fx, fy, fw, fh: [x + fx * w, y + fy * h, fw * w, fh * h]
    return [part("ellipse", at(0.0, 0.4, 0.16, 0.22), skin, copies=[[0.84 * w, 0]]),
            part("circle", at(0.06, 0.0, 0.88, 1.0), skin),
            part("ellipse", at(0.3, 0.36, 0.1, 0.16), "#2b2b2b", outline="none", copies=[[0.3 * w, 0]]),
            part("ellipse", at(0.33, 0.38, 0.04, 0.05), "#ffffff", outline="none", copies=[[0.3 * w, 0]]),
            part("ellipse", at(0.17, 0.58, 0.14, 0.08), "#ff9aa2aa", outline="none", copies=[[0.52 * w, 0]]),
            part("line", None, "#8a3b2b", points=[[x + 0.36 * w, y + 0.68 * h], [x + 0.5 * w, y + 0.76 * h],
                                                   [x + 0.64 * w, y + 0.68 * h]], thickness=0.04 * min(w, h), outline="none")]


def chef_head(n):
    """The chef's head alone: the dress-up slots (cap, coat, tie, trousers) are drawn around it."""
    return {"parts": face([0.05, 0.05, 0.9, 0.9]), "fit": 1}


def chef(n):
    """The chef under the dress-up slots: head and neck at the top of the box, the hands at the
    coat's sides; the cap, coat, tie and trousers of the chosen outfit are drawn on top."""
    skin = "#ffd9b8"
    return {"parts": [part("box", [0.45, 0.33, 0.1, 0.08], skin, outline="none"),
                      part("circle", [0.1, 0.52, 0.14, 0.09], skin, copies=[[0.66, 0]])] + face([0.3, 0.1, 0.4, 0.25], skin),
            "fit": 0.62}


def chef_part(n):
    """Dress-up parts (cap, coat, tie, trousers) in a colour per number."""
    w = words(n)
    num = next((int(x) for x in w if x.isdigit()), 1)
    palette = ["#ffffff", "#ff7eb6", "#4fc3f7", "#ffd23f", "#81c784", "#ba68c8", "#ff8a65", "#90a4ae"]
    c = palette[(num - 1) % len(palette)]
    if any(k in w for k in ("cap", "hat")):
        return {"parts": [part("box", [0.2, 0.62, 0.6, 0.32], c, outline=shade(c, 0.7), radius=0.2),
                          part("circle", [0.05, 0.15, 0.45, 0.5], c, outline=shade(c, 0.7), copies=[[0.25, -0.12], [0.45, 0]])], "fit": 1}
    if "tie" in w:
        return {"parts": [part("polygon", None, c if num > 1 else "#ef5350", points=[[0.1, 0.2], [0.5, 0.45], [0.1, 0.7]],
                               copies=[[0.0, 0.0]]),
                          part("polygon", None, c if num > 1 else "#ef5350", points=[[0.9, 0.2], [0.5, 0.45], [0.9, 0.7]]),
                          part("circle", [0.4, 0.33, 0.2, 0.24], shade(c if num > 1 else "#ef5350", 0.8))], "fit": 1.6}
    if any(k in w for k in ("tights", "pants", "trousers", "legs")):
        return {"parts": [part("box", [0.15, 0, 0.7, 0.3], c, outline=shade(c, 0.7), radius=0.2),
                          part("box", [0.15, 0.2, 0.3, 0.8], c, outline=shade(c, 0.7), radius=0.3, copies=[[0.4, 0]])], "fit": 0.7}
    return {"parts": [part("box", [0.05, 0.05, 0.9, 0.9], c, color2=shade(c, 0.88), outline=shade(c, 0.7), radius=0.35),
                      part("circle", [0.46, 0.25, 0.08, 0.08], shade(c, 0.6), outline="none", copies=[[0, 0.2], [0, 0.4]])], "fit": 0.9}


def coin_bar(n):
    return {"parts": [part("box", [0, 0.05, 1, 0.9], "#6a4bc4", color2="#4e33a0", radius=1, outline="#3a2480"),
                      part("circle", [0.03, 0.0, 0.3, 1], "#ffd23f", color2="#f2a500", outline="#c27c00"),
                      part("star", [0.11, 0.28, 0.14, 0.44], "#fff4b0", tips=5, inner=0.48, outline="none")]}


def hand(n):
    return {"parts": [part("box", [0.38, 0, 0.2, 0.55], "#ffe0c2", radius=1),
                      part("box", [0.2, 0.4, 0.6, 0.55], "#ffe0c2", color2="#f5c9a0", radius=0.5),
                      part("box", [0.22, 0.84, 0.56, 0.16], "#4fc3f7", radius=0.4)], "fit": 0.6}


def chef_hat(n):
    return {"parts": [part("box", [0.2, 0.6, 0.6, 0.35], "#ffffff", outline="#c5d3de", radius=0.2),
                      part("circle", [0.05, 0.15, 0.45, 0.5], "#ffffff", outline="#c5d3de", copies=[[0.25, -0.12], [0.45, 0]])], "fit": 1}


def truck(n):
    c = colour_word(n, "#ff7043")
    return {"parts": [part("box", [0, 0.15, 0.7, 0.65], c, color2=shade(c, 0.85), radius=0.15),
                      part("box", [0.68, 0.35, 0.3, 0.45], shade(c, 0.9), radius=0.25),
                      part("box", [0.74, 0.42, 0.18, 0.16], "#bfe9ff", radius=0.2),
                      part("box", [0.08, 0.25, 0.5, 0.22], "#fff3c4", radius=0.3, outline="none"),
                      part("circle", [0.1, 0.7, 0.2, 0.3], "#333333", copies=[[0.58, 0]])], "fit": 1.8}


def coin(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#ffd23f", color2="#f2a500", outline="#c27c00"),
                      part("ring", [0.14, 0.14, 0.72, 0.72], "#ffe98a", thickness=0.05, outline="none"),
                      part("star", [0.3, 0.28, 0.4, 0.4], "#fff4b0", tips=5, inner=0.48, outline="#e0a000", outlineWidth=0.02)],
            "fit": 1}


def coins(n):
    c = coin(n)
    # three coins in a little heap: the middle one in front
    back = part("circle", [0.08, 0.3, 0.5, 0.5], "#f5c020", color2="#e09a00", outline="#c27c00", copies=[[0.34, 0.02]])
    for p_ in c["parts"]:
        p_["box"] = [0.2 + p_["box"][0] * 0.6, 0.12 + p_["box"][1] * 0.6, p_["box"][2] * 0.6, p_["box"][3] * 0.6]
    c["parts"].insert(0, back)
    return c


def star(n):
    w = words(n)
    if any(k in w for k in ("empty", "off", "grey", "gray", "blank", "dark", "bg", "back")):
        return {"parts": [part("star", [0, 0, 1, 1], "#d0c8dc", color2="#a89fb8", tips=5, inner=0.5, outline="#8a80a0")], "fit": 1}
    return {"parts": [part("star", [0, 0, 1, 1], "#ffd23f", color2="#ffaa00", tips=5, inner=0.5, outline="#d08400"),
                      part("ellipse", [0.32, 0.3, 0.14, 0.1], "#ffffffaa", outline="none", rotate=-30)], "fit": 1}


def tick(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#4cd964", color2="#2fae4a", outline="#238a3a"),
                      part("line", None, "#ffffff", points=[[0.27, 0.52], [0.44, 0.7], [0.75, 0.34]], thickness=0.12, outline="none")],
            "fit": 1}


def cross(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#ff5a5a", color2="#e53935", outline="#b71c1c"),
                      part("line", None, "#ffffff", points=[[0.3, 0.3], [0.7, 0.7]], thickness=0.12, outline="none"),
                      part("line", None, "#ffffff", points=[[0.7, 0.3], [0.3, 0.7]], thickness=0.12, outline="none")], "fit": 1}


def heart(n):
    c = colour_word(n, "#ff4f7b")
    return {"parts": [part("circle", [0.05, 0.08, 0.5, 0.5], c, outline="none", copies=[[0.4, 0]]),
                      part("polygon", None, c, points=[[0.08, 0.45], [0.92, 0.45], [0.5, 0.95]], outline="none"),
                      part("ellipse", [0.18, 0.2, 0.16, 0.1], "#ffffffaa", outline="none", rotate=-30)], "fit": 1}


def lock(n):
    return {"parts": [part("ring", [0.22, 0, 0.56, 0.7], "#b0bec5", thickness=0.12),
                      part("box", [0.1, 0.4, 0.8, 0.58], "#ffc933", color2="#f0a000", radius=0.25),
                      part("circle", [0.44, 0.55, 0.12, 0.12], "#6d4c00", outline="none"),
                      part("box", [0.47, 0.62, 0.06, 0.2], "#6d4c00", outline="none")], "fit": 0.85}


def arrow(n):
    w = words(n)
    rot = 180 if any(k in w for k in ("left", "back", "prev", "previous")) else (
        -90 if "up" in w else (90 if "down" in w else 0))
    return {"parts": [part("polygon", None, "#ffd23f", points=[[0.05, 0.35], [0.55, 0.35], [0.55, 0.1], [0.95, 0.5], [0.55, 0.9],
                                                            [0.55, 0.65], [0.05, 0.65]], rotate=rot)], "fit": 1}


def bubble(n):
    return {"parts": [part("polygon", None, "#ffffff", points=[[0.2, 0.7], [0.38, 0.7], [0.12, 0.98]], outline="#b0bec5"),
                      part("box", [0, 0, 1, 0.78], "#ffffff", outline="#b0bec5", radius=0.4),
                      part("polygon", None, "#ffffff", points=[[0.21, 0.68], [0.37, 0.68], [0.15, 0.93]], outline="none")]}


def cloud(n):
    return {"parts": [part("circle", [0, 0.3, 0.4, 0.6], "#ffffff", outline="none", copies=[[0.25, -0.25], [0.55, -0.1], [0.6, 0]]),
                      part("box", [0.15, 0.55, 0.75, 0.35], "#ffffff", outline="none", radius=1)]}


def sparkle(n):
    c = colour_word(n, "#fff3a0")
    return {"parts": [part("star", [0, 0, 1, 1], c, tips=4, inner=0.3, outline="none")], "fit": 1}


def timer(n):
    return {"parts": [part("circle", [0, 0.08, 1, 0.92], "#ffffff", outline="#5c6bc0", outlineWidth=0.06),
                      part("box", [0.4, 0, 0.2, 0.1], "#5c6bc0", radius=0.4),
                      part("line", None, "#ef5350", points=[[0.5, 0.55], [0.5, 0.28]], thickness=0.06, outline="none"),
                      part("line", None, "#37474f", points=[[0.5, 0.55], [0.7, 0.6]], thickness=0.06, outline="none")], "fit": 1}


def gift(n):
    return {"parts": [part("box", [0.08, 0.35, 0.84, 0.62], "#ff5a7a", color2="#e03c60", radius=0.12),
                      part("box", [0.02, 0.25, 0.96, 0.18], "#ff7e96", radius=0.2),
                      part("box", [0.43, 0.25, 0.14, 0.72], "#ffd23f", outline="none"),
                      part("ellipse", [0.2, 0.02, 0.3, 0.26], "#ffd23f", copies=[[0.3, 0]])], "fit": 1}


def trophy(n):
    return {"parts": [part("ring", [0, 0.1, 0.4, 0.35], "#ffc933", thickness=0.06, copies=[[0.6, 0]]),
                      part("dome", [0.15, 0.05, 0.7, 0.55], "#ffd23f", color2="#f0a000", rotate=180),
                      part("box", [0.42, 0.55, 0.16, 0.25], "#f0a000"),
                      part("box", [0.22, 0.78, 0.56, 0.18], "#8d5a2b", radius=0.3)], "fit": 1}


def dress(n):
    c = hue_of(n, 0.5, 0.95)
    return {"parts": [part("polygon", None, c, color2=shade(c, 0.85),
                           points=[[0.3, 0], [0.7, 0], [0.8, 0.3], [0.95, 1], [0.05, 1], [0.2, 0.3]])], "fit": 0.8}


def flag(n):
    return {"parts": [part("line", None, "#8d5a2b", points=[[0.1, 0], [0.1, 1]], thickness=0.06),
                      part("polygon", None, "#ef5350", points=[[0.12, 0.05], [0.9, 0.2], [0.12, 0.45]])], "fit": 1}


def steam(n):
    return {"parts": [part("line", None, "#ffffffaa", points=[[0.3, 1], [0.2, 0.7], [0.35, 0.4], [0.25, 0]], thickness=0.08,
                           outline="none", copies=[[0.35, 0.05]])], "fit": 0.7}


def fire(n):
    return {"parts": [part("polygon", None, "#ff7043", points=[[0.5, 0], [0.85, 0.55], [0.75, 1], [0.25, 1], [0.15, 0.55]]),
                      part("polygon", None, "#ffd23f", points=[[0.5, 0.4], [0.7, 0.75], [0.6, 1], [0.4, 1], [0.3, 0.75]], outline="none")],
            "fit": 0.8}


def background(n):
    w = words(n)
    if any(k in w for k in ("kitchen", "cook", "cooking", "counter", "table", "restaurant", "shop", "stall")):
        return {"parts": [part("box", [0, 0, 1, 1], "#ffe7b8", color2="#ffd28c", outline="none"),
                          part("box", [0.02, 0.06, 0.07, 0.11], "#fff3d6", outline="none", radius=0.2,
                               copies=[[0.1 * i, 0.14 * j] for i in range(10) for j in range(4) if i or j]),
                          part("box", [0, 0.62, 1, 0.38], "#f08a5d", color2="#d96a3d", outline="none"),
                          part("box", [0, 0.62, 1, 0.05], "#ffb48a", outline="none")]}
    if any(k in w for k in ("loading", "splash", "logo")):
        return {"parts": [part("box", [0, 0, 1, 1], "#ff8fb1", color2="#ffb86b", outline="none"),
                          part("circle", [0.05, 0.1, 0.08, 0.08], "#ffffff44", outline="none",
                               copies=[[0.8, 0.1], [0.3, 0.7], [0.65, 0.6], [0.15, 0.5], [0.5, 0.15], [0.85, 0.72]])]}
    c1 = hue_of(n, 0.35, 1.0)
    return {"parts": [part("box", [0, 0, 1, 1], "#7fd3ff", color2="#c9f0ff", outline="none"),
                      part("circle", [0.06, 0.08, 0.1, 0.1], "#ffffff55", outline="none",
                           copies=[[0.75, 0.05], [0.35, 0.65], [0.62, 0.55], [0.18, 0.45], [0.48, 0.12], [0.82, 0.7]]),
                      part("box", [0, 0.78, 1, 0.22], c1, color2=shade(c1, 0.85), outline="none")]}


def panel(n):
    w = words(n)
    c = "#fff6e0"
    if any(k in w for k in ("dark", "shadow", "shade", "dim", "black", "fade", "overlay", "blocker")):
        return {"parts": [part("box", [0, 0, 1, 1], "#1e1432b0", outline="none")]}
    if "coin" in w or "coins" in w:
        return {"parts": [part("box", [0, 0, 1, 1], "#6a4bc4", color2="#4e33a0", radius=0.6, outline="#3a2480")]}
    return {"parts": [part("box", [0, 0, 1, 1], c, color2="#ffe9c2", radius=0.18, outline="#e0a96d", outlineWidth=0.02),
                      part("box", [0.025, 0.04, 0.95, 0.92], "#ffffff00", radius=0.16, outline="#f5c98f", outlineWidth=0.01)]}


def bar(n):
    w = words(n)
    if any(k in w for k in ("fill", "front", "progress", "value", "green")):
        return {"parts": [part("box", [0, 0, 1, 1], "#7be35a", color2="#3fb33a", radius=1, outline="#2e8a2a"),
                          part("box", [0.03, 0.15, 0.94, 0.3], "#ffffff55", radius=1, outline="none")]}
    return {"parts": [part("box", [0, 0, 1, 1], "#5b3f8c", color2="#463070", radius=1, outline="#2e1f50")]}


# Button colours by what the button does.
BUTTON_LOOKS = [
    (("play", "start", "go", "ok", "yes", "next", "continue", "done", "serve", "buy", "collect", "claim"), "#4cd964"),
    (("no", "close", "cancel", "exit", "quit", "delete"), "#ff5a5a"),
    (("back", "home", "menu", "prev", "previous", "return"), "#ffb23f"),
    (("settings", "setting", "sound", "music", "volume", "mute", "vibrate", "privacy", "rate", "more", "share"), "#5ab4ff"),
    (("watch", "video", "ad", "ads", "reward", "free", "unlock"), "#b26cf0"),
]
BUTTON_ICONS = [
    (("play", "start"), "\u25b6"), (("next", "continue", "go", "right", "forward"), "Next"), (("back", "prev", "previous", "left"), "\u2190"),
    (("home",), "\u2302"), (("close", "exit", "cancel", "no"), "\u2715"), (("ok", "yes", "done"), "OK"), (("music",), "\u266b"),
    (("sound", "volume"), "\u266a"), (("settings", "setting"), "\u2699"), (("rate",), "\u2605"), (("share",), "Share"),
    (("more",), "More"), (("privacy",), "Privacy"), (("watch", "video", "ad", "ads", "reward"), "\u25b6 Ad"),
    (("retry", "replay", "again", "restart"), "\u21bb"), (("buy",), "Buy"), (("unlock",), "Unlock"), (("serve",), "Serve"),
    (("collect", "claim"), "Collect"), (("quit",), "Quit"), (("pause",), "II"), (("menu",), "Menu"),
]


def button(n):
    w = words(n)
    c = colour_word(n, "")
    if not c:
        c = next((col for keys, col in BUTTON_LOOKS if any(k in w for k in keys)), hue_of(n, 0.6, 0.98))
    label = next((icon for keys, icon in BUTTON_ICONS if any(k in w for k in keys)), None)
    if label is None:
        label = nice_label(n)
    parts = [part("box", [0, 0.06, 1, 0.94], shade(c, 0.7), radius=0.5, outline="none"),
             part("box", [0, 0, 1, 0.9], c, color2=shade(c, 0.85), radius=0.5, outline=shade(c, 0.6)),
             gloss((0.1, 0.07, 0.8, 0.28))]
    round_icon = len(label) <= 2 and not label.isalnum()
    entry = {"parts": parts, "label": label, "labelColor": "#ffffff", "labelSize": 0.5 if round_icon else 0.38, "labelY": 0.46}
    if round_icon:
        entry["whenTexted"] = {"parts": [dict(p_) for p_ in parts]}
        entry["parts"] = [dict(p_) for p_ in parts]
        entry["parts"][0] = part("circle", [0, 0.05, 1, 0.95], shade(c, 0.7), outline="none")
        entry["parts"][1] = part("circle", [0, 0, 1, 0.92], c, color2=shade(c, 0.85), outline=shade(c, 0.6))
        entry["parts"][2] = part("ellipse", [0.22, 0.08, 0.56, 0.25], "#ffffff55", outline="none")
        entry["fit"] = 1
    return entry


def restaurant_card(n):
    """A restaurant's picture on the selection screen: a little shop front."""
    c = hue_of(n, 0.55, 0.98)
    food = next((k for k in ("burger", "pizza", "fries", "hotdog", "sandwich", "chicken", "frying") if k in n.lower()), None)
    parts = [part("box", [0, 0.2, 1, 0.8], "#fff3d6", color2="#ffe2a8", radius=0.12, outline=shade(c, 0.6)),
             part("polygon", None, c, points=[[0, 0.2], [1, 0.2], [1, 0.34], [0, 0.34]], outline="none"),
             part("box", [0.0, 0.3, 0.125, 0.1], c, radius=1, outline="none", copies=[[0.125 * i, 0] for i in range(1, 8)]),
             part("box", [0.05, 0, 0.9, 0.22], shade(c, 0.8), radius=0.3)]
    entry = {"parts": parts}
    if food:  # the scene writes the restaurant's name; only a food word goes on the sign itself
        entry.update({"label": food.title(), "labelColor": "#ffffff", "labelSize": 0.14, "labelY": 0.11})
    return entry


def tile(n):
    c = hue_of(n, 0.5, 0.97)
    return {"parts": [part("box", [0, 0, 1, 1], c, color2=shade(c, 0.85), radius=0.3), gloss()],
            "label": nice_label(n), "labelColor": "#ffffff", "labelSize": 0.3, "labelMax": 44, "_generic": True}

# ------------------------------------------------------------------ picking a template


# ------------------------------------------------------------------ shaped food (pizza shapes)

SHAPES = ("heart", "star", "square", "round")


def silhouette(shape, box, color, **kw):
    """One part in the outline of a heart, star, square or circle, inside `box`."""
    x, y, w, h = box
    if shape == "heart":
        # A heart from two lobes and a point, as one polygon so it takes one fill and one rim.
        import math
        pts = []
        for i in range(40):
            t = math.pi * 2 * i / 40
            hx = 16 * math.sin(t) ** 3
            hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            pts.append([round(x + w * (0.5 + hx / 34), 4), round(y + h * (0.45 - hy / 32), 4)])
        return part("polygon", None, color, points=pts, **kw)
    if shape == "star":
        return part("star", [x, y, w, h], color, tips=5, inner=0.55, **kw)
    if shape == "square":
        return part("box", [x, y, w, h], color, radius=0.15, **kw)
    return part("circle", [x, y, w, h], color, **kw)


def shape_of(ws):
    return next((w for w in ws if w in SHAPES), "round")


def shaped(n):
    ws = words(n)
    sh = shape_of(ws)
    if "cheese" in ws or "grated" in ws:
        c = "#fff8e6" if "white" in ws else "#ffd23f"
        return {"parts": [silhouette(sh, [0.05, 0.05, 0.9, 0.9], c + "e0", outline=shade(c, 0.8)),
                          part("line", None, shade(c, 0.85), points=[[0.3, 0.3], [0.42, 0.4]], thickness=0.05, outline="none",
                               copies=[[0.25, 0.05], [0.1, 0.25], [0.35, 0.3], [0.0, 0.4], [0.25, 0.2]])], "fit": 1}
    if "baked" in ws and "sauce" in ws:
        # baked sauce: darker, with a few browned spots
        return {"parts": [silhouette(sh, [0.1, 0.1, 0.8, 0.8], "#c2361f", color2="#a42a16", outline="none"),
                          part("circle", [0.3, 0.3, 0.08, 0.08], "#8a2412aa", outline="none",
                               copies=[[0.3, 0.1], [0.15, 0.3], [0.35, 0.35]])], "fit": 1}
    if "baked" in ws:
        # a baked base: golden-brown crust round a toasted middle
        return {"parts": [silhouette(sh, [0, 0, 1, 1], "#d48a38", color2="#b86e24", outline="#8a5218"),
                          silhouette(sh, [0.08, 0.08, 0.84, 0.84], "#f0c27a", outline="none"),
                          part("circle", [0.25, 0.3, 0.06, 0.06], "#c98b3f99", outline="none",
                               copies=[[0.4, -0.05], [0.2, 0.3], [0.45, 0.35]])], "fit": 1}
    if "sauce" in ws or "sauced" in ws:
        return {"parts": [silhouette(sh, [0.04, 0.04, 0.92, 0.92], "#e0452f", color2="#c7321f"),
                          part("ellipse", [0.25, 0.22, 0.25, 0.12], "#ffffff44", outline="none", rotate=-20)], "fit": 1}
    if "dough" in ws:
        return {"parts": [silhouette(sh, [0.03, 0.03, 0.94, 0.94], "#f8e7c6", color2="#ecd2a0"),
                          part("ellipse", [0.25, 0.22, 0.25, 0.12], "#ffffff66", outline="none")], "fit": 1}
    if "line" in ws or "mark" in ws or "cutter" in ws:
        col = "#90a4ae" if "cutter" in ws else "#ffffffcc"
        return {"parts": [silhouette(sh, [0.03, 0.03, 0.94, 0.94], "#ffffff00", outline=col, outlineWidth=0.04)], "fit": 1}
    # a base or a whole pizza: crust, then the soft middle
    parts = [silhouette(sh, [0, 0, 1, 1], "#eab56a", outline="#c98b3f"),
             silhouette(sh, [0.08, 0.08, 0.84, 0.84], "#f7dfae", outline="none")]
    if "pizza" in ws and "base" not in ws:
        parts += [silhouette(sh, [0.12, 0.12, 0.76, 0.76], "#e0452f", outline="none"),
                  silhouette(sh, [0.16, 0.16, 0.68, 0.68], "#ffd451", outline="none")]
    return {"parts": parts, "fit": 1}


def bowl_of(n):
    ws = words(n)
    content = {"garlic": "#f7f1e3", "onion": "#e9d8f0", "pepper": "#3a3a3a", "salt": "#ffffff", "tomato": "#e8433a",
               "sauce": "#e0452f", "cheese": "#ffd23f", "white": "#fff8e6", "yellow": "#ffd23f", "flour": "#fbf7ef",
               "meat": "#ec8a8a", "water": "#8fd3f0", "oil": "#f6d36b", "egg": "#ffc83a", "crumb": "#e0a050"}
    fill = next((content[w] for w in ws if w in content), "#f4e3c0")
    if "yellow" in ws:
        fill = "#ffd23f"
    return {"parts": [part("dome", [0, 0.3, 1, 0.7], "#7fb8ff", color2="#5a98e8", rotate=180),
                      part("ellipse", [0, 0.22, 1, 0.18], "#a9d0ff"),
                      part("ellipse", [0.06, 0.24, 0.88, 0.13], fill, outline="none")], "fit": 1.4}


def jar(n):
    b = bowl_of(n)
    fill = b["parts"][2]["color"]
    return {"parts": [part("box", [0.2, 0, 0.6, 0.14], "#ef5350", radius=0.3),
                      part("box", [0.1, 0.12, 0.8, 0.86], "#e3f4ffcc", radius=0.25, outline="#90a4ae"),
                      part("box", [0.16, 0.4, 0.68, 0.54], fill, radius=0.2, outline="none")], "fit": 0.8}


def stream(n):
    ws = words(n)
    c = "#8fd3f0cc" if "water" in ws else "#fbf7efdd"
    return {"parts": [part("box", [0.3, 0, 0.4, 1], c, radius=1, outline="none")]}


def fries_pile(n):
    raw = "raw" in words(n)
    c, c2 = ("#fbe6a2", "#f3cf70") if raw else ("#ffd54f", "#f0ae2a")
    return {"parts": [part("box", [0.1, 0.45, 0.5, 0.12], c, color2=c2, radius=0.5, rotate=r,
                           copies=[[0.3, 0.02], [0.12, -0.12], [0.2, 0.14], [0.05, 0.2], [0.32, 0.22]])
                      for r in (-12, 10)], "fit": 1.5}


def bubbles(n):
    return {"parts": [part("circle", [0.1, 0.5, 0.22, 0.22], "#ffffffaa", outline="#ffffffdd", outlineWidth=0.02,
                           copies=[[0.3, -0.2], [0.55, 0.05], [0.25, 0.2], [0.6, -0.35]])], "fit": 1.3}


def lever(n):
    return {"parts": [part("line", None, "#78909c", points=[[0.2, 0.9], [0.7, 0.2]], thickness=0.12),
                      part("circle", [0.55, 0.0, 0.35, 0.35], "#ef5350")], "fit": 1}


def pile(n):
    ws = words(n)
    if any(k in ws for k in ("fries", "fry", "chips")):
        return fries_pile(n)
    c = "#8fd3f0aa" if ("water" in ws or "pool" in ws) else "#fbf7ef"
    if "pool" in ws:
        return {"parts": [part("ellipse", [0, 0.2, 1, 0.6], c, outline="none")]}
    return {"parts": [part("dome", [0, 0.1, 1, 0.85], c, color2="#e8e0cc")]}


def leaf(n):
    return {"parts": [part("ellipse", [0.1, 0.25, 0.8, 0.5], "#4caf50", color2="#2e7d32", rotate=-30),
                      part("line", None, "#a5d6a7", points=[[0.25, 0.62], [0.75, 0.38]], thickness=0.04, outline="none")], "fit": 1}


def chunk(n):
    return {"parts": [part("box", [0.1, 0.15, 0.8, 0.7], "#d9a066", color2="#b87a3f", radius=0.5, rotate=15)], "fit": 1}


def sausage_slice(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#b5553b", color2="#8e3a26"),
                      part("circle", [0.3, 0.3, 0.12, 0.12], "#e8a07a", outline="none", copies=[[0.25, 0.1], [0.1, 0.3]])], "fit": 1}


def garlic(n):
    return {"parts": [part("ellipse", [0.1, 0.2, 0.8, 0.75], "#fbf6ea", color2="#eadfc8"),
                      part("line", None, "#d8c8a8", points=[[0.5, 0.25], [0.5, 0.9]], thickness=0.03, outline="none",
                           copies=[[-0.18, 0.03], [0.18, 0.03]]),
                      part("polygon", None, "#eadfc8", points=[[0.42, 0.25], [0.5, 0], [0.58, 0.25]])], "fit": 1}


def needle(n):
    return {"parts": [part("line", None, "#ef5350", points=[[0.5, 0.95], [0.5, 0.05]], thickness=0.3, outline="none")]}


def dial(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#eceff1", outline="#607d8b", outlineWidth=0.06),
                      part("line", None, "#90a4ae", points=[[0.5, 0.1], [0.5, 0.18]], thickness=0.04, outline="none",
                           copies=[[-0.28, 0.12], [0.28, 0.12], [-0.38, 0.38], [0.38, 0.38]])], "fit": 1}


def knob(n):
    on = "on" in words(n)
    return {"parts": [part("circle", [0, 0, 1, 1], "#78909c"),
                      part("circle", [0.15, 0.15, 0.7, 0.7], "#ff7043" if on else "#b0bec5"),
                      part("box", [0.44, 0.12, 0.12, 0.35], "#37474f", radius=1, outline="none")], "fit": 1}


def mouth(n):
    open_ = "open" in words(n)
    return {"parts": [part("ellipse", [0, 0.15 if open_ else 0.35, 1, 0.7 if open_ else 0.3], "#e2585c", outline="#a8333a"),
                      part("ellipse", [0.15, 0.3 if open_ else 0.45, 0.7, 0.4 if open_ else 0.1], "#6a1b22", outline="none")], "fit": 1.6}


def balloon(n):
    c = hue_of(n, 0.6, 1.0)
    return {"parts": [part("line", None, "#8d8d8d", points=[[0.5, 0.8], [0.45, 1]], thickness=0.03, outline="none"),
                      part("ellipse", [0.15, 0, 0.7, 0.82], c, color2=shade(c, 0.85)),
                      part("ellipse", [0.3, 0.12, 0.15, 0.2], "#ffffff77", outline="none")], "fit": 0.7}


def banner(n):
    ws = words(n)
    label = "Diner" if "diner" in ws or "logo" in ws else nice_label(n).replace(" Title", "").replace(" Banner", "")
    return {"parts": [part("polygon", None, "#d84315", points=[[0, 0.3], [0.12, 0.3], [0.12, 0.9], [0.06, 0.75], [0, 0.9]],
                           copies=[[0.88, 0]]),
                      part("box", [0.06, 0.1, 0.88, 0.7], "#ff7043", color2="#f4511e", radius=0.35, outline="#bf360c"),
                      part("box", [0.1, 0.16, 0.8, 0.2], "#ffffff44", radius=1, outline="none"),
                      part("star", [0.0, 0.0, 0.14, 0.3], "#ffd23f", tips=5, outline="#f0a000", copies=[[0.86, 0]])],
            "label": label, "labelColor": "#ffffff", "labelSize": 0.42, "labelY": 0.45}


def stamp(n):
    return {"parts": [part("box", [0, 0.1, 1, 0.8], "#4cd96422", radius=0.3, outline="#2fae4a", outlineWidth=0.05)],
            "label": nice_label(n), "labelColor": "#2fae4a", "labelSize": 0.4}


def recipe_card(n):
    return {"parts": [part("box", [0, 0, 1, 1], "#fffdf5", radius=0.08, outline="#d7c9a8"),
                      part("line", None, "#e3d8bf", points=[[0.1, 0.3], [0.9, 0.3]], thickness=0.012, outline="none",
                           copies=[[0, 0.15], [0, 0.3], [0, 0.45], [0, 0.6]]),
                      part("box", [0.08, 0.06, 0.84, 0.14], "#ff8a65", radius=0.5, outline="none")]}


def clear(n):
    return {"parts": [part("box", [0, 0, 1, 1], "#ffffff22", radius=0.1, outline="none")]}


def mask_shape(n):
    return {"parts": [silhouette(shape_of(words(n)), [0, 0, 1, 1], "#ffffff", outline="none")]}


def bite(n):
    # a bite taken out of food: a scalloped dark crescent
    return {"parts": [part("circle", [0.1, 0.1, 0.3, 0.3], "#5a3a2a66", outline="none", copies=[[0.25, -0.05], [0.5, 0.02], [0.12, 0.25], [0.38, 0.22]])],
            "fit": 1}


def straw(n):
    c = colour_word(n, "#ff5a7a")
    return {"parts": [part("line", None, c, points=[[0.5, 1], [0.5, 0.2], [0.8, 0]], thickness=0.3)], "fit": 0.25}


def dashed(n):
    return {"parts": [part("box", [0, 0.4, 0.12, 0.2], "#ffffffdd", radius=1, outline="none",
                           copies=[[0.18 * i, 0] for i in range(1, 6)])]}


def badge(n):
    ws = words(n)
    c, c2 = "#ffd23f", "#ffaa00"
    if "silver" in ws:
        c, c2 = "#e3e8ec", "#b0bec5"
    elif "bronze" in ws:
        c, c2 = "#e0a060", "#b8743a"
    ribbon = "#ef5350"
    if any(k in ws for k in ("grey", "gray", "locked", "off")):
        c, c2, ribbon = "#c9c9d1", "#a5a5b0", "#9e9ea8"
    return {"parts": [part("polygon", None, ribbon, points=[[0.3, 0.5], [0.45, 0.5], [0.38, 1], [0.3, 0.9]], copies=[[0.25, 0]]),
                      part("star", [0.05, 0, 0.9, 0.75], c, color2=c2, tips=12, inner=0.82, outline=shade(c2, 0.75)),
                      part("star", [0.3, 0.18, 0.4, 0.38], "#fff4b0", tips=5, inner=0.5, outline="none")], "fit": 0.8}


def tap_hint(n):
    return {"parts": [part("box", [0, 0, 1, 1], "#ffffffdd", radius=0.5, outline="#ff8a65", outlineWidth=0.04)],
            "label": nice_label(n) + "!", "labelColor": "#e65100", "labelSize": 0.42}


def category(n):
    ws = [w for w in words(n) if w not in ("cat", "category")]
    return button("btn_" + "_".join(ws) if ws else n)


# First match wins: (words any of which must be in the name, template). Interface words come
# first so "btn_pizza" is a button and "icon_burger" a burger.
RULES = [
    (("mask",), mask_shape),
    (("tap_to_eat", "tap_here", "tap_hint", "tap_to"), tap_hint),
    (("eat_area", "drop_area", "target_area", "area_hint"), clear),
    (("bite", "bite_mark"), bite),
    (("bubbles", "foam", "fizz"), bubbles),
    (("handle", "lever"), lever),
    (("cut_line", "dash", "dashed"), dashed),
    (("straw",), straw),
    (("badge", "medal"), badge),
    (("kitchen_wall", "wall"), background),
    (("bg", "background", "backdrop", "wallpaper", "scenery"), background),
    (("logo", "title", "banner"), banner),
    (("claimed", "stamp"), stamp),
    (("recipe_card", "recipe_paper", "note_card"), recipe_card),
    (("picker_content", "content", "viewport", "glass", "oven_glass"), clear),
    (("cat", "category"), category),
    (("clock_hand", "needle", "dial_needle", "pointer_needle"), needle),
    (("dial", "gauge"), dial),
    (("knob",), knob),
    (("lips", "mouth"), mouth),
    (("balloon", "balloons"), balloon),
    (("grated",), cheese_grated),
    (("stream", "pour_stream"), stream),
    (("pile", "pool", "heap"), pile),
    (("jar", "jug"), jar),
    (("btn", "button"), button),
    (("panel", "popup", "window", "dialog", "frame", "board_ui", "overlay", "blocker", "fade", "card_bg"), panel),
    (("coin_bar", "coins_bar", "coin_panel", "coins_panel", "money_bar"), coin_bar),
    (("bar", "slider", "progress", "meter"), bar),
    (("bubble", "speech", "thought", "thinking", "order_bubble"), bubble),
    (("tick", "check", "correct", "right_mark", "yes_mark"), tick),
    (("cross", "wrong", "incorrect", "x_mark"), cross),
    (("coins",), coins),
    (("coin", "money", "cash"), coin),
    (("star", "stars", "rating"), None),
    (("heart", "life", "love"), None),
    (("lock", "locked", "padlock"), lock),
    (("arrow",), arrow),
    (("hand", "finger", "pointer", "tap_hint"), hand),
    (("customer", "girl", "boy", "kid", "child", "person", "man", "woman", "guest", "visitor"), customer),
    (("chef_cap", "chef_hat", "chef_dress", "chef_tie", "chef_tights", "chef_coat", "chef_apron"), chef_part),
    (("chef", "cook_man"), chef),
    (("hat", "cap"), chef_hat),
    (("truck", "van", "car"), truck),
    (("gift", "present", "reward_box", "chest"), gift),
    (("trophy", "cup_win", "achievement", "medal"), trophy),
    (("timer", "clock", "stopwatch"), timer),
    (("sparkle", "shine", "glow", "twinkle", "confetti"), sparkle),
    (("steam", "smoke"), steam),
    (("fire", "flame"), fire),
    (("cloud",), cloud),
    (("restaurant", "shop", "stall", "store"), restaurant_card),
    (("shaker", "salt", "pepper_shaker", "pepper_bottle", "pepper_pot"), shaker),
    (("bottle", "ketchup", "mustard", "mayo", "mayonnaise", "squeeze"), bottle),
    (("drink", "soda", "juice", "cola", "milkshake", "shake"), cup),
    (("cup", "glass"), cup),
    (("fries_box", "fry_box", "friesbox", "fries_packet", "carton"), fries_box),
    (("burger", "hamburger", "cheeseburger") , None),  # resolved below: ingredient or whole burger
    (("bun_top", "buntop", "top_bun", "upper_bun"), bun_top),
    (("bun_bottom", "bunbottom", "bottom_bun", "lower_bun", "bun_base"), bun_bottom),
    (("pizza",), None),
    (("bun", "roll"), whole_bun),
    (("patty", "beef", "steak", "cutlet"), patty),
    (("meat", "mince", "minced", "kebab"), meat_blob),
    (("bacon",), bacon),
    (("cheese", "chess", "chees"), cheese),
    (("lettuce", "salad", "cabbage", "leaf", "greens"), lettuce),
    (("tomato", "tamato"), tomato),
    (("garlic",), garlic),
    (("basil", "herbs", "herb", "parsley"), leaf),
    (("onion",), onion),
    (("pickle", "cucumber", "gherkin"), pickle),
    (("pepperoni", "salami"), pepperoni),
    (("olive", "olives"), olive),
    (("mushroom",), mushroom),
    (("capsicum", "pepper", "jalapeno", "chili"), pepper_ring),
    (("pineapple",), pineapple),
    (("corn",), corn),
    (("sauce", "souce", "souces", "ketchup_splat", "splat", "spread", "paste"), sauce),
    (("dough", "batter"), dough),
    (("fries", "fry", "chips", "stick", "sticks"), fry),
    (("potato", "potatoes"), potato),
    (("sausage", "frank", "wiener"), sausage),
    (("hotdog", "hot_dog", "hot"), hotdog),
    (("sandwich", "toast"), sandwich),
    (("bread", "slice_bread"), bread),
    (("chicken", "drumstick", "nugget", "wing"), chicken),
    (("egg", "eggs", "yolk"), egg),
    (("ice",), ice),
    (("flour", "crumb", "crumbs", "breadcrumb", "spice", "masala", "bag", "sugar"), flour_bag),
    (("water", "milk", "oil"), drink_bottle),
    (("plate", "dish", "saucer"), plate),
    (("tray",), tray),
    (("chopping", "cutting", "board"), board),
    (("pan", "skillet", "griddle", "grill", "stove", "tawa"), pan),
    (("pot", "kettle"), pot),
    (("fryer", "deep_fryer"), fryer),
    (("basket", "net"), basket),
    (("oven", "microwave", "toaster"), oven),
    (("bowl", "bowel"), bowl_of),
    (("knife", "cutter", "slicer"), knife),
    (("spatula", "turner"), spatula),
    (("spoon", "ladle", "scoop", "spone"), spoon),
    (("whisk", "beater", "mixer"), whisk),
    (("roller", "rolling", "pin"), roller),
    (("grater",), grater),
    (("grinder", "machine", "mincer"), grinder),
    (("counter", "table", "desk", "shelf", "floor"), counter),
    (("box", "package", "packing", "pack"), packing_box),
    (("lid", "cover"), lid),
    (("dress", "shirt", "apron", "outfit", "costume"), dress),
    (("flag", "pennant"), flag),
]

BURGER_PARTS = [(("top",), bun_top), (("bottom", "base"), bun_bottom), (("patty", "meat", "beef"), patty),
                (("cheese", "chess"), cheese), (("lettuce", "salad"), lettuce), (("tomato", "tamato"), tomato),
                (("onion",), onion), (("pickle", "cucumber"), pickle), (("bacon",), bacon), (("sauce", "ketchup"), sauce)]
PIZZA_PARTS = [(("board",), board), (("basil", "herbs"), leaf), (("chicken",), chunk), (("sausage",), sausage_slice),
               (("jalapeno",), pepper_ring),
               (("base", "dough", "crust", "plain"), pizza), (("tomato", "tamato"), tomato), (("pepperoni", "salami"), pepperoni),
               (("olive",), olive), (("mushroom",), mushroom), (("pepper", "capsicum"), pepper_ring), (("pineapple",), pineapple),
               (("cheese", "chess"), cheese_grated), (("sauce", "ketchup"), sauce), (("onion",), onion), (("corn",), corn),
               (("box",), packing_box), (("slice", "piece"), None)]


def pizza_slice(n):
    return {"parts": [part("polygon", None, "#eab56a", points=[[0.05, 0.1], [0.95, 0.1], [0.5, 0.98]]),
                      part("polygon", None, "#ffd451", points=[[0.14, 0.2], [0.86, 0.2], [0.5, 0.88]], outline="none"),
                      part("circle", [0.3, 0.25, 0.14, 0.14], "#c0392b", copies=[[0.28, 0.02], [0.14, 0.25]])], "fit": 1}


def match(ws, name, keys):
    joined = "_".join(ws)
    return any((k in ws) if "_" not in k else (k in joined) for k in keys) or any(
        len(k) > 4 and "_" not in k and k in name.lower().replace("_", "") and k in name.lower() for k in keys)


SHAPED_FOOD = ("dough", "base", "sauce", "sauced", "cheese", "pizza", "line", "mark", "cutter", "baked")


# ------------------------------------------------------------------ kitchen pieces named one by one


def stove(n):
    # a wide stove top: steel plate with three dark burners, each with a red heating ring
    return {"parts": [part("box", [0, 0.04, 1, 0.92], "#cfd8dc", color2="#90a4ae", radius=0.1, outline="#546e7a"),
                      part("circle", [0.05, 0.2, 0.26, 0.6], "#37474f", outline="#263238", copies=[[0.345, 0], [0.69, 0]]),
                      part("ring", [0.09, 0.29, 0.18, 0.42], "#ef5350", thickness=0.06, outline="none",
                           copies=[[0.345, 0], [0.69, 0]]),
                      part("circle", [0.155, 0.45, 0.05, 0.1], "#263238", outline="none", copies=[[0.345, 0], [0.69, 0]])],
            "fit": 2.3}


def frying_pan(n):
    # round pan with a long handle to the right
    return {"parts": [part("box", [0.66, 0.44, 0.34, 0.12], "#5d4037", color2="#3e2723", radius=1),
                      part("circle", [0, 0.1, 0.72, 0.8], "#3a3a44", outline="#1e1e24", outlineWidth=0.03),
                      part("circle", [0.07, 0.18, 0.58, 0.64], "#55555f", color2="#44444c", outline="none"),
                      part("ellipse", [0.14, 0.24, 0.2, 0.1], "#ffffff33", outline="none", rotate=-25)], "fit": 1.4}


def soda_dispenser(n):
    # a tall drinks machine: box, coloured front, nozzle and drip tray
    return {"parts": [part("box", [0.12, 0, 0.76, 1], "#e53935", color2="#b71c1c", radius=0.1, outline="#7f1010"),
                      part("box", [0.2, 0.06, 0.6, 0.3], "#ffffff", color2="#ffe0e0", radius=0.15),
                      part("box", [0.2, 0.42, 0.6, 0.44], "#37474f", radius=0.08),
                      part("box", [0.42, 0.42, 0.16, 0.14], "#b0bec5", color2="#78909c", radius=0.2),
                      part("box", [0.22, 0.86, 0.56, 0.06], "#90a4ae", radius=0.5),
                      part("circle", [0.4, 0.12, 0.2, 0.16], "#e53935", outline="none")], "fit": 0.7}


def soda_tap(n):
    # a small nozzle with a lever on top
    return {"parts": [part("box", [0.15, 0.05, 0.7, 0.3], "#b0bec5", color2="#78909c", radius=0.3, outline="#546e7a"),
                      part("box", [0.36, 0.3, 0.28, 0.45], "#90a4ae", color2="#607d8b", radius=0.25, outline="#546e7a"),
                      part("box", [0.42, 0.72, 0.16, 0.2], "#546e7a", radius=0.4),
                      part("line", None, "#ef5350", points=[[0.5, 0.1], [0.85, -0.0]], thickness=0.1)], "fit": 0.9}


def cola(n):
    # brown drink in a see-through glass, with bubbles
    return {"parts": [part("polygon", None, "#e3f2fdaa", points=[[0.15, 0], [0.85, 0], [0.76, 1], [0.24, 1]],
                           outline="#5b7a99", outlineWidth=0.03),
                      part("polygon", None, "#6d3b1f", color2="#4a2510", points=[[0.19, 0.2], [0.81, 0.2], [0.74, 0.96], [0.26, 0.96]],
                           outline="none"),
                      part("box", [0.19, 0.16, 0.62, 0.07], "#d9b38c", radius=1, outline="none"),
                      part("circle", [0.35, 0.4, 0.05, 0.05], "#ffffff66", outline="none", copies=[[0.2, 0.15], [0.08, 0.32], [0.24, 0.4]]),
                      part("box", [0.22, 0.05, 0.06, 0.85], "#ffffff66", radius=1, outline="none")], "fit": 0.75}


def glass_lid(n):
    # clear plastic lid: light blue tint with a dark outline and a knob to grab
    return {"parts": [part("dome", [0, 0.15, 1, 0.7], "#bfe3ffcc", color2="#8cc8f0cc", outline="#2f5d8a", outlineWidth=0.04),
                      part("box", [0.4, 0, 0.2, 0.2], "#7fb4e0", radius=0.5, outline="#2f5d8a", outlineWidth=0.04),
                      part("box", [0, 0.78, 1, 0.12], "#9fd0f5", radius=1, outline="#2f5d8a", outlineWidth=0.04),
                      part("ellipse", [0.18, 0.3, 0.22, 0.12], "#ffffffaa", outline="none", rotate=-20)]}


def drink_glass(n):
    # empty glass: light tint, clear outline and a shine line
    return {"parts": [part("polygon", None, "#d6eeffbb", color2="#a9d4f5bb", points=[[0.12, 0], [0.88, 0], [0.76, 1], [0.24, 1]],
                           outline="#2f5d8a", outlineWidth=0.04),
                      part("box", [0.12, 0, 0.76, 0.06], "#ffffffaa", radius=1, outline="#2f5d8a", outlineWidth=0.03),
                      part("box", [0.22, 0.1, 0.07, 0.78], "#ffffffaa", radius=1, outline="none")], "fit": 0.75}


SAUCE_COLOURS = {"ketchup": "#d62828", "mayo": "#fff3c4", "mustard": "#f5b700"}


def fries_stick_sauced(n):
    # a fries stick with a zigzag streak of the sauce down its front
    c = next(v for k, v in SAUCE_COLOURS.items() if k in words(n))
    return {"parts": [part("box", [0.3, 0, 0.4, 1], "#ffd54f", color2="#f0ae2a", radius=0.35),
                      part("line", None, c, points=[[0.38, 0.12], [0.62, 0.26], [0.38, 0.42], [0.62, 0.58], [0.4, 0.72]],
                           thickness=0.12, outline=shade(c, 0.7), outlineWidth=0.025)]}


def fries_style(n):
    # three sticks in the way the style button draws them: straight, leaning left, leaning right
    tilt = {"1": 0, "2": -22, "3": 22}.get(words(n)[-1], 0)
    return {"parts": [part("box", [0.14, 0.08, 0.16, 0.84], "#ffd54f", color2="#f0ae2a", radius=0.35, rotate=tilt,
                           copies=[[0.28, 0], [0.56, 0]])]}


def empty_fries_box(n):
    c = colour_word(n, "#ef3b36")
    front = "front" in words(n)
    parts = [] if front else [part("polygon", None, shade(c, 0.6), points=[[0.1, 0.05], [0.9, 0.05], [0.95, 0.35], [0.05, 0.35]])]
    parts += [part("polygon", None, c, color2=shade(c, 0.85), points=[[0.05, 0.35], [0.95, 0.35], [0.84, 1], [0.16, 1]]),
              part("star", [0.38, 0.52, 0.24, 0.24], "#ffe066", tips=5, inner=0.5, outline="none")]
    return {"parts": parts, "fit": 0.8}


def avocado_slice(n):
    return {"parts": [part("ellipse", [0, 0.1, 1, 0.8], "#3e6b24", outline="#2a4a18"),
                      part("ellipse", [0.06, 0.17, 0.88, 0.66], "#c5e17a", color2="#9cc94a", outline="none"),
                      part("circle", [0.36, 0.3, 0.28, 0.4], "#8d5a2b", color2="#6b4020")], "fit": 1.25}


def beetroot_slice(n):
    return {"parts": [part("circle", [0, 0, 1, 1], "#8e1b4a", color2="#6a0f35"),
                      part("ring", [0.18, 0.18, 0.64, 0.64], "#c2306e", thickness=0.08, outline="none"),
                      part("ring", [0.36, 0.36, 0.28, 0.28], "#c2306e", thickness=0.12, outline="none")], "fit": 1}


def corn_kernels(n):
    return {"parts": [part("box", [0.1, 0.15, 0.2, 0.2], "#ffd84a", color2="#f0b020", radius=0.5,
                           copies=[[0.3, 0.05], [0.6, -0.02], [0.12, 0.3], [0.45, 0.32], [0.28, 0.55], [0.6, 0.5]])], "fit": 1}


def pineapple_ring(n):
    return {"parts": [part("ring", [0, 0, 1, 1], "#ffd84a", thickness=0.3, outline="#d99a10"),
                      part("line", None, "#f5b820", points=[[0.5, 0.06], [0.5, 0.3]], thickness=0.04, outline="none",
                           copies=[[0, 0.64]]),
                      part("line", None, "#f5b820", points=[[0.06, 0.5], [0.3, 0.5]], thickness=0.04, outline="none",
                           copies=[[0.64, 0]])], "fit": 1}


def green_pepper_ring(n):
    return {"parts": [part("ring", [0, 0, 1, 1], "#3aa845", thickness=0.14, outline="#1f6e28"),
                      part("circle", [0.42, 0.2, 0.08, 0.08], "#f4f0c8", outline="none", copies=[[0.1, 0.08], [-0.06, 0.12]])], "fit": 1}


def x_cross(n):
    # a bold red X with a white edge, no disc or label
    return {"parts": [part("line", None, "#ffffff", points=[[0.12, 0.12], [0.88, 0.88]], thickness=0.3, outline="none"),
                      part("line", None, "#ffffff", points=[[0.88, 0.12], [0.12, 0.88]], thickness=0.3, outline="none"),
                      part("line", None, "#e53935", points=[[0.15, 0.15], [0.85, 0.85]], thickness=0.2, outline="none"),
                      part("line", None, "#e53935", points=[[0.85, 0.15], [0.15, 0.85]], thickness=0.2, outline="none")], "fit": 1}


def grinder_cap(n):
    # the round steel lid screwed on a meat grinder's mouth, with a centre bolt
    return {"parts": [part("box", [0.05, 0.3, 0.9, 0.45], "#b0bec5", color2="#78909c", radius=0.4, outline="#455a64"),
                      part("box", [0.1, 0.6, 0.8, 0.14], "#90a4ae", radius=0.3, outline="#455a64"),
                      part("circle", [0.4, 0.36, 0.2, 0.2], "#546e7a", outline="#37474f"),
                      part("line", None, "#78909c", points=[[0.2, 0.62], [0.2, 0.72]], thickness=0.03, outline="none",
                           copies=[[0.15, 0], [0.3, 0], [0.45, 0], [0.6, 0]])], "fit": 1.6}


def cut_line(n):
    # dark dashes on a white edge: easy to see on dough, bread and the board alike
    dashes = [[0.176 * i, 0] for i in range(1, 6)]
    return {"parts": [part("box", [0, 0.3, 0.12, 0.4], "#ffffff", radius=0.5, outline="none", copies=dashes),
                      part("box", [0.02, 0.38, 0.08, 0.24], "#3a2a1a", radius=1, outline="none", copies=dashes)]}


def heat_glow(n):
    # soft orange glow that sits behind the oven glass while baking
    return {"parts": [part("ellipse", [0, 0, 1, 1], "#ff8a1e55", outline="none"),
                      part("ellipse", [0.1, 0.1, 0.8, 0.8], "#ff9a2e88", outline="none"),
                      part("ellipse", [0.22, 0.22, 0.56, 0.56], "#ffc04cbb", color2="#ff8a1ebb", outline="none")]}


def oven_window(n):
    # dark tinted glass inside a steel frame with a shine stripe
    return {"parts": [part("box", [0, 0, 1, 1], "#90a4ae", color2="#607d8b", radius=0.12, outline="#37474f", outlineWidth=0.02),
                      part("box", [0.07, 0.1, 0.86, 0.8], "#263238dd", color2="#37474fdd", radius=0.1, outline="#1a2226"),
                      part("line", None, "#ffffff33", points=[[0.2, 0.75], [0.45, 0.2]], thickness=0.06, outline="none")]}


def oven_door(n):
    # the oven's front door: steel panel, dark glass and a handle bar along the top; open = folded down flat
    if "open" in words(n):
        return {"parts": [part("box", [0, 0.1, 1, 0.8], "#90a4ae", color2="#607d8b", radius=0.15, outline="#37474f"),
                          part("box", [0.1, 0.3, 0.8, 0.4], "#37474f", radius=0.2)]}
    steel = "#7f939d" if "pressed" in words(n) else "#90a4ae"
    return {"parts": [part("box", [0, 0, 1, 1], steel, color2=shade(steel, 0.8), radius=0.1, outline="#37474f"),
                      part("box", [0.12, 0.04, 0.76, 0.1], "#cfd8dc", radius=1, outline="#546e7a"),
                      part("box", [0.1, 0.24, 0.8, 0.66], "#263238dd", color2="#37474fdd", radius=0.1, outline="#1a2226"),
                      part("line", None, "#ffffff33", points=[[0.22, 0.8], [0.42, 0.32]], thickness=0.05, outline="none")]}


def meat_grinder(n):
    # a steel meat grinder: hopper on top, round body, mouth to the side, a sturdy foot
    return {"parts": [part("polygon", None, "#cfd8dc", color2="#90a4ae", points=[[0.22, 0.0], [0.78, 0.0], [0.64, 0.26], [0.36, 0.26]],
                           outline="#455a64", outlineWidth=0.02),
                      part("box", [0.2, 0.24, 0.6, 0.46], "#b0bec5", color2="#78909c", radius=0.25, outline="#455a64"),
                      part("box", [0.72, 0.36, 0.22, 0.2], "#90a4ae", color2="#607d8b", radius=0.3, outline="#455a64"),
                      part("circle", [0.86, 0.38, 0.12, 0.16], "#546e7a", outline="#37474f"),
                      part("box", [0.3, 0.7, 0.4, 0.14], "#78909c", radius=0.2, outline="#455a64"),
                      part("box", [0.14, 0.84, 0.72, 0.12], "#607d8b", radius=0.4, outline="#37474f"),
                      part("box", [0.3, 0.3, 0.14, 0.3], "#ffffff55", radius=0.5, outline="none")], "fit": 0.9}


def meat_grinder_crank(n):
    # the same grinder with a crank on its side to turn by hand
    g = meat_grinder(n)
    g["parts"] = g["parts"] + [part("line", None, "#455a64", points=[[0.2, 0.45], [0.04, 0.45]], thickness=0.05),
                               part("line", None, "#455a64", points=[[0.04, 0.45], [0.04, 0.2]], thickness=0.05),
                               part("box", [0.0, 0.1, 0.08, 0.14], "#8d5524", radius=0.5, outline="#5d3a17")]
    return g


def red_push_button(n):
    # a big round red button to press and hold
    return {"parts": [part("circle", [0.05, 0.12, 0.9, 0.86], "#7f1010", outline="none"),
                      part("circle", [0.05, 0.02, 0.9, 0.86], "#ef5350", color2="#c62828", outline="#7f1010"),
                      part("ellipse", [0.25, 0.12, 0.5, 0.26], "#ffffff77", outline="none")], "fit": 0.9}


# Pictures that need their own drawing although their words would pick another template.
NAMED = {"chef": chef, "chef_head": chef_head, "stove": stove, "frying_pan": frying_pan, "soda_dispenser": soda_dispenser, "soda_tap": soda_tap, "cola": cola,
         "glass_lid": glass_lid, "drink_glass": drink_glass, "btn_cross": x_cross, "machine_cap": grinder_cap,
         "cut_line": cut_line, "oven_heat": heat_glow, "oven_window": oven_window,
         "oven_door": oven_door, "oven_door_pressed": oven_door, "oven_door_open": oven_door,
         "burger_avocado": avocado_slice, "burger_pepper": green_pepper_ring, "burger_corn": corn_kernels,
         "burger_pineapple": pineapple_ring, "burger_beetroot": beetroot_slice}
NAMED.update({"fries_stick_" + s: fries_stick_sauced for s in SAUCE_COLOURS})
NAMED.update({"fries_style_%d" % i: fries_style for i in (1, 2, 3)})
NAMED.update({"meat_machine_button": meat_grinder, "meat_machine_handle": meat_grinder_crank,
              "machine_red_btn": red_push_button})
NAMED.update({"fries_box" + c + f: empty_fries_box for c in ("_red", "_yellow", "_blue") for f in ("", "_front")})


def template_for(name):
    ws = words(name)
    if name in NAMED:
        return NAMED[name]
    if any(w in SHAPES for w in ws) and any(w in SHAPED_FOOD for w in ws) and not any(
            w in ("btn", "button", "bowl", "jar") for w in ws):
        return shaped
    if any(w in ("bowl", "bowel") for w in ws) and not any(w in ("btn", "button") for w in ws):
        return bowl_of
    if any(w in ("pack", "packing", "package") for w in ws) and not any(w in ("btn", "button") for w in ws):
        return packing_box
    if "basket" in ws:
        return basket
    if "tray" in ws and not any(w in ("btn", "button") for w in ws):
        return tray
    if "pile" in ws or "heap" in ws:
        return pile
    for keys, fn in RULES:
        if not match(ws, name, keys):
            continue
        if fn is not None:
            return fn
        if any(k in ws for k in ("star", "stars", "rating")) and "burger" not in ws and "pizza" not in ws:
            return star
        if any(k in ws for k in ("heart", "life", "love")) and "burger" not in ws and "pizza" not in ws:
            return heart
        if any(k in ws for k in ("burger", "hamburger", "cheeseburger")) or "burger" in name.lower():
            for pk, pfn in BURGER_PARTS:
                if match(ws, name, pk):
                    return pfn
            return burger
        if "pizza" in name.lower():
            for pk, pfn in PIZZA_PARTS:
                if match(ws, name, pk):
                    return pfn or pizza_slice
            return pizza
    return tile


# Pictures of the player itself (not from scenes): the placeholder ad screen.
OWN = {
    "ad_panel": {"parts": [part("box", [0, 0, 1, 1], "#ff8fb1", color2="#ffb86b", radius=0.1, outline="#ffffff", outlineWidth=0.015),
                           part("star", [0.06, 0.1, 0.12, 0.2], "#ffffff88", tips=5, outline="none", copies=[[0.76, 0.55], [0.7, 0.05]])]},
    "ad_close": {"parts": [part("circle", [0, 0, 1, 1], "#ffffff", outline="#5b3f8c", outlineWidth=0.06),
                           part("line", None, "#5b3f8c", points=[[0.32, 0.32], [0.68, 0.68]], thickness=0.12, outline="none"),
                           part("line", None, "#5b3f8c", points=[[0.68, 0.32], [0.32, 0.68]], thickness=0.12, outline="none")],
                 "fit": 1},
}


# ------------------------------------------------------------------ hand-kept art, one file per line

ART_KEYS = {"emoji", "parts", "shape", "label", "labelColor", "labelSize", "labelY", "labelMax", "fit", "whenTexted",
            "usedBy", "like", "withParts"}
LAYER_KEYS = {"char", "box", "crop", "flip", "rotate", "grey", "tint", "lighten", "stretch"}
RANGE = re.compile(r"\{(\d+)\.\.(\d+)\}")


def expand(key):
    """'medal_{1..3}' names medal_1, medal_2 and medal_3 (pictures whose number is chosen in code)."""
    m = RANGE.search(key)
    if not m:
        return [key]
    lo, hi = int(m.group(1)), int(m.group(2))
    return [n for i in range(lo, hi + 1) for n in expand(key[:m.start()] + str(i) + key[m.end():])]


def check_art(where, entry):
    problems = []
    if not isinstance(entry, dict):
        return ["%s: an entry must be an object" % where]
    problems += ["%s: unknown key \"%s\"" % (where, k) for k in entry if k not in ART_KEYS]
    if not any(k in entry for k in ("emoji", "parts", "shape", "like")):
        problems.append("%s: needs \"emoji\", drawn \"parts\" or \"like\"" % where)
    e = entry.get("emoji")
    for layer in (e if isinstance(e, list) else [e] if e is not None else []):
        if isinstance(layer, str):
            continue
        if not isinstance(layer, dict) or not isinstance(layer.get("char"), str):
            problems.append("%s: an emoji layer is a text or {\"char\": ...}" % where)
            continue
        problems += ["%s: unknown emoji key \"%s\"" % (where, k) for k in layer if k not in LAYER_KEYS]
    return problems


def hand_art():
    """Entries of assets/art/*.json by picture name, each remembered with its file, and the
    controller fields the files list as holding pictures ("_pictureFields")."""
    art, problems, fields = {}, [], set()
    for f in sorted(glob.glob(os.path.join(ROOT, "assets", "art", "*.json"))):
        short = os.path.relpath(f, ROOT)
        try:
            doc = json.load(open(f, encoding="utf-8"))
        except ValueError as e:
            problems.append("%s: not JSON: %s" % (short, e))
            continue
        if not isinstance(doc, dict):
            problems.append("%s: must be a JSON object" % short)
            continue
        listed = doc.get("_pictureFields", [])
        if not isinstance(listed, list) or not all(isinstance(f, str) for f in listed):
            problems.append("%s: _pictureFields must be a list of field names" % short)
        else:
            fields |= set(listed)
        for key, entry in doc.items():
            if key.startswith("_"):
                continue
            problems += check_art("%s: %s" % (short, key), entry)
            for name in expand(key):
                if name in art:
                    problems.append("%s: %s is also in %s" % (short, name, art[name][0]))
                art[name] = (short, entry)
    return art, problems, fields


def merged(name, drawn, entry, template=True):
    """The drawn template (or the picture named by "like") stays the look without the emoji font;
    the hand-kept entry's shapes replace it, its emoji go on top. A template's own emoji go with
    its shapes: hand-kept shapes or emoji say for themselves what is drawn."""
    out = dict(drawn)
    if "parts" in entry or "shape" in entry:
        dropped = ("parts", "shape", "label", "fit") + (("emoji", "withParts") if template else ())
        out = {k: v for k, v in out.items() if k not in dropped}
    elif "emoji" in entry and template:
        out.pop("withParts", None)
    out.update(entry)
    return out


def main():
    art, problems, fields = hand_art()
    if problems:
        sys.exit("\n".join(problems))
    in_scenes, in_code, extra = scene_pictures(fields), code_pictures(), extra_names("extra_pictures.txt")
    names = in_scenes | in_code | extra | set(art)
    table = {"_about": "Pictures of the desktop player, built by assets/tools/build_sprites.py from the scenes "
                       "and assets/art/*.json; see app/desktop/picture_art.h and assets/art/README.md.",
             "_pictureFields": sorted(fields)}
    generic = []
    # Entries that look like another picture ("like") come after the ones they copy.
    for n in sorted(names, key=lambda n: (n in art and "like" in art[n][1], n)):
        fn = template_for(n)
        table[n] = fn(n)
        if n in art:
            entry = dict(art[n][1])
            like = entry.pop("like", None)
            if like is not None:
                if like not in table:
                    sys.exit("%s: %s: \"like\": no picture %s" % (art[n][0], n, like))
                table[n] = {k: v for k, v in table[like].items() if k != "usedBy"}
            table[n] = merged(n, table[n], entry, template=like is None)
        elif fn is tile:
            generic.append(n)
        # Where a name is chosen outside the scene files, so `diner check` does not call it unused.
        if n not in in_scenes and "usedBy" not in table[n]:
            if n in in_code:
                table[n]["usedBy"] = "restaurant/order_menu.cpp"
            elif n in extra:
                table[n]["usedBy"] = "assets/tools/extra_pictures.txt"
    table.update({k: dict(v, usedBy="app/desktop") for k, v in OWN.items()})
    out = write_table("sprites.json", table, ensure_ascii=False)
    print("%d pictures (%d from the scenes) written to %s" % (len(table) - 1, len(names), out))
    if "--report" in sys.argv and generic:
        print("plain tiles (no template matched): " + ", ".join(generic))


if __name__ == "__main__":
    main()
