#!/usr/bin/env python3
"""Animation frames of every character for the atlas "道具": the five survivor looks, the
three Dream Hunter looks and the four pets, drawn from a pose per frame (tools/art/README.md).

    python3 tools/art/characters.py               # writes the frames that do not exist yet
    python3 tools/art/characters.py --overwrite   # redraws all of them (loses hand edits)
    python3 tools/art/characters.py --out /tmp/chars   # draws elsewhere, no list is changed
    python3 tools/art/characters.py --match Ghost2     # only frames whose name contains this

Frames are named <Look>_<clip>_<n>, n from 1. Side-facing frames face right; the game mirrors
them. Every frame of a look has the same canvas and the same pivot (the point on the floor
under the character), so switching frames or clips never shifts the character.
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # nothing generated beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import *  # noqa: E402,F401,F403 (the palette and the shape helpers)
from rig import Affine, posed, lerp, mix, add, smooth_d, blob, limb  # noqa: E402
import ui  # noqa: E402 (the looks' colours, so the frames match the portraits)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLAS = "道具"
S = WORLD_STROKE          # main outline
S2 = 3                    # outline of small parts (hands, slippers, lantern), as the portraits
WHITE = "#FFFFFF"
PIVOT = "0.5 0.1"         # the feet: centre, a tenth of the height up from the bottom


def tau(x):
    return 2 * math.pi * x


# =========================================================================== survivors
SW_, SH_ = 90, 110        # canvas of a standing survivor
SCX = 45                  # pivot x
GROUND = 99               # pivot y (0.1 of the height from the bottom)
HIP_Y = 83
HEAD = (47, 33)           # head centre at rest
HEAD_R = 21


def eyes_34(hx, ey, r, state, sw=2.6):
    """Two eyes of a head turned three-quarters to the right: the far one a little narrower."""
    items = []
    for ex, sx in ((hx + 0.04 * r, 1.0), (hx + 0.56 * r, 0.82)):
        if state == "open":
            items.append(ellipse(ex, ey, 0.12 * r * sx, 0.17 * r, DEEP, None))
            items.append(circle(ex + 0.04 * r, ey - 0.06 * r, 0.055 * r, WHITE, None))
        else:  # a blink or asleep: a closed, smiling lid
            w = 0.15 * r * sx
            items.append(path(f"M{num(ex - w)} {num(ey - 0.02 * r)} Q{num(ex)} {num(ey + 0.13 * r)} "
                              f"{num(ex + w)} {num(ey - 0.02 * r)}", None, DEEP, sw))
    return items


def hair_back_34(style, hair, hx, hy, r, lag=(0.0, 0.0)):
    """Hair behind the head (and for long hair behind the shoulders), three-quarter view."""
    lx, ly = lag
    if style == "pigtails":
        return [circle(hx + 0.86 * r + lx * 0.6, hy + 0.38 * r + ly * 0.6, 0.36 * r, hair, OUTLINE, S),
                circle(hx - 1.02 * r + lx, hy + 0.34 * r + ly, 0.44 * r, hair, OUTLINE, S)]
    if style == "bun":
        return [circle(hx - 0.34 * r + lx * 0.5, hy - 0.9 * r + ly * 0.5, 0.4 * r, hair, OUTLINE, S)]
    if style == "long":
        return [path(f"M{num(hx - 0.96 * r)} {num(hy - 0.35 * r)} "
                     f"C{num(hx - 1.28 * r + lx * 0.5)} {num(hy + 0.3 * r)} {num(hx - 1.2 * r + lx)} {num(hy + 1.0 * r + ly)} "
                     f"{num(hx - 0.78 * r + lx)} {num(hy + 1.22 * r + ly)} "
                     f"Q{num(hx - 0.1 * r)} {num(hy + 1.34 * r)} {num(hx + 0.62 * r)} {num(hy + 1.02 * r)} "
                     f"L{num(hx + 0.9 * r)} {num(hy + 0.1 * r)} Z", hair, OUTLINE, S)]
    return []


def hair_front_34(style, hair, hx, hy, r, lag=(0.0, 0.0)):
    """The cap of hair over the top of a head turned three-quarters to the right."""
    def p(x, y):
        return f"{num(hx + x * r)} {num(hy + y * r)}"
    if style == "spiky":
        pts = [(hx - 1.02 * r, hy + 0.3 * r)]
        for k in range(7):
            a = math.radians(172 - k * 27)
            tip = math.radians(172 - k * 27 + 14)
            valley = math.radians(172 - k * 27 - 13.5)
            pts.append((hx + 1.36 * r * math.cos(tip), hy - 1.36 * r * math.sin(tip)))
            if k < 6:
                pts.append((hx + 0.98 * r * math.cos(valley), hy - 0.98 * r * math.sin(valley)))
            del a
        pts += [(hx + 1.0 * r, hy - 0.12 * r), (hx + 0.74 * r, hy - 0.42 * r), (hx + 0.5 * r, hy - 0.22 * r),
                (hx + 0.24 * r, hy - 0.48 * r), (hx - 0.04 * r, hy - 0.22 * r), (hx - 0.3 * r, hy - 0.38 * r),
                (hx - 0.42 * r, hy + 0.08 * r), (hx - 0.58 * r, hy + 0.5 * r), (hx - 0.86 * r, hy + 0.5 * r)]
        return [poly(pts, hair, OUTLINE, S)]
    items = [path(f"M{p(-1.0, 0.36)} C{p(-1.2, -1.2)} {p(0.65, -1.62)} {p(1.0, -0.15)} "
                  f"Q{p(0.72, -0.46)} {p(0.32, -0.42)} Q{p(-0.05, -0.32)} {p(-0.26, -0.02)} "
                  f"Q{p(-0.4, 0.22)} {p(-0.58, 0.34)} Q{p(-0.84, 0.4)} {p(-1.0, 0.36)} Z", hair, OUTLINE, S)]
    if style == "long":
        # The night cap of the portrait, its tip flopping back (it trails when running).
        lx, ly = lag
        tip = (hx - 1.34 * r + lx, hy - 1.0 * r + ly)
        items.append(path(f"M{p(0.97, -0.62)} C{p(0.8, -1.3)} {p(-0.55, -1.55)} {num(tip[0])} {num(tip[1])} "
                          f"Q{p(-0.78, -0.88)} {p(-0.98, -0.34)} Q{p(0.0, -0.72)} {p(0.97, -0.62)} Z", DUSK, OUTLINE, S))
        items.append(path(f"M{p(-0.62, -0.82)} Q{p(0.1, -1.2)} {p(0.62, -0.98)}", None, WHITE, 3, so=0.2))
        items.append(poly(star(tip[0], tip[1], 0.26 * r, 0.12 * r, rotation=-80), YELLOW, OUTLINE, 2))
    return items


def survivor_head_34(look, hx, hy, eyes="open", mouth="smile", lag=(0.0, 0.0)):
    hair, _, _, style = ui.STUDENTS[look - 1]
    r = HEAD_R
    items = hair_back_34(style, hair, hx, hy, r, lag)
    items.append(circle(hx, hy, r, LAMP, OUTLINE, S))
    items += hair_front_34(style, hair, hx, hy, r, lag)
    ey = hy + 0.24 * r
    items += eyes_34(hx, ey, r, eyes)
    items.append(ellipse(hx - 0.24 * r, ey + 0.3 * r, 0.15 * r, 0.085 * r, RED, None, fo=0.5))
    items.append(ellipse(hx + 0.8 * r, ey + 0.28 * r, 0.09 * r, 0.08 * r, RED, None, fo=0.5))
    mx, my = hx + 0.32 * r, hy + 0.62 * r
    if mouth == "open":
        items.append(path(f"M{num(mx - 0.13 * r)} {num(my - 0.04 * r)} Q{num(mx)} {num(my + 0.26 * r)} "
                          f"{num(mx + 0.13 * r)} {num(my - 0.04 * r)} Z", DEEP, DEEP, 1.5))
    else:
        items.append(path(f"M{num(mx - 0.12 * r)} {num(my)} Q{num(mx)} {num(my + 0.12 * r)} {num(mx + 0.12 * r)} {num(my)}",
                          None, DEEP, 2.2))
    return items


def arm_points(shoulder, fwd, hang):
    """Shoulder, elbow, hand of an arm: fwd in -1..1 swings it back..forward (bent when
    running); hang=True for an arm at rest beside the body."""
    sx, sy = shoulder
    if hang is not None:
        side, lift = hang
        return [(sx, sy), (sx + side * 4, sy + 8 - lift), (sx + side * 5.5, sy + 15 - lift)]
    t = (fwd + 1) / 2
    elbow = mix((sx - 7, sy + 7), (sx + 8, sy + 8), t)
    hand = mix((sx - 14, sy + 14), (sx + 18, sy + 5), t)
    return [(sx, sy), elbow, hand]


def survivor_frame(look, pose):
    """One standing or running frame. pose keys: bob (px down), lean (degrees, forward is +),
    breath (px the shoulders rise), feet [(dx, lift) near, far], arms [fwd near, far] or None
    to hang, eyes, mouth, lag (hair trailing)."""
    _, pyjama, trim, style = ui.STUDENTS[look - 1]
    pants = shade(pyjama, 0.3)
    bob = pose.get("bob", 0.0)
    lean = pose.get("lean", 0.0)
    breath = pose.get("breath", 0.0)
    upper = Affine.move(0, bob) @ Affine.turn(lean, SCX, HIP_Y + 2)
    items = [ellipse(SCX, GROUND, 21, 5.5, DEEP, None, fo=0.6)]

    # Legs and slippers, the far leg first and a fold darker.
    hips = [upper((SCX - 4, HIP_Y)), upper((SCX + 4, HIP_Y - 1))]
    legs = []
    for k, ((dx, lift), hip) in enumerate(zip(pose["feet"], hips)):
        base = SCX - 6 if k == 0 else SCX + 6
        ground = GROUND - 5 if k == 0 else GROUND - 6.5
        ankle = (base + dx, ground - lift)
        knee = mix(hip, ankle, 0.5)
        knee = (knee[0] + 1.5 + lift * 0.25, knee[1])
        part = limb([hip, knee, ankle], pants, 8)
        part.append(ellipse(ankle[0] + 3, ankle[1] + 1.2, 7, 4.2, PALE if k == 0 else DIM, OUTLINE, S2))
        legs.append(part)
    items += legs[1] + legs[0]

    # Upper body: far arm, long hair, torso, near arm, head.
    top = 54 - breath
    hem = 86
    x0, x1 = SCX - 17, SCX + 17
    body = []
    arms = pose.get("arms")
    far_sh, near_sh = (SCX + 11, top + 6), (SCX - 11, top + 7)
    if arms is None:
        far = arm_points(far_sh, 0, (1, breath * 0.5))
        near = arm_points(near_sh, 0, (-1, breath * 0.5))
    else:
        # Running, the shoulders turn with the body: both swing about its middle.
        near = arm_points((SCX - 5, top + 8), arms[0], None)
        far = arm_points((SCX + 8, top + 6), arms[1], None)
    body += limb(far, shade(pyjama, 0.3), 7)
    body.append(circle(far[-1][0], far[-1][1], 4.3, shade(LAMP, 0.3), OUTLINE, S2))
    hx, hy = HEAD[0], HEAD[1] - breath - pose.get("head_up", 0.0)
    lag = pose.get("lag", (0.0, 0.0))
    if style == "long":
        body += hair_back_34(style, ui.STUDENTS[look - 1][0], hx, hy, HEAD_R, lag)
    body.append(path(f"M{num(x0)} {num(hem - 5)} Q{num(x0)} {num(hem)} {num(x0 + 5)} {num(hem)} H{num(x1 - 5)} "
                     f"Q{num(x1)} {num(hem)} {num(x1)} {num(hem - 5)} C{num(x1 + 1)} {num(top + 12)} {num(x1 - 7)} "
                     f"{num(top)} {num(SCX + 1)} {num(top)} C{num(SCX - 8)} {num(top)} {num(x0 - 1)} {num(top + 12)} "
                     f"{num(x0)} {num(hem - 5)} Z", pyjama, OUTLINE, S))
    # Pyjama trim: the placket and buttons turned to the front, the hem band, the collar.
    px = SCX + 6
    body.append(path(f"M{num(px)} {num(top + 5)} V{num(hem - 2)}", None, trim, 3))
    for y in (top + 11, top + 20):
        body.append(circle(px + 3.5, y, 2.2, trim, OUTLINE, 1.5))
    body.append(path(f"M{num(x0 + 2)} {num(hem - 5)} H{num(x1 - 2)}", None, trim, 3, so=0.8))
    body.append(path(f"M{num(SCX - 9)} {num(top + 4)} C{num(SCX - 5)} {num(top - 1)} {num(SCX + 8)} {num(top - 2)} "
                     f"{num(SCX + 12)} {num(top + 3)}", None, WHITE, 4, so=0.2))
    body += limb(near, pyjama, 7)
    body.append(circle(near[-1][0], near[-1][1], 4.5, LAMP, OUTLINE, S2))
    if style != "long":
        body += hair_back_34(style, ui.STUDENTS[look - 1][0], hx, hy, HEAD_R, lag)
    body += survivor_head_34(look, hx, hy, pose.get("eyes", "open"), pose.get("mouth", "smile"), lag)
    items.append(posed(body, upper))
    return items


def survivor_feet_run(k, frames=6, stride=22.0, stance=0.4, lift=8.0):
    """Foot offsets (dx, lift) of the near and far leg in run frame k. A planted foot moves
    back by the same step every frame (stride / (stance * frames) px), so at the game's run
    speed it does not slide."""
    out = []
    for offset in (0.0, 0.5):
        p = (k / frames + offset) % 1.0
        if p < stance:
            dx = stride / 2 - stride * p / stance
            up = 0.0
        else:
            s = (p - stance) / (1 - stance)
            e = 0.5 - 0.5 * math.cos(math.pi * s)
            dx = -stride / 2 + stride * e
            up = lift * math.sin(math.pi * s)
        out.append((dx, up))
    return out


def survivor_idle(look, k):
    breath = [0, 1, 2, 1][k]
    return survivor_frame(look, {"breath": breath, "feet": [(0, 0), (0, 0)], "arms": None,
                                 "eyes": "blink" if k == 2 else "open"})


def survivor_run(look, k):
    feet = survivor_feet_run(k)
    bob = [0.0, 1.5, -2.0, 0.0, 1.5, -2.0][k]
    near_fwd = -math.cos(tau(k / 6))
    # Hair trails back and lags the bob by a frame.
    prev = [0.0, 1.5, -2.0, 0.0, 1.5, -2.0][(k - 1) % 6]
    return survivor_frame(look, {"bob": bob, "lean": 8, "feet": feet, "arms": [near_fwd, -near_fwd],
                                 "mouth": "open", "lag": (-2.0, prev * 0.8 - bob * 0.4)})


# --------------------------------------------------------------------------- asleep
SLW, SLH = 90, 100        # canvas of a survivor asleep, lying along the bed, head at the top


def hair_front_front(style, hair, cx, cy, r):
    """The fringe of the front view (ui.student_hair_front) at the world outline."""
    if style == "spiky":
        pts = [(cx - r * 1.02, cy)]
        for k in range(6):
            x = cx - r + k * r * 0.4
            pts += [(x, cy - r * 0.9 - (r * 0.22 if k % 2 == 0 else 0)), (x + r * 0.2, cy - r * 0.6)]
        pts += [(cx + r * 1.02, cy), (cx + r * 0.62, cy - r * 0.38), (cx + r * 0.3, cy - r * 0.18), (cx, cy - r * 0.42),
                (cx - r * 0.32, cy - r * 0.2), (cx - r * 0.62, cy - r * 0.4)]
        return [poly(pts, hair, OUTLINE, S)]
    return [path(f"M{num(cx - r)} {num(cy + r * 0.05)} C{num(cx - r * 1.02)} {num(cy - r * 1.2)} {num(cx + r * 1.02)} "
                 f"{num(cy - r * 1.2)} {num(cx + r)} {num(cy + r * 0.05)} Q{num(cx + r * 0.5)} {num(cy - r * 0.55)} "
                 f"{num(cx - r * 0.1)} {num(cy - r * 0.42)} Q{num(cx - r * 0.6)} {num(cy - r * 0.3)} {num(cx - r)} "
                 f"{num(cy + r * 0.05)} Z", hair, OUTLINE, S)]


def survivor_sleep(look, k):
    hair, pyjama, trim, style = ui.STUDENTS[look - 1]
    b = [0.0, 1.5][k]  # the breath: the blanket swells over the back, the head rises a little
    items = []
    # Head on its cheek, turned to the viewer, at the top of the bed.
    hx, hy, r = 40, 31 - b * 0.4, 17
    head = []
    if style == "pigtails":
        head += [circle(hx - r * 1.05, hy + r * 0.25, r * 0.42, hair, OUTLINE, S),
                 circle(hx + r * 1.05, hy + r * 0.25, r * 0.42, hair, OUTLINE, S)]
    elif style == "bun":
        head.append(circle(hx, hy - r * 1.02, r * 0.42, hair, OUTLINE, S))
    elif style == "long":
        head.append(path(f"M{num(hx - r * 1.02)} {num(hy - r * 0.2)} V{num(hy + r * 1.0)} Q{num(hx)} {num(hy + r * 1.25)} "
                         f"{num(hx + r * 1.02)} {num(hy + r * 1.0)} V{num(hy - r * 0.2)} Z", hair, OUTLINE, S))
    head.append(circle(hx, hy, r, LAMP, OUTLINE, S))
    head += hair_front_front(style, hair, hx, hy, r)
    ey = hy + r * 0.22
    for ex in (hx - r * 0.38, hx + r * 0.38):
        head.append(path(f"M{num(ex - r * 0.16)} {num(ey)} Q{num(ex)} {num(ey + r * 0.16)} {num(ex + r * 0.16)} {num(ey)}",
                         None, DEEP, 2.6))
    for ex in (hx - r * 0.62, hx + r * 0.62):
        head.append(ellipse(ex, ey + r * 0.28, r * 0.15, r * 0.09, RED, None, fo=0.5))
    head.append(ellipse(hx + r * 0.05, hy + r * 0.6, r * 0.09, r * 0.07 + b * 0.5, DEEP, None))
    if style == "long":
        head.append(path(f"M{num(hx - r * 0.95)} {num(hy - r * 0.45)} Q{num(hx)} {num(hy - r * 1.45)} {num(hx + r * 1.25)} "
                         f"{num(hy - r * 1.15)} Q{num(hx + r * 0.6)} {num(hy - r * 0.8)} {num(hx + r * 0.95)} "
                         f"{num(hy - r * 0.45)} Z", DUSK, OUTLINE, S))
        head.append(poly(star(hx + r * 1.25, hy - r * 1.15, r * 0.24, r * 0.11), YELLOW, OUTLINE, 2))
    items.append(posed(head, Affine.turn(-16, hx, hy)))

    # The blanket over a body curled on its side, a bean longer than wide: narrow at the
    # shoulders under the chin, the back and hip round on the right, the waist in and the
    # knees drawn up out to the left at the bottom.
    s = b * 1.5
    cover = []
    blanket = [(20, 52), (42, 45 - b), (64, 47 - b * 0.5), (73 + s * 0.5, 58), (78 + s, 74), (72, 89), (54, 96),
               (32, 96), (15, 91), (11, 82), (19, 71), (17, 60)]
    cover.append(blob(blanket, pyjama))
    # Folds: the thigh of the drawn-up knees, a lighter band along the back, a trim stripe.
    cover.append(path(f"M{num(15)} {num(83)} Q{num(34)} {num(72 - s * 0.3)} {num(52)} {num(80)}",
                      None, shade(pyjama, 0.3), 3.5))
    cover.append(path(f"M{num(24)} {num(92)} Q{num(50)} {num(94)} {num(70)} {num(85)}", None, trim, 3.5, so=0.8))
    cover.append(path(f"M{num(64)} {num(55 - b)} Q{num(72 + s * 0.5)} {num(60)} {num(74 + s * 0.6)} {num(70)}",
                      None, WHITE, 4, so=0.2))
    # The sheet turned down over the blanket's edge, as on the bed.
    fold = [(16, 52 + b * 0.2), (41, 43 - b), (67, 46 - b * 0.5), (68, 53 - b * 0.5), (41, 50 - b), (18, 59)]
    cover.append(blob(fold, PALE, OUTLINE, S2, corners=(0, 2, 3, 5)))
    # A hand holding the edge, in its pyjama cuff.
    hand = (58, 47 - b * 0.8)
    cover.append(ellipse(hand[0] + 6, hand[1] + 2, 5.5, 4.5, pyjama, OUTLINE, S2))
    cover.append(circle(hand[0], hand[1], 4.6, LAMP, OUTLINE, S2))
    # Lowered a little under the chin, so the sleeping mouth shows.
    items.append(posed(cover, Affine.move(0, 3) @ Affine.stretch(1, 0.93, 0, 45)))
    return items


# =========================================================================== ghosts
GW, GH = 140, 150         # canvas of a Dream Hunter (room for the swipe in front)
GCX = 70                  # pivot x
GFLOOR = 135              # pivot y: the floor under the floating ghost
G_TOP, G_W, G_BOTTOM = 40, 64, 118
G_FRONT_SHOULDER = (GCX + 0.41 * G_W, G_TOP + 0.92 * G_W)


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def ghost_outline(look, phase, drag, amp=4.0, waves=4):
    """The sheet of ui.hunter_shape as points (a dome, a peaked hood for look 1), its hem a
    wave that travels with phase; drag pulls the lower part back (negative: to the left)."""
    cx, top, w, bottom = GCX, G_TOP, G_W, G_BOTTOM
    half = w / 2
    ys = top + 0.45 * w
    peak = top - 0.28 * w if look == 1 else top
    ax = cx - 0.05 * w  # the crown sits a little back: the ghost is turned to the right
    n = 28
    hem = [(cx + half - w * i / n, bottom + amp * math.sin(tau(waves * i / n) + phase)) for i in range(n + 1)]
    pts = [hem[-1], (cx - half - 0.5, lerp(bottom, ys, 0.35)), (cx - half, lerp(bottom, ys, 0.7))]
    left = [(cx - half, ys), (cx - half, top + 0.05 * w), (ax - 0.4 * half, peak), (ax, peak)]
    right = [(ax, peak), (ax + 0.4 * half, peak), (cx + half, top + 0.05 * w), (cx + half, ys)]
    pts += [bez(*left, t / 6) for t in range(7)]
    pts += [bez(*right, t / 6) for t in range(1, 7)]
    pts += [(cx + half + 1, lerp(ys, bottom, 0.3)), (cx + half + 0.5, lerp(ys, bottom, 0.65))]
    first_hem = len(pts)
    pts += hem
    corners = {first_hem, len(pts) - 1, 0}
    if look == 1:
        corners.add(3 + 6)  # the hood's peak
    # The last hem point is the first point: drop it, the path closes there.
    pts = pts[:-1]
    corners = {c % len(pts) for c in corners}

    def pulled(p):
        if p[1] <= ys:
            return p
        f = (p[1] - ys) / (bottom - ys)
        return (p[0] + drag * f * f, p[1])
    return [pulled(p) for p in pts], corners, pulled


def ghost_eyes(look, state, ecx, ey):
    body, eyes, _ = ui.HUNTERS[look - 1]
    w = G_W
    big = 1.15 if state == "fierce" else 1.0
    items = []
    for side, ex, sx in ((-1, ecx - 0.16 * w, 1.0), (1, ecx + 0.16 * w, 0.82)):
        k = big
        if state == "blink":
            items.append(path(f"M{num(ex - 0.08 * w * sx)} {num(ey)} Q{num(ex)} {num(ey + 0.06 * w)} "
                              f"{num(ex + 0.08 * w * sx)} {num(ey)}", None, DEEP, 3))
        elif look == 2:
            items.append(ellipse(ex, ey, 0.07 * w * sx * k, 0.1 * w * k, eyes, None))
            items.append(circle(ex + 0.02 * w, ey - 0.04 * w, 0.025 * w, WHITE, None))
        else:
            a = (ex - side * 0.11 * w * sx * k, ey - 0.08 * w * k)
            b = (ex + side * 0.09 * w * sx * k, ey - 0.01 * w * k)
            c = (ex, ey + 0.12 * w * k)
            items.append(path(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])} Q{num(c[0])} {num(c[1])} "
                              f"{num(a[0])} {num(a[1])} Z", eyes, OUTLINE, 2))
    return items


def ghost_mouth(state, mx, my):
    w = G_W
    if state == "open":
        items = [ellipse(mx, my + 0.03 * w, 0.1 * w, 0.085 * w, DEEP, OUTLINE, 2)]
        for fx in (mx - 0.045 * w, mx + 0.045 * w):
            items.append(poly([(fx - 2.2, my - 0.04 * w), (fx + 2.2, my - 0.04 * w), (fx, my + 0.02 * w)], PALE, None))
        return items
    return [path(f"M{num(mx - 0.14 * w)} {num(my)} Q{num(mx)} {num(my + 0.1 * w)} {num(mx + 0.14 * w)} {num(my)} "
                 f"Q{num(mx)} {num(my + 0.04 * w)} {num(mx - 0.14 * w)} {num(my)} Z", DEEP, None)]


def claws(hand, direction, colour):
    """Three claws fanned from a hand along a direction (degrees, 0 is right, down is +)."""
    items = []
    for spread in (-28, 0, 28):
        a = math.radians(direction + spread)
        tip = (hand[0] + 8 * math.cos(a), hand[1] + 8 * math.sin(a))
        start = (hand[0] + 3 * math.cos(a), hand[1] + 3 * math.sin(a))
        items += limb([start, tip], colour, 2.5, 1.6)
    return items


def lantern(hand, angle, lit=1.0):
    """The lantern of ui.hunter_extras hung from a hand; angle swings it (0 hangs down)."""
    a = math.radians(angle)
    down = (-math.sin(a), math.cos(a))
    top = (hand[0] + down[0] * 6, hand[1] + down[1] * 6)
    centre = (hand[0] + down[0] * 14, hand[1] + down[1] * 14)
    body = [circle(centre[0], centre[1], 14, YELLOW, None, fo=0.28 * lit),
            rect(centre[0] - 3.5, centre[1] - 10.5, 7, 4, 1.5, METAL, OUTLINE, 2),
            rect(centre[0] - 6.5, centre[1] - 7.5, 13, 15, 3.5, YELLOW, OUTLINE, S2),
            line(centre[0], centre[1] - 3, centre[0], centre[1] + 3, LAMP, 3),
            path(f"M{num(centre[0] - 3.5)} {num(centre[1] - 4)} V{num(centre[1] + 1)}", None, WHITE, 2, so=0.5)]
    turned = posed(body, Affine.turn(angle, centre[0], centre[1]))
    return [line(hand[0], hand[1], top[0], top[1], OUTLINE, 2.5), turned]


def swipe_arc(centre, radius, start, end, thick, opacity):
    """A crescent of ghost light swept from start to end (degrees, clockwise on screen),
    thickest near its leading end, drawn without outline like a highlight."""
    n = 14
    outer, inner = [], []
    for i in range(n + 1):
        t = i / n
        a = math.radians(lerp(start, end, t))
        th = thick * math.sin(math.pi * min(1.0, t * 1.15) * 0.5) ** 1.5 if t < 0.87 else thick * (1 - t) / 0.13 * 0.9
        outer.append((centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)))
        inner.append((centre[0] + (radius - th) * math.cos(a), centre[1] + (radius - th) * math.sin(a)))
    band = outer + inner[::-1]
    items = [path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in band) + " Z", GLOW, None, fo=opacity)]
    core = [(centre[0] + (radius - thick * 0.3) * math.cos(math.radians(lerp(start, end, t / n))),
             centre[1] + (radius - thick * 0.3) * math.sin(math.radians(lerp(start, end, t / n))))
            for t in range(int(n * 0.35), n)]
    items.append(path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in core), None, PALE, max(1.5, thick * 0.25),
                      so=opacity))
    return items


def ghost_frame(look, pose):
    """One frame of a Dream Hunter. pose keys: bob, dx, lean, sx, sy, phase, drag, hands
    [(dx, dy) front, back] from the shoulders, eyes, mouth, glow, swipe, lantern (degrees),
    wisps."""
    body_c, _, trim = ui.HUNTERS[look - 1]
    cx, top, w, bottom = GCX, G_TOP, G_W, G_BOTTOM
    half = w / 2
    bob = pose.get("bob", 0.0)
    dx = pose.get("dx", 0.0)
    mid = (cx, (top + bottom) / 2)
    g = (Affine.move(dx, bob) @ Affine.turn(pose.get("lean", 0.0), *mid)
         @ Affine.stretch(pose.get("sx", 1.0), pose.get("sy", 1.0), cx, bottom))
    outline, corners, pulled = ghost_outline(look, pose.get("phase", 0.0), pose.get("drag", 0.0))

    # The floor: violet light spilled under the ghost and its shadow, smaller as it rises.
    lift = -bob
    items = [ellipse(GCX + dx * 0.5, GFLOOR, 34, 8.5, VIOLET, None, fo=0.16),
             ellipse(GCX + dx * 0.5, GFLOOR, 23 - lift * 0.5, 5.5 - lift * 0.1, DEEP, None, fo=0.6)]
    for wisp in pose.get("wisps", []):
        (x0, y0), length, opacity = wisp
        items.append(path(f"M{num(x0)} {num(y0)} h{num(-length)}", None, GLOW, 3.5, so=opacity))

    inner = [circle(cx, mid[1] - 2, 0.74 * w + pose.get("glow", 0.0), VIOLET, None, fo=0.12),
             circle(cx, mid[1] - 2, 0.6 * w + pose.get("glow", 0.0) * 0.6, VIOLET, None, fo=0.1)]
    if look == 3:
        # Horns, behind the sheet: the shape of ui.hunter_shape's, a little stouter to read small.
        for side in (-1, 1):
            bx = cx - 0.06 * w + side * half * 0.5
            s = 1.25 if side < 0 else 1.1
            inner.append(path(
                f"M{num(bx - side * w * 0.13 * s)} {num(top + w * 0.22)} Q{num(bx + side * w * 0.16 * s)} {num(top - w * 0.06 * s)} "
                f"{num(bx + side * w * 0.24 * s)} {num(top - w * 0.3 * s)} Q{num(bx + side * w * 0.3 * s)} "
                f"{num(top - w * 0.02 * s)} {num(bx + side * w * 0.13 * s)} {num(top + w * 0.3)} Z", trim, OUTLINE, S))
    front_sh = pulled(G_FRONT_SHOULDER)
    back_sh = pulled((cx - 0.43 * w, top + 0.9 * w))
    hands = pose.get("hands", [(10, 12), (-9, 12)])
    front_hand = add(front_sh, hands[0])
    back_hand = add(back_sh, hands[1])
    back_arm = [back_sh, mix(back_sh, back_hand, 0.55), back_hand]
    inner += limb(back_arm, shade(body_c, 0.3), 9)
    if look != 2:
        inner += claws(back_hand, math.degrees(math.atan2(back_hand[1] - back_sh[1], back_hand[0] - back_sh[0])),
                       shade(trim, 0.3))
    inner.append(blob(outline, body_c, corners=corners))
    peak = top - 0.28 * w if look == 1 else top
    ax = cx - 0.05 * w
    inner.append(path(f"M{num(cx - half * 0.72)} {num(top + w * 0.34)} C{num(cx - half * 0.62)} {num(top + w * 0.1)} "
                      f"{num(ax - half * 0.24)} {num(peak + w * 0.07)} {num(ax + 2)} {num(peak + w * 0.07)}",
                      None, WHITE, 5, so=0.25))
    ecx, ey = cx + 0.12 * w, top + 0.55 * w
    if look == 3:
        inner.append(circle(ecx - 0.02 * w, top + 0.13 * w, 0.06 * w, trim, OUTLINE, 2))
    inner += ghost_eyes(look, pose.get("eyes", "open"), ecx, ey)
    inner += ghost_mouth(pose.get("mouth", "smirk"), ecx + 0.02 * w, ey + 0.21 * w)
    elbow = mix(front_sh, front_hand, 0.5)
    inner += limb([front_sh, (elbow[0], elbow[1] + 1), front_hand], body_c, 9)
    if look != 2:
        inner += claws(front_hand, math.degrees(math.atan2(front_hand[1] - front_sh[1], front_hand[0] - front_sh[0])),
                       trim)
    items.append(posed(inner, g))
    if look == 2:
        items += lantern(g(front_hand), pose.get("lantern", 0.0))
    swipe = pose.get("swipe")
    if swipe:
        centre, radius, start, end, thick, opacity = swipe
        items += swipe_arc(g(centre), radius, start, end, thick, opacity)
    return items


def ghost_idle(look, k):
    bob = [0, -2, -4, -2][k]
    sway = [0, 1, 2, 1][k]
    return ghost_frame(look, {"bob": bob, "phase": tau(k / 4), "glow": [0, 1.5, 3, 1.5][k],
                              "hands": [(10, 12 - sway), (-9, 12 - sway)], "lantern": [0, -3, 0, 3][k],
                              "eyes": "blink" if k == 2 else "open"})


def ghost_run(look, k):
    bob = -2 - 2 * math.sin(tau(k / 6))
    wisps = []
    for j, (y, speed) in enumerate(((72, 1.0), (96, 1.1), (112, 0.8))):
        t = ((k / 6) + j / 3) % 1.0
        x = 38 - t * 22 * speed
        wisps.append(((x, y + bob * 0.5), 8 + 6 * (1 - t), 0.55 * (1 - t)))
    sway = 1.5 * math.sin(tau(k / 6 + 0.15))
    return ghost_frame(look, {"bob": bob, "lean": 12, "drag": -12, "phase": -tau(k / 6),
                              "hands": [(-3, 13 + sway), (-13, 8 - sway)], "lantern": 28 + sway * 3,
                              "wisps": wisps, "glow": 1.0})


def ghost_attack(look, k):
    """Wind-up in frames 1-2, the hit in frame 3, the follow-through and back in 4-6."""
    front_sh = G_FRONT_SHOULDER
    arc = (front_sh[0] - 4, front_sh[1] - 6)
    poses = [
        {"lean": -5, "dx": -1, "sx": 1.04, "sy": 0.96, "hands": [(12, -13), (-8, 12)], "eyes": "fierce",
         "lantern": 150},
        {"lean": -10, "dx": -3, "sx": 0.96, "sy": 1.05, "hands": [(13, -26), (-5, 14)], "eyes": "fierce",
         "mouth": "open", "lantern": 175},
        {"lean": 16, "dx": 6, "sx": 1.06, "sy": 0.95, "drag": -8, "hands": [(22, 4), (-14, 6)], "eyes": "fierce",
         "mouth": "open", "lantern": -30, "swipe": (arc, 37, -118, 42, 16, 0.9)},
        {"lean": 11, "dx": 5, "drag": -5, "hands": [(17, 14), (-12, 9)], "eyes": "fierce", "mouth": "open",
         "lantern": -35, "swipe": (arc, 37, -15, 70, 8, 0.45)},
        {"lean": 5, "dx": 2, "hands": [(13, 14), (-10, 11)], "lantern": 10},
        {"lean": 1, "dx": 0, "hands": [(10, 12), (-9, 12)], "lantern": 4},
    ]
    pose = dict(poses[k])
    pose["phase"] = tau(k / 6)
    pose["bob"] = [-1, -3, 0, 0, -1, 0][k]
    return ghost_frame(look, pose)


# =========================================================================== pets
PW, PH = 70, 70           # canvas of a pet
PCX = 35                  # pivot x
PFLOOR = 63               # pivot y


def pet_shadow(rx=15, lift=0.0):
    return ellipse(PCX, PFLOOR, rx - lift * 0.25, 4.5 - lift * 0.05, DEEP, None, fo=0.6)


def transformed_d(d, fn):
    """A path of absolute commands whose coordinates all come in (x, y) pairs (M, L, C, Q,
    Z), each pair moved through fn."""
    out, pair = [], []
    for tok in d.replace(",", " ").split():
        if tok[0].isalpha():
            out.append(tok[0])
            tok = tok[1:]
            if not tok:
                continue
        pair.append(float(tok))
        if len(pair) == 2:
            x, y = fn(tuple(pair))
            out.append(f"{num(x)} {num(y)}")
            pair = []
    return " ".join(out)


# --------------------------------------------------------------------------- Lucky Cat
def cat_frame(pose):
    """pose: body (dx, dy), tilt, stretch, legs [front near, front far, back near, back far]
    as foot points, tail tip, ear (degrees of the front ear), breath."""
    bdx, bdy = pose.get("body", (0.0, 0.0))
    g = (Affine.move(bdx, bdy) @ Affine.turn(pose.get("tilt", 0.0), 33, 48)
         @ Affine.stretch(pose.get("stretch", 1.0), 1.0, 31, 50))
    lift = -bdy
    items = [pet_shadow(17, lift)]
    # Legs from their hips on the body to the feet (feet in canvas coordinates), far ones first.
    hips = [g((41, 53)), g((44, 52)), g((22, 54)), g((25, 53))]
    feet = pose["legs"]
    for i in (1, 3):
        items += limb([hips[i], feet[i]], shade(PALE, 0.3), 5)
    tail_tip = pose.get("tail", (7, 32))
    root = g((17, 48))
    mid = (lerp(root[0], tail_tip[0], 0.5) - 4, lerp(root[1], tail_tip[1], 0.5) + 2)
    items += limb([root, mid, tail_tip], PALE, 5)
    breath = pose.get("breath", 0.0)
    body = [ellipse(30, 50 - breath * 0.5, 15, 10.5 + breath * 0.5, PALE, OUTLINE, S)]
    hx, hy = 45, 35
    ear = pose.get("ear", 0.0)
    head = []
    for side, scale in ((-1, 0.9), (1, 1.0)):
        cx = hx + 2 + side * 0.5
        base_a = (cx + side * 13.2 * scale, hy - 6.3)
        tip = (cx + side * 10.7 * scale, hy - 17.6 * scale)
        base_b = (cx + side * 3.2 * scale, hy - 10.7)
        inner_tip = mix(tip, mix(base_a, base_b, 0.5), 0.3)
        ear_items = [poly([base_a, tip, base_b], PALE, OUTLINE, S),
                     poly([mix(base_a, inner_tip, 0.3), inner_tip, mix(base_b, inner_tip, 0.3)], CARPET, None)]
        if side > 0 and ear:
            ear_items = [posed(ear_items, Affine.turn(ear, *mix(base_a, base_b, 0.5)))]
        head += ear_items
    head.append(ellipse(hx, hy, 14.5, 12.6, PALE, OUTLINE, S))
    head.append(path(f"M{num(hx - 10.5)} {num(hy - 4.5)} C{num(hx - 8)} {num(hy - 10.5)} {num(hx + 8)} {num(hy - 10.5)} "
                     f"{num(hx + 10.5)} {num(hy - 4.5)}", None, WHITE, 2.5, so=0.3))
    for ex, w in ((hx - 2, 2.8), (hx + 7.5, 2.3)):
        head.append(path(f"M{num(ex - w)} {num(hy + 0.5)} Q{num(ex)} {num(hy - 2.8)} {num(ex + w)} {num(hy + 0.5)}",
                         None, DEEP, 2.2))
    nx, ny = hx + 3.5, hy + 3.6
    head.append(poly([(nx - 1.9, ny - 1.2), (nx + 1.9, ny - 1.2), (nx, ny + 0.9)], CARPET, None))
    head.append(path(f"M{num(nx - 2.6)} {num(ny + 2.4)} Q{num(nx)} {num(ny + 4.2)} {num(nx + 2.6)} {num(ny + 2.4)}",
                     None, DEEP, 1.3))
    for (x0, y0), (x1, y1) in (((hx - 8, hy + 3), (hx - 14, hy + 2)), ((hx - 8, hy + 5), (hx - 14, hy + 6)),
                                ((hx + 11, hy + 3), (hx + 17, hy + 1.5)), ((hx + 11, hy + 5), (hx + 17, hy + 6))):
        head.append(line(x0, y0, x1, y1, DIM, 1.3))
    head.append(path(f"M{num(hx - 10)} {num(hy + 9.5)} Q{num(hx + 1)} {num(hy + 14)} {num(hx + 11)} {num(hy + 9)}",
                     None, RED, 3.5))
    head.append(circle(hx + 2, hy + 13, 3, YELLOW, OUTLINE, 1.5))
    body += [posed(head, Affine.move(0, -breath))]
    items.append(posed(body, g))
    for i in (0, 2):
        items += limb([hips[i], feet[i]], PALE, 5)
    return items


def cat_idle(k):
    feet = [(42, 61), (46, 60), (21, 61), (25, 60)]
    return cat_frame({"legs": feet, "breath": [0, 0.8, 1.2, 0.5][k], "tail": [(9, 31), (8, 34), (9, 37), (12, 33)][k],
                      "ear": -14 if k == 2 else 0})


def cat_run(k):
    poses = [
        # reach: in the air, stretched, legs out front and back
        {"body": (0, -3), "stretch": 1.08, "tilt": 0,
         "legs": [(52, 56), (54, 55), (11, 56), (13, 55)], "tail": (7, 43)},
        # the front paws land
        {"body": (0, 0), "tilt": 7,
         "legs": [(45, 61), (47, 60), (20, 53), (23, 52)], "tail": (8, 36)},
        # gather: back paws land under the belly, front paws lift
        {"body": (0, 1), "stretch": 0.93, "tilt": 0,
         "legs": [(37, 57), (39, 56), (33, 61), (35, 60)], "tail": (10, 32)},
        # push off the back paws, front paws reach
        {"body": (0, -1), "tilt": -6,
         "legs": [(49, 55), (51, 54), (22, 61), (24, 60)], "tail": (8, 39)},
    ]
    return cat_frame(poses[k])


# --------------------------------------------------------------------------- Night Owl
def owl_frame(pose):
    """pose: body (dx, dy), tilt, squash, blink, wings (degrees: 0 folded, + raised) or
    None, feet tucked when flying."""
    bdx, bdy = pose.get("body", (0.0, 0.0))
    squash = pose.get("squash", 0.0)
    g = Affine.move(bdx, bdy) @ Affine.turn(pose.get("tilt", 0.0), 35, 44)
    hx, hy = 35, 40
    items = [pet_shadow(15, -bdy)]
    wing = pose.get("wing")
    wing_c = shade(WOOD, 0.3)

    def wing_shape(side, angle):
        # A teardrop from the shoulder; side -1 is the near (left) wing.
        root = (hx + side * 13, hy + 2)
        if angle is None:
            pts = [(root[0], root[1] - 4), (root[0] + side * 5, root[1] + 4), (root[0] + side * 2, root[1] + 14),
                   (root[0] - side * 3, root[1] + 8)]
            return [blob(pts, wing_c)]
        length = 19 if side < 0 else 16
        pts = [(root[0], root[1] - 3.5), (root[0] + side * length * 0.55, root[1] - 4.5),
               (root[0] + side * length, root[1] + 1), (root[0] + side * length * 0.6, root[1] + 4),
               (root[0] + side * length * 0.2, root[1] + 5)]
        pts = [Affine.turn(-side * angle, *root)(p) for p in pts]
        feathers = [path(f"M{num(mix(pts[0], pts[4], 0.5)[0])} {num(mix(pts[0], pts[4], 0.5)[1])} "
                         f"L{num(mix(pts[2], pts[3], 0.2)[0])} {num(mix(pts[2], pts[3], 0.2)[1])}", None, PLANK, 2)]
        return [blob(pts, wing_c, corners=(2,))] + feathers

    inner = []
    inner += wing_shape(1, wing)
    if wing is None:
        for fx in (hx - 4, hx + 5):
            inner.append(ellipse(fx, PFLOOR - 3.5 - bdy, 3.6, 2.4, LAMP, OUTLINE, 2))
    for side in (-1, 1):
        s = 1.0 if side < 0 else 0.88
        cx = hx + 1.5
        inner.append(poly([(cx + side * 14.2 * s, hy - 12), (cx + side * 12 * s, hy - 20.5), (cx + side * 5 * s, hy - 14.5)],
                          WOOD, OUTLINE, S))
    inner.append(ellipse(hx, hy + squash * 0.5, 17 + squash * 0.4, 19 - squash * 0.5, WOOD, OUTLINE, S))
    inner.append(path(f"M{num(hx - 12)} {num(hy + 11)} Q{num(hx + 1)} {num(hy + 20)} {num(hx + 13)} {num(hy + 11)} "
                      f"Q{num(hx + 1)} {num(hy + 15)} {num(hx - 12)} {num(hy + 11)} Z", PLANK, None))
    inner.append(path(f"M{num(hx - 11)} {num(hy - 9)} C{num(hx - 8)} {num(hy - 16)} {num(hx + 4)} {num(hy - 18)} "
                      f"{num(hx + 9)} {num(hy - 15)}", None, WHITE, 2.5, so=0.25))
    for ex, r in ((hx - 3, 7.0), (hx + 9.5, 6.0)):
        ey = hy - 3
        inner.append(circle(ex, ey, r, PALE, OUTLINE, 2.5))
        if pose.get("blink"):
            inner.append(path(f"M{num(ex - r + 1.5)} {num(ey)} Q{num(ex)} {num(ey + 3)} {num(ex + r - 1.5)} {num(ey)}",
                              None, DEEP, 2))
        else:
            inner.append(circle(ex + 0.8, ey + 0.4, r * 0.52, YELLOW, OUTLINE, 1.5))
            inner.append(circle(ex + 0.8, ey + 0.4, r * 0.26, DEEP, None))
            inner.append(circle(ex + 1.8, ey - 0.8, 1, WHITE, None))
    bx = hx + 4
    inner.append(poly([(bx - 2.8, hy + 2.5), (bx + 2.8, hy + 2.5), (bx + 0.5, hy + 8)], LAMP, OUTLINE, 1.5))
    inner += wing_shape(-1, wing)
    items.append(posed(inner, g))
    return items


def owl_idle(k):
    return owl_frame({"squash": [0, 1, 1.5, 0.5][k], "body": (0, [0, 0.5, 1, 0.5][k]), "blink": k == 2})


def owl_run(k):
    # Flying low: the wings beat down, up.
    wing = [70, 20, -30, 20][k]
    bob = [-11, -13, -12, -10][k]
    return owl_frame({"body": (0, bob), "tilt": 10, "wing": wing})


# --------------------------------------------------------------------------- Little Bat
BAT_WING = ("M58 62 C40 30 20 34 6 48 C14 52 14 60 12 66 C22 62 28 66 30 74 "
            "C38 66 46 66 58 72 Z")


def bat_frame(pose):
    """pose: body (dx, dy), tilt, wing (degrees, + raised), stretch."""
    bdx, bdy = pose.get("body", (0.0, 0.0))
    g = Affine.move(bdx, bdy) @ Affine.turn(pose.get("tilt", 0.0), 35, 34)
    hx, hy = 35, 34
    sc = 11 / 28
    items = [pet_shadow(12, -bdy)]
    inner = []
    angle = pose.get("wing", 0.0)
    fold = math.cos(math.radians(angle)) * 0.45 + 0.55
    for side in (1, -1):
        far = side > 0
        root = (hx + side * 2.5, hy - 1)

        def place(p, side=side, root=root, far=far):
            x = (p[0] - 64) * sc * (0.8 if far else 1.0)
            y = (p[1] - 70) * sc
            # Mirror the left wing for the right; fold shortens it as it beats.
            x = -x if side > 0 else x
            return Affine.turn(-side * angle * 0.8, *root)((root[0] + x * (0.55 + 0.45 * fold), root[1] + y * fold))
        inner.append(path(transformed_d(BAT_WING, place), DUSK if not far else shade(DUSK, 0.3), OUTLINE, S))
    for side, s in ((-1, 1.0), (1, 0.86)):
        cx = hx + 1.5
        inner.append(poly([(cx + side * 7.9 * s, hy - 7.1), (cx + side * 7.1 * s, hy - 17.3), (cx + side * 1.6 * s, hy - 10.2)],
                          VIOLET, OUTLINE, S))
    inner.append(circle(hx, hy, 11, VIOLET, OUTLINE, S))
    inner.append(path(f"M{num(hx - 8)} {num(hy - 4)} C{num(hx - 6)} {num(hy - 9)} {num(hx + 5)} {num(hy - 9)} "
                      f"{num(hx + 7)} {num(hy - 5)}", None, WHITE, 2.2, so=0.25))
    for ex, r in ((hx - 0.5, 2.4), (hx + 6.5, 2.1)):
        inner.append(circle(ex, hy - 1.2, r, YELLOW, OUTLINE, 1.5))
    mx, my = hx + 3.5, hy + 4.2
    inner.append(path(f"M{num(mx - 3.2)} {num(my)} Q{num(mx)} {num(my + 3.2)} {num(mx + 3.2)} {num(my)}", None, DEEP, 1.5))
    inner.append(poly([(mx - 2.4, my + 0.6), (mx - 1.6, my + 3.4), (mx - 0.8, my + 1.2)], PALE, None))
    inner.append(poly([(mx + 0.8, my + 1.2), (mx + 1.6, my + 3.4), (mx + 2.4, my + 0.6)], PALE, None))
    items.append(posed(inner, g))
    return items


def bat_idle(k):
    wing = [40, 5, -35, 5][k]
    return bat_frame({"wing": wing, "body": (0, [-1, 0, 2, 0][k])})


def bat_run(k):
    wing = [50, 10, -40, 10][k]
    return bat_frame({"wing": wing, "body": (1, [-2, 0, 2, 0][k]), "tilt": 14})


# --------------------------------------------------------------------------- Lantern Spirit
def lantern_frame(pose):
    """The flame of ui.pet_lantern redrawn with broader tips, which keep their colour under a
    4 px outline. pose: bob, sway (px the tips lean, + forward), lean, glow, sparkles."""
    bob = pose.get("bob", 0.0)
    w = pose.get("sway", 0.0)
    items = [ellipse(PCX, PFLOOR, 17, 5, YELLOW, None, fo=0.12), pet_shadow(10, 9 - bob)]
    g = Affine.move(0, bob) @ Affine.turn(pose.get("lean", 0.0), PCX, 44)
    flame = [(37 + w, 11), (45 + w * 0.5, 23), (49, 35), (48.5, 46), (43, 54), (35, 56.5), (27, 54), (21.5, 46),
             (21, 35), (22 + w * 0.5, 28), (23.5 + w * 0.8, 20), (31.5 + w * 0.6, 27.5), (34 + w * 0.8, 19)]
    big = Affine.stretch(1.12, 1.1, PCX, 56.5)
    flame = [big(p) for p in flame]
    core = [big(p) for p in ((36 + w * 0.5, 29), (42.5 + w * 0.2, 37), (43, 46), (35, 52), (27.5, 46), (28, 38))]
    inner = [circle(PCX + w * 0.15, 37, 21 + pose.get("glow", 0.0), YELLOW, None, fo=0.18),
             blob(flame, YELLOW, corners=(0, 10, 11)),
             blob(core, LAMP, None, corners=(0,)),
             path(f"M{num(24.5)} {num(44)} C{num(24)} {num(37)} {num(25.5 + w * 0.3)} {num(32)} {num(27 + w * 0.5)} {num(28)}",
                  None, WHITE, 2.4, so=0.35)]
    fx, fy = 38.5, 41
    for ex, rx in ((fx - 4, 2.0), (fx + 4, 1.8)):
        inner.append(ellipse(ex, fy, rx, 2.9, DEEP, None))
    inner.append(path(f"M{num(fx - 2.6)} {num(fy + 4.6)} Q{num(fx)} {num(fy + 6.8)} {num(fx + 2.6)} {num(fy + 4.6)}",
                      None, DEEP, 1.5))
    items.append(posed(inner, g))
    for (x, y), r, colour in pose.get("sparkles", []):
        items.append(sparkle(x, y + bob, r, colour))
    return items


def lantern_idle(k):
    return lantern_frame({"bob": [0, -1, -2, -1][k], "sway": [0, 3, 0, -3][k], "glow": [0, 1, 2, 1][k],
                          "sparkles": [((11, 18), [3.5, 2.5, 1.5, 2.5][k], PALE),
                                       ((59, 24), [2, 3, 3.5, 2.5][k], YELLOW)]})


def lantern_run(k):
    # The tips stream back; embers drift off behind.
    embers = []
    for j, (y, colour) in enumerate(((26, YELLOW), (40, PALE), (50, YELLOW))):
        t = ((k / 4) + j / 3) % 1.0
        embers.append(((17 - 13 * t, y + 2 * math.sin(tau(t))), 3.2 * (1 - t) + 0.6, colour))
    return lantern_frame({"bob": [0, -1.5, -2, -0.5][k], "sway": [-9, -11, -9, -7][k], "lean": 12, "glow": 1,
                          "sparkles": embers})


PETS = [("Pet1", "Lucky Cat", cat_idle, cat_run), ("Pet2", "Night Owl", owl_idle, owl_run),
        ("Pet3", "Little Bat", bat_idle, bat_run), ("Pet4", "Lantern Spirit", lantern_idle, lantern_run)]


def pet_clips():
    out = {}
    for name, title, idle, run in PETS:
        for clip, count, draw in (("idle", 4, idle), ("run", 4, run)):
            for k in range(count):
                out[f"{name}_{clip}_{k + 1}"] = document(PW, PH, f"{name} ({title}) {clip}, frame {k + 1} of {count}",
                                                         draw(k), PIVOT)
    return out


# =========================================================================== clips
def survivor_clips():
    out = {}
    for look in range(1, len(ui.STUDENTS) + 1):
        name = f"Survivor{look}"
        for k in range(4):
            out[f"{name}_idle_{k + 1}"] = document(SW_, SH_, f"{name} idle, frame {k + 1} of 4", survivor_idle(look, k), PIVOT)
        for k in range(6):
            out[f"{name}_run_{k + 1}"] = document(SW_, SH_, f"{name} run, frame {k + 1} of 6", survivor_run(look, k), PIVOT)
        for k in range(2):
            out[f"{name}_sleep_{k + 1}"] = document(SLW, SLH, f"{name} asleep under a blanket, frame {k + 1} of 2",
                                                    survivor_sleep(look, k), PIVOT)
    return out


def ghost_clips():
    out = {}
    for look in range(1, len(ui.HUNTERS) + 1):
        name = f"Ghost{look}"
        for clip, count, draw in (("idle", 4, ghost_idle), ("run", 6, ghost_run), ("attack", 6, ghost_attack)):
            for k in range(count):
                out[f"{name}_{clip}_{k + 1}"] = document(GW, GH, f"{name} {clip}, frame {k + 1} of {count}",
                                                         draw(look, k), PIVOT)
    return out


def all_frames():
    frames = {}
    frames.update(survivor_clips())
    frames.update(ghost_clips())
    frames.update(pet_clips())
    return frames


def add_to_list(folder, files):
    """Adds the files to the folder's sprites.cmake, keeping every line already there."""
    import make_sprites
    return make_sprites.add_to_list(folder, files)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--overwrite", action="store_true", help="redraw frames that exist already")
    parser.add_argument("--out", help="draw into this folder instead of assets/sprites/道具 (no list is changed)")
    parser.add_argument("--match", default="", help="only frames whose name contains this")
    args = parser.parse_args()
    folder = args.out or os.path.join(ROOT, "assets", "sprites", ATLAS)
    os.makedirs(folder, exist_ok=True)
    frames = {n: svg for n, svg in all_frames().items() if args.match in n}
    written = []
    for name, svg in frames.items():
        target = os.path.join(folder, name + ".svg")
        if os.path.exists(target) and not args.overwrite and not args.out:
            continue
        with open(target, "w", encoding="utf-8") as f:
            f.write(svg)
        written.append(name + ".svg")
    added = 0 if args.out else add_to_list(folder, [n + ".svg" for n in frames])
    print(f"{ATLAS}: {len(frames)} frames, {len(written)} written, {added} added to sprites.cmake")


if __name__ == "__main__":
    main()
