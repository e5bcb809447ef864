#!/usr/bin/env python3
"""Draws the frames of the match effects and the still effect sprites into
assets/sprites/道具/ (see tools/art/README.md, "Effects").

    python3 tools/art/effects.py              # only frames that do not exist yet
    python3 tools/art/effects.py --overwrite  # redraw them all
    python3 tools/art/effects.py --out /tmp/fx

Frames are named "<effect>_<n>", n counting from 1. Effects are light, not things: they
have no outline, like the highlights and the ghost's swipe, and fade by their opacities.
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # nothing generated beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import *  # noqa: E402,F401,F403 (the palette and the shape helpers)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLAS = "道具"


def ease_out(t):
    return 1 - (1 - t) ** 2


def rays(cx, cy, r_in, r_out, count, colour, width, opacity, turn=0.0):
    items = []
    for i in range(count):
        a = math.radians(turn + i * 360.0 / count)
        items.append(line(cx + r_in * math.cos(a), cy + r_in * math.sin(a),
                          cx + r_out * math.cos(a), cy + r_out * math.sin(a), colour, width, so=opacity))
    return items


def burst(cx, cy, r_out, r_in, points, colour, opacity, rotation=-90.0):
    return poly(star(cx, cy, r_out, r_in, points, rotation), colour, None, fo=opacity)


# 猎梦者攻击门: a ghost's blow on a door, 100 x 100, 5 frames at 12 fps: an impact star
# flares, three claw slashes rake across it, then both fade with flying sparks.
def attack_door(k):
    t = k / 4
    items = []
    size = 14 + 30 * ease_out(min(1.0, t * 1.6))
    fade = 1.0 if k < 3 else (0.55 if k == 3 else 0.2)
    items.append(circle(50, 50, size * 1.1, GLOW, None, fo=0.25 * fade))
    items.append(burst(50, 50, size, size * 0.45, 8, PALE, 0.9 * fade, -90 + 8 * k))
    items.append(burst(50, 50, size * 0.6, size * 0.28, 8, YELLOW, 0.85 * fade, -68 + 8 * k))
    if k >= 1:
        reach = min(1.0, k / 2)
        for i, dy in enumerate((-16, 0, 16)):
            x0, y0 = 22 + i * 4, 26 + dy + 6
            x1, y1 = x0 + 56 * reach, y0 + 30 * reach
            d = f"M{num(x0)} {num(y0)} Q{num((x0 + x1) / 2 + 6)} {num((y0 + y1) / 2 - 10)} {num(x1)} {num(y1)}"
            items.append(path(d, None, VIOLET, 9, so=0.8 * fade))
            items.append(path(d, None, PALE, 3.5, so=0.95 * fade))
    if k >= 2:
        spread = 30 + 10 * (k - 2)
        for i in range(6):
            a = math.radians(20 + i * 60 + 10 * k)
            items.append(sparkle(50 + spread * math.cos(a), 50 + spread * math.sin(a), 5 - (k - 2), PALE))
    return items


# 猎梦者狂暴: the berserk, 160 x 160 around the ghost, 6 frames at 10 fps: a red-violet aura
# swells from the ghost's middle with flame tongues licking up, flashes, and fades.
def berserk(k):
    t = k / 5
    cx, cy = 80, 92
    r = 26 + 46 * ease_out(t)
    fade = 1.0 if k < 4 else (0.55 if k == 4 else 0.25)
    items = [circle(cx, cy, r, RED, None, fo=0.22 * fade),
             circle(cx, cy, r * 0.72, VIOLET, None, fo=0.3 * fade),
             circle(cx, cy, r, None, RED, 6, so=0.8 * fade),
             circle(cx, cy, r * 0.72, None, GLOW, 3, so=0.7 * fade)]
    for i in range(7):
        a = -90 + (i - 3) * 24
        rad = math.radians(a)
        base_x, base_y = cx + r * 0.7 * math.cos(rad), cy + r * 0.7 * math.sin(rad)
        h = (18 + 10 * ((i + k) % 3)) * fade
        tip_x, tip_y = base_x + h * math.cos(rad), base_y + h * math.sin(rad)
        side = math.radians(a + 90)
        w = 6
        d = (f"M{num(base_x + w * math.cos(side))} {num(base_y + w * math.sin(side))} "
             f"Q{num(tip_x + 4 * math.cos(side))} {num((base_y + tip_y) / 2)} {num(tip_x)} {num(tip_y)} "
             f"Q{num(tip_x - 4 * math.cos(side))} {num((base_y + tip_y) / 2)} "
             f"{num(base_x - w * math.cos(side))} {num(base_y - w * math.sin(side))} Z")
        items.append(path(d, RED if i % 2 else VIOLET, None, fo=0.75 * fade))
    if k == 2:
        items.append(circle(cx, cy, r * 0.45, PALE, None, fo=0.5))
    return items


def bolt_ring(cx, cy, r, jag, count, turn):
    points = []
    for i in range(count * 2):
        a = math.radians(turn + i * 180.0 / count)
        rr = r + (jag if i % 2 else -jag)
        points.append(f"{num(cx + rr * math.cos(a))} {num(cy + rr * math.sin(a))}")
    return "M" + " L".join(points) + " Z"


# 猎梦者震撼: the shock on a launcher, 120 x 120, 6 frames at 12 fps looping for its 3 s: a
# jagged electric ring crackles round it, sparks jumping off.
def shock(k):
    cx, cy = 60, 60
    r = 38 + (2 if k % 2 else -2)
    ring = bolt_ring(cx, cy, r, 5, 14, k * 9)
    items = [circle(cx, cy, r + 8, CYAN, None, fo=0.12),
             path(ring, None, CYAN, 7, so=0.55),
             path(ring, None, PALE, 2.5, so=0.95)]
    for i in range(3):
        a = math.radians(k * 60 + i * 120)
        x, y = cx + (r + 10) * math.cos(a), cy + (r + 10) * math.sin(a)
        items.append(sparkle(x, y, 6 if (k + i) % 2 else 4, PALE))
        inner = bolt_ring(cx, cy, 16, 3, 6, k * 20 + i * 40)
    items.append(path(inner, None, CYAN, 3, so=0.45))
    return items


# The "MISS" pop above a ghost that dodged, 100 x 60, 5 frames at 12 fps: a pale word bursts
# in on a violet flash, overshoots, settles and floats off fading. The one word drawn in a
# sprite: a sound-word of the fight, drawn as shapes, the same in every language.
MISS_LETTERS = [
    # M
    "M6 40 V14 L16 28 L26 14 V40",
    # I
    "M36 14 V40",
    # S
    "M62 17 Q56 13 50 15 Q44 19 49 25 L57 29 Q63 33 57 38 Q51 41 45 37",
    # S
    "M88 17 Q82 13 76 15 Q70 19 75 25 L83 29 Q89 33 83 38 Q77 41 71 37",
]


def miss(k):
    scale = (0.5, 1.15, 1.0, 1.0, 1.0)[k]
    rise = (0, 0, 0, 4, 9)[k]
    fade = (1.0, 1.0, 1.0, 0.7, 0.35)[k]
    word = []
    for d in MISS_LETTERS:
        word.append(path(d, None, DEEP, 10, so=0.8 * fade))
    for d in MISS_LETTERS:
        word.append(path(d, None, PALE, 5.5, so=fade))
    items = []
    if k <= 2:
        items.append(burst(50, 30, 34 * scale, 20 * scale, 9, VIOLET, 0.45 * fade))
    cx, cy = 47, 27 - rise
    items.append(group(word, f"translate({num(cx + 3)} {num(cy + 3)}) scale({num(scale)}) translate(-47 -27)"))
    return items


# 能量罩: the energy hood over a door, 120 x 120, 5 frames at 10 fps looping for its 3 s: a
# blue dome rises over the door with a flash, and its rim shimmers.
def energy_hood(k):
    cx, base = 60, 104
    grow = (0.55, 0.9, 1.0, 1.0, 1.0)[k]
    r = 52 * grow
    dome = f"M{num(cx - r)} {num(base)} A{num(r)} {num(r * 1.5)} 0 0 1 {num(cx + r)} {num(base)} Z"
    items = [path(dome, CYAN, None, fo=0.22 + (0.2 if k == 1 else 0)),
             path(dome, None, CYAN, 5, so=0.85),
             path(dome, None, PALE, 2, so=0.8)]
    shine = math.radians(200 + k * 14)
    sx, sy = cx + r * 0.7 * math.cos(shine), base + r * 1.05 * math.sin(shine)
    items.append(sparkle(sx, sy, 7, PALE))
    for i in range(3):
        y = base - r * (0.35 + 0.3 * i) * 1.5 * 0.66
        half = r * math.sqrt(max(0.0, 1 - ((base - y) / (r * 1.5)) ** 2))
        items.append(line(cx - half * 0.8, y, cx + half * 0.8, y, PALE, 1.5, so=0.25 + 0.1 * ((i + k) % 3)))
    if k == 1:
        items.append(circle(cx, base - r * 0.6, r * 0.5, PALE, None, fo=0.35))
    return items


# 建造烟雾: the smoke puff of building and upgrading, 120 x 120, 5 frames at 10 fps: round puffs
# burst out from the floor, swell and thin away.
def build_smoke(k):
    t = k / 4
    spread = 10 + 34 * ease_out(t)
    size = 12 + 12 * ease_out(t)
    fade = (0.95, 0.95, 0.85, 0.55, 0.25)[k]
    items = []
    for i, a in enumerate((180, 215, 250, 290, 325, 360, 270)):
        rad = math.radians(a)
        x, y = 60 + spread * math.cos(rad), 84 + spread * 0.7 * math.sin(rad)
        s = size * (1.15 if i == 6 else 1.0)
        items.append(circle(x, y + 3, s, shade(GREY, 0.3), None, fo=fade))
        items.append(circle(x, y, s, DIM, None, fo=fade))
        items.append(circle(x - s * 0.3, y - s * 0.3, s * 0.45, "#FFFFFF", None, fo=0.2 * fade))
    return items


# 诱捕大网: the lure-trap net over a caught ghost, one still sprite 120 x 120: a rope net in
# warm lamp with knots, sagging into a round.
def trap_net():
    items = [circle(60, 60, 54, DEEP, None, fo=0.25)]
    strands = []
    r = 50
    for i in range(-3, 4):
        off = i * 14
        half = math.sqrt(r * r - off * off)
        # Each strand is a chord of the rim, sagging a little towards the middle.
        strands.append(f"M{num(60 - half)} {num(60 + off)} Q60 {num(60 + off * 0.8 + 4)} {num(60 + half)} {num(60 + off)}")
        strands.append(f"M{num(60 + off)} {num(60 - half)} Q{num(60 + off * 0.8)} 60 {num(60 + off)} {num(60 + half)}")
    for d in strands:
        items.append(path(d, None, OUTLINE, 6, so=0.9))
    for d in strands:
        items.append(path(d, None, LAMP, 3))
    items.append(circle(60, 60, 52, None, OUTLINE, 8))
    items.append(circle(60, 60, 52, None, shade(LAMP, 0.3), 4))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        items.append(circle(60 + 52 * math.cos(a), 60 + 52 * math.sin(a), 4.5, LAMP, OUTLINE, 2.5))
    return items


# 攻击白光: the hit flash over a struck door, 100 x 100, drawn white so the flash's fade is its
# only colour: a soft rounded glow the size of a cell.
def hit_flash():
    return [rect(6, 6, 88, 88, 18, "#FFFFFF", None, fo=0.35),
            rect(14, 14, 72, 72, 14, "#FFFFFF", None, fo=0.55),
            rect(24, 24, 52, 52, 10, "#FFFFFF", None, fo=0.8)]


CLIPS = [
    ("猎梦者攻击门", 5, 100, 100, None, attack_door, "a ghost's blow on a door"),
    ("猎梦者狂暴", 6, 160, 160, "0.5 0.3", berserk, "the berserk aura"),
    ("猎梦者震撼", 6, 120, 120, None, shock, "the shock's electric ring"),
    ("Miss", 5, 100, 60, None, miss, "the MISS pop"),
    ("能量罩", 5, 120, 120, "0.5 0.2", energy_hood, "the energy hood's dome"),
    ("建造烟雾", 5, 120, 120, "0.5 0.2", build_smoke, "the build smoke puff"),
]
STILLS = [
    ("诱捕大网", 120, 120, trap_net, "Lure-trap net over a caught ghost"),
    ("攻击白光", 100, 100, hit_flash, "Hit flash: white, faded out by the game"),
]


def all_sprites():
    out = {}
    for name, count, w, h, pivot, draw, what in CLIPS:
        for k in range(count):
            out[f"{name}_{k + 1}"] = document(w, h, f"{name}: {what}, frame {k + 1} of {count}", draw(k), pivot)
    for name, w, h, draw, what in STILLS:
        out[name] = document(w, h, what, draw())
    return out


def main():
    import make_sprites
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--overwrite", action="store_true", help="redraw frames that exist already")
    parser.add_argument("--out", help="draw into this folder instead of assets/sprites/道具 (no list is changed)")
    args = parser.parse_args()
    folder = args.out or os.path.join(ROOT, "assets", "sprites", ATLAS)
    os.makedirs(folder, exist_ok=True)
    sprites = all_sprites()
    written = []
    for name, svg in sprites.items():
        target = os.path.join(folder, name + ".svg")
        if os.path.exists(target) and not args.overwrite and not args.out:
            continue
        with open(target, "w", encoding="utf-8") as f:
            f.write(svg)
        written.append(name + ".svg")
    added = 0 if args.out else make_sprites.add_to_list(folder, [n + ".svg" for n in sprites])
    print(f"{ATLAS}: {len(sprites)} effect sprites, {len(written)} written, {added} added to sprites.cmake")


if __name__ == "__main__":
    main()
