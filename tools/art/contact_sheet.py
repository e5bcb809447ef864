#!/usr/bin/env python3
"""Lays SVG sprites side by side on the night-navy background, as one SVG, so a folder
can be looked at the way the game shows it (the atlas pages are transparent).

    python3 tools/art/contact_sheet.py assets/sprites/道具 /tmp/sheet/props_sheet.svg
    build/.../atlas_packer /tmp/sheet /tmp/sheet/out sheet   # rasterise it to a PNG

Sprites are placed in rows, in name order, at their own size (--scale to shrink).
"""
import argparse
import os
import re

NAVY = "#1B1F3B"
GAP = 12


def read_sprite(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    root = re.search(r"<svg\b[^>]*>", text).group(0)
    width = float(re.search(r'\bwidth="([\d.]+)', root).group(1))
    height = float(re.search(r'\bheight="([\d.]+)', root).group(1))
    inner = text[text.index(root) + len(root):text.rindex("</svg>")]
    return width, height, inner


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("output")
    parser.add_argument("--width", type=float, default=1900)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--match", default="", help="only sprites whose name contains this")
    args = parser.parse_args()
    names = sorted(n for n in os.listdir(args.folder) if n.endswith(".svg") and args.match in n)
    x = y = GAP
    row_height = 0.0
    placed = []
    for name in names:
        w, h, inner = read_sprite(os.path.join(args.folder, name))
        w, h = w * args.scale, h * args.scale
        if x + w + GAP > args.width:
            x, y = GAP, y + row_height + GAP
            row_height = 0.0
        placed.append(f'<g transform="translate({x:.1f} {y:.1f}) scale({args.scale})">{inner}</g>')
        x += w + GAP
        row_height = max(row_height, h)
    height = y + row_height + GAP
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{args.width:.0f}" height="{height:.0f}" '
                f'viewBox="0 0 {args.width:.0f} {height:.0f}">\n<rect width="100%" height="100%" fill="{NAVY}"/>\n'
                + "\n".join(placed) + "\n</svg>\n")
    print(f"{len(placed)} sprites, {args.width:.0f} x {height:.0f}")


if __name__ == "__main__":
    main()
