#!/usr/bin/env python3
"""Draws the configuration's sprites as SVG: every prop level, the bullets, the looks,
pet heads, life-story icons and power-up icons (see tools/art/README.md).

    python3 tools/art/make_sprites.py             # writes the sprites that do not exist yet
    python3 tools/art/make_sprites.py --overwrite # redraws all of them
    python3 tools/art/make_sprites.py --out /tmp/preview  # draws into <dir>/道具 and <dir>/MainUI

The SVG files it writes are the source from then on: a hand-edited sprite is kept
unless --overwrite is given. New files are added to the folder's sprites.cmake.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing generated beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import props  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLASES = {"道具": props.all_sprites, "MainUI": ui.all_sprites}


def add_to_list(folder, files):
    """Adds the files to the folder's sprites.cmake, keeping every line already there."""
    list_path = os.path.join(folder, "sprites.cmake")
    with open(list_path, encoding="utf-8") as f:
        text = f.read()
    listed = set(re.findall(r"^\s+(\S+\.svg)\s*$", text, re.M))
    missing = sorted(f for f in files if f not in listed)
    if not missing:
        return 0
    head, tail = text.rsplit(")", 1)
    head = head.rstrip("\n") + "\n" + "".join(f"  {name}\n" for name in missing)
    with open(list_path, "w", encoding="utf-8") as f:
        f.write(head + ")" + tail)
    return len(missing)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--overwrite", action="store_true", help="redraw sprites that exist already")
    parser.add_argument("--out", help="draw into this folder instead of assets/sprites (no list is changed)")
    args = parser.parse_args()
    for atlas, make in ATLASES.items():
        folder = os.path.join(args.out or os.path.join(ROOT, "assets", "sprites"), atlas)
        os.makedirs(folder, exist_ok=True)
        written = []
        for name, svg in make().items():
            target = os.path.join(folder, name + ".svg")
            if os.path.exists(target) and not args.overwrite and not args.out:
                continue
            with open(target, "w", encoding="utf-8") as f:
                f.write(svg)
            written.append(name + ".svg")
        added = 0 if args.out else add_to_list(folder, [n + ".svg" for n in make()])
        print(f"{atlas}: {len(written)} written, {added} added to sprites.cmake")


if __name__ == "__main__":
    main()
