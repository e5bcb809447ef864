#!/usr/bin/env python3
"""Lays animation clips out to be checked by eye, one clip a row on the night-navy background:
its frames in order, then all of them stacked faintly (an onion skin: what jitters or slides
shows as a blur), then the frames at phone size. A line marks each frame's pivot (the floor).

    python3 tools/art/clip_sheet.py assets/sprites/道具 /tmp/clips/survivor1.svg Survivor1_idle Survivor1_run
    <build dir>/bin/atlas_packer /tmp/clips /tmp/clips/out clips   # then view /tmp/clips/out/clips_0.png

A clip is the frames <clip>_1, <clip>_2, ... that exist in the folder.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing generated beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contact_sheet import read_sprite  # noqa: E402

NAVY = "#1B1F3B"
GUIDE = "#5CE1E6"
GAP = 14


def frames_of(folder, clip):
    out = []
    n = 1
    while os.path.exists(os.path.join(folder, f"{clip}_{n}.svg")):
        out.append(os.path.join(folder, f"{clip}_{n}.svg"))
        n += 1
    return out


def pivot_of(path):
    with open(path, encoding="utf-8") as f:
        root = re.search(r"<svg\b[^>]*>", f.read()).group(0)
    m = re.search(r'data-pivot="([\d.]+)\s+([\d.]+)"', root)
    return (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("output")
    parser.add_argument("clips", nargs="+")
    parser.add_argument("--scale", type=float, default=1.0, help="size of the frames in the first part of a row")
    parser.add_argument("--phone", type=float, default=0.5, help="size of the phone-size copies (0 for none)")
    args = parser.parse_args()
    y = GAP
    width = 0.0
    parts = []
    for clip in args.clips:
        files = frames_of(args.folder, clip)
        if not files:
            raise SystemExit(f"no frames {clip}_1.svg ... in {args.folder}")
        sprites = [read_sprite(f) for f in files]
        px, py = pivot_of(files[0])
        w, h = sprites[0][0], sprites[0][1]
        row_h = h * args.scale
        x = GAP
        guide_y = y + h * (1 - py) * args.scale
        for fw, fh, inner in sprites:
            s = args.scale
            parts.append(f'<g transform="translate({x:.1f} {y:.1f}) scale({s})">{inner}</g>')
            gx = x + fw * px * s
            parts.append(f'<path d="M{x:.1f} {guide_y:.1f} H{x + fw * s:.1f} M{gx:.1f} {guide_y - 6:.1f} V{guide_y + 6:.1f}" '
                         f'fill="none" stroke="{GUIDE}" stroke-width="1" stroke-opacity="0.7"/>')
            x += fw * s + GAP
        # Onion skin: every frame over the others, faint.
        x += GAP
        for fw, fh, inner in sprites:
            faint = re.sub(r'(fill|stroke)-opacity="[\d.]+"', "", inner)
            opacity = max(0.15, 1.0 / len(sprites))
            faint = re.sub(r'<(path|rect|circle|ellipse|polygon|polyline|line)\b',
                           f'<\\1 fill-opacity="{opacity:.2f}" stroke-opacity="{opacity:.2f}"', faint)
            parts.append(f'<g transform="translate({x:.1f} {y:.1f}) scale({args.scale})">{faint}</g>')
        parts.append(f'<path d="M{x:.1f} {guide_y:.1f} H{x + w * args.scale:.1f}" fill="none" stroke="{GUIDE}" '
                     f'stroke-width="1" stroke-opacity="0.7"/>')
        x += w * args.scale + GAP * 2
        if args.phone > 0:
            py_top = y + row_h - h * args.phone
            for fw, fh, inner in sprites:
                parts.append(f'<g transform="translate({x:.1f} {py_top:.1f}) scale({args.phone})">{inner}</g>')
                x += fw * args.phone + 4
        width = max(width, x + GAP)
        y += row_h + GAP
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{y:.0f}" '
                f'viewBox="0 0 {width:.0f} {y:.0f}">\n<rect width="100%" height="100%" fill="{NAVY}"/>\n'
                + "\n".join(parts) + "\n</svg>\n")
    print(f"{len(args.clips)} clips, {width:.0f} x {y:.0f}")


if __name__ == "__main__":
    main()
