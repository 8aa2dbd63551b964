"""What the sprite and sound table builders share: the scene files, the names they hold,
extra names kept by hand, and writing a table."""
import glob
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def words(name):
    return [w for w in re.split(r"[^a-z0-9]+", name.lower()) if w]


def add_name(v, out):
    """A text that is not a reference ("@path") is a name."""
    if isinstance(v, str) and v and not v.startswith("@"):
        out.add(v)


def add_names(v, out):
    for e in (v if isinstance(v, list) else [v]):
        add_name(e, out)


def field_names(obj, field_pattern, out):
    """Names held in controller fields whose names match `field_pattern`."""
    for ctl in obj.get("controllers", []) or []:
        if isinstance(ctl, dict) and isinstance(ctl.get("fields"), dict):
            for k, v in ctl["fields"].items():
                if field_pattern.search(k):
                    add_names(v, out)


def collect(names_in):
    """Runs `names_in(object, out)` over the root objects of every scene and prefab."""
    out = set()
    files = glob.glob(os.path.join(ROOT, "scenes", "*.json")) + glob.glob(os.path.join(ROOT, "scenes", "prefabs", "*.json"))
    for f in files:
        try:
            doc = json.load(open(f, encoding="utf-8"))
        except (OSError, ValueError):
            continue
        for o in (doc.get("objects", []) if isinstance(doc, dict) and "objects" in doc else [doc]):
            names_in(o, out)
    return out


def extra_names(file_name):
    """Names kept by hand in assets/tools/FILE_NAME, one per line ('#' starts a comment line)."""
    path = os.path.join(ROOT, "assets", "tools", file_name)
    if not os.path.exists(path):
        return set()
    return {l.strip() for l in open(path) if l.strip() and not l.startswith("#")}


def write_table(file_name, table, ensure_ascii=True):
    out = os.path.join(ROOT, "assets", file_name)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(table, f, indent=1, ensure_ascii=ensure_ascii)
        f.write("\n")
    return out
