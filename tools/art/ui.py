"""Interface sprites of the atlas "MainUI": survivor and ghost looks (portrait, heads,
asleep), pet heads, life-story icons and the power-up icons of every level."""
from svg import *  # noqa: F401,F403 (the palette and the shape helpers)

S = UI_STROKE

# --------------------------------------------------------------------------- students
# hair, pyjamas, pyjama trim, hair style
STUDENTS = [
    (NAVY, CYAN, PALE, "short"),
    (YELLOW, VIOLET, GLOW, "pigtails"),
    (CARPET, GREEN, PALE, "bun"),
    (WOOD, RED, YELLOW, "spiky"),
    (GLOW, YELLOW, LAMP, "long"),
]


def student_hair_back(style, hair, cx, cy, r):
    """Hair drawn behind the face."""
    if style == "pigtails":
        return [circle(cx - r * 1.05, cy + r * 0.25, r * 0.42, hair, OUTLINE, S * r / 40),
                circle(cx + r * 1.05, cy + r * 0.25, r * 0.42, hair, OUTLINE, S * r / 40)]
    if style == "bun":
        return [circle(cx, cy - r * 1.02, r * 0.42, hair, OUTLINE, S * r / 40)]
    if style == "long":
        return [path(f"M{cx - r * 1.02} {cy - r * 0.2} V{cy + r * 1.0} Q{cx} {cy + r * 1.25} {cx + r * 1.02} "
                     f"{cy + r * 1.0} V{cy - r * 0.2} Z", hair, OUTLINE, S * r / 40)]
    return []


def student_hair_front(style, hair, cx, cy, r):
    sw = S * r / 40
    if style == "spiky":
        pts = [(cx - r * 1.02, cy)]
        for k in range(6):
            x = cx - r + k * r * 0.4
            pts += [(x, cy - r * 0.9 - (r * 0.22 if k % 2 == 0 else 0)), (x + r * 0.2, cy - r * 0.6)]
        # A ragged fringe, right to left.
        pts += [(cx + r * 1.02, cy), (cx + r * 0.62, cy - r * 0.38), (cx + r * 0.3, cy - r * 0.18), (cx, cy - r * 0.42),
                (cx - r * 0.32, cy - r * 0.2), (cx - r * 0.62, cy - r * 0.4)]
        return [poly(pts, hair, OUTLINE, sw)]
    # A fringe over the top of the head.
    return [path(f"M{cx - r * 1.0} {cy + r * 0.05} C{cx - r * 1.02} {cy - r * 1.2} {cx + r * 1.02} {cy - r * 1.2} "
                 f"{cx + r * 1.0} {cy + r * 0.05} Q{cx + r * 0.5} {cy - r * 0.55} {cx - r * 0.1} {cy - r * 0.42} "
                 f"Q{cx - r * 0.6} {cy - r * 0.3} {cx - r * 1.0} {cy + r * 0.05} Z", hair, OUTLINE, sw)]


def student_face(look, cx, cy, r, asleep=False):
    hair, _, _, style = STUDENTS[look - 1]
    sw = S * r / 40
    items = student_hair_back(style, hair, cx, cy, r)
    items.append(circle(cx, cy, r, LAMP, OUTLINE, sw))
    items += student_hair_front(style, hair, cx, cy, r)
    ey = cy + r * 0.2
    if asleep:
        for ex in (cx - r * 0.38, cx + r * 0.38):
            items.append(path(f"M{ex - r * 0.15} {ey} Q{ex} {ey + r * 0.14} {ex + r * 0.15} {ey}", None, DEEP, sw * 0.6))
    else:
        for ex in (cx - r * 0.38, cx + r * 0.38):
            items.append(ellipse(ex, ey, r * 0.1, r * 0.14, DEEP, None))
            items.append(circle(ex + r * 0.03, ey - r * 0.05, r * 0.04, "#FFFFFF", None))
    for ex in (cx - r * 0.62, cx + r * 0.62):
        items.append(ellipse(ex, ey + r * 0.25, r * 0.14, r * 0.08, RED, None, fo=0.5))
    items.append(path(f"M{cx - r * 0.12} {cy + r * 0.5} Q{cx} {cy + r * 0.6} {cx + r * 0.12} {cy + r * 0.5}",
                      None, DEEP, sw * 0.5))
    if style == "long":
        # A night cap with a star.
        items.append(path(f"M{cx - r * 0.95} {cy - r * 0.45} Q{cx} {cy - r * 1.6} {cx + r * 1.25} {cy - r * 1.15} "
                          f"Q{cx + r * 0.6} {cy - r * 0.8} {cx + r * 0.95} {cy - r * 0.45} Z", DUSK, OUTLINE, sw))
        items.append(poly(star(cx + r * 1.25, cy - r * 1.15, r * 0.22, r * 0.1), YELLOW, OUTLINE, sw * 0.5))
    return items


def student_portrait(look):
    _, pyjama, trim, _ = STUDENTS[look - 1]
    items = [ellipse(90, 228, 56, 9, DEEP, None, fo=0.6)]
    # Body in pyjamas, arms, slippers.
    items.append(path("M52 200 C50 150 60 122 90 122 C120 122 130 150 128 200 Z", pyjama, OUTLINE, S))
    items.append(path("M58 140 Q40 160 46 186", None, OUTLINE, 20))
    items.append(path("M58 140 Q40 160 46 186", None, pyjama, 10))
    items.append(path("M122 140 Q140 160 134 186", None, OUTLINE, 20))
    items.append(path("M122 140 Q140 160 134 186", None, pyjama, 10))
    items.append(circle(46, 190, 9, LAMP, OUTLINE, 4))
    items.append(circle(134, 190, 9, LAMP, OUTLINE, 4))
    items.append(path("M90 126 V196", None, trim, 4))
    for y in (146, 166, 186):
        items.append(circle(96, y, 3.5, trim, OUTLINE, 2))
    items.append(path("M54 180 H126", None, trim, 4, so=0.8))
    for x in (72, 108):
        items.append(rect(x - 16, 196, 32, 26, 10, shade(pyjama, 0.3), OUTLINE, S))
        items.append(ellipse(x, 222, 20, 9, PALE, OUTLINE, 4))
    items.append(path("M64 136 C72 126 108 126 116 136", None, "#FFFFFF", 6, so=0.2))
    items += student_face(look, 90, 76, 46)
    return document(180, 240, f"Survivor look {look}: full body, for menus and the lobby", items)


def student_head(look, size):
    c = size / 2
    r = size * 0.34
    items = []
    if size >= 160:
        _, pyjama, trim, _ = STUDENTS[look - 1]
        items.append(path(f"M{c - r * 1.3} {size - 6} C{c - r * 1.2} {c + r * 0.8} {c + r * 1.2} {c + r * 0.8} "
                          f"{c + r * 1.3} {size - 6} Z", pyjama, OUTLINE, S))
        items.append(path(f"M{c - r * 0.4} {c + r * 1.05} L{c} {c + r * 1.45} L{c + r * 0.4} {c + r * 1.05}",
                          None, trim, 5))
        items += student_face(look, c, c - r * 0.12, r)
    else:
        items += student_face(look, c, c + r * 0.08, r)
    kind = "big head" if size >= 160 else "head"
    return document(size, size, f"Survivor look {look}: {kind}", items)


def student_asleep(look):
    _, pyjama, trim, _ = STUDENTS[look - 1]
    items = [rect(12, 14, 76, 30, 12, PALE, OUTLINE, WORLD_STROKE)]
    items += student_face(look, 50, 36, 22, asleep=True)
    items.append(path("M8 56 Q50 46 92 56 V84 A10 10 0 0 1 82 94 H18 A10 10 0 0 1 8 84 Z", pyjama, OUTLINE,
                      WORLD_STROKE))
    items.append(path("M8 58 Q50 48 92 58", None, trim, 4))
    for x, y, s in ((76, 20, 8), (86, 8, 6)):
        items.append(path(f"M{x} {y} H{x + s} L{x} {y + s} H{x + s}", None, PALE, 2.5))
    return document(100, 100, f"Survivor look {look}: asleep, shown on the bed", items)


# --------------------------------------------------------------------------- hunters
# body, eyes, trim
HUNTERS = [(VIOLET, RED, GLOW), (GLOW, DEEP, YELLOW), (CARPET, CYAN, PALE)]


def hunter_shape(look, cx, top, w, bottom, sw):
    """The ghost's sheet: a dome with a wavy hem (a peaked hood for look 1, horns for look 3)."""
    body, _, trim = HUNTERS[look - 1]
    half = w / 2
    waves = 4
    step = w / waves
    hem = ""
    for k in range(waves):
        x0 = cx + half - k * step
        hem += f" Q{x0 - step / 4} {bottom + step * 0.35} {x0 - step / 2} {bottom} Q{x0 - step * 0.75} {bottom - step * 0.35} {x0 - step} {bottom}"
    items = []
    if look == 3:
        for side in (-1, 1):
            bx = cx + side * half * 0.55
            items.append(path(f"M{bx - side * w * 0.1} {top + w * 0.2} Q{bx + side * w * 0.2} {top - w * 0.1} "
                              f"{bx + side * w * 0.26} {top - w * 0.3} Q{bx + side * w * 0.02} {top - w * 0.05} "
                              f"{bx + side * w * 0.12} {top + w * 0.28} Z", trim, OUTLINE, sw))
    peak = top - w * 0.28 if look == 1 else top
    d = (f"M{cx - half} {bottom} V{top + w * 0.45} C{cx - half} {top + w * 0.05} {cx - half * 0.4} {peak} {cx} {peak} "
         f"C{cx + half * 0.4} {peak} {cx + half} {top + w * 0.05} {cx + half} {top + w * 0.45} V{bottom}{hem} Z")
    items.append(path(d, body, OUTLINE, sw))
    items.append(path(f"M{cx - half * 0.72} {top + w * 0.32} C{cx - half * 0.6} {top + w * 0.1} {cx - half * 0.2} {peak + w * 0.06} "
                      f"{cx} {peak + w * 0.06}", None, "#FFFFFF", sw * 1.2, so=0.25))
    return items


def hunter_eyes(look, cx, cy, w, sw, asleep=False):
    _, eyes, _ = HUNTERS[look - 1]
    items = []
    for side in (-1, 1):
        ex = cx + side * w * 0.18
        if asleep:
            items.append(path(f"M{ex - w * 0.08} {cy} Q{ex} {cy + w * 0.07} {ex + w * 0.08} {cy}", None, DEEP, sw * 0.7))
        elif look == 2:
            items.append(ellipse(ex, cy, w * 0.07, w * 0.1, eyes, None))
        else:
            items.append(path(f"M{ex - side * w * 0.11} {cy - w * 0.08} L{ex + side * w * 0.09} {cy - w * 0.01} "
                              f"Q{ex} {cy + w * 0.12} {ex - side * w * 0.11} {cy - w * 0.08} Z", eyes, OUTLINE, sw * 0.5))
    if not asleep:
        items.append(path(f"M{cx - w * 0.14} {cy + w * 0.2} Q{cx} {cy + w * 0.3} {cx + w * 0.14} {cy + w * 0.2} "
                          f"Q{cx} {cy + w * 0.24} {cx - w * 0.14} {cy + w * 0.2} Z", DEEP, None))
    return items


def hunter_extras(look, cx, cy, w, sw):
    _, _, trim = HUNTERS[look - 1]
    if look == 1:
        # Claws.
        return [path(f"M{cx + w * 0.46} {cy + w * 0.25} l{w * 0.16} {-w * 0.1} M{cx + w * 0.46} {cy + w * 0.33} "
                     f"l{w * 0.18} 0 M{cx + w * 0.46} {cy + w * 0.41} l{w * 0.16} {w * 0.1}", None, trim, sw)]
    if look == 2:
        # A lantern held to the side.
        lx, ly = cx + w * 0.6, cy + w * 0.4
        return [line(lx, ly - w * 0.3, lx, ly - w * 0.14, OUTLINE, sw),
                circle(lx, ly, w * 0.2, YELLOW, None, fo=0.3),
                rect(lx - w * 0.1, ly - w * 0.14, w * 0.2, w * 0.26, w * 0.05, YELLOW, OUTLINE, sw * 0.7),
                line(lx, ly - w * 0.06, lx, ly + w * 0.06, LAMP, sw)]
    return [circle(cx, cy - w * 0.42, w * 0.06, trim, OUTLINE, sw * 0.5)]


def hunter_portrait(look):
    items = [ellipse(90, 228, 52, 9, DEEP, None, fo=0.6)]
    items.append(circle(90, 120, 84, VIOLET if look != 2 else YELLOW, None, fo=0.12))
    items += hunter_shape(look, 86, 40, 116, 206, S)
    items += hunter_eyes(look, 86, 104, 116, S)
    items += hunter_extras(look, 86, 104, 116, S)
    return document(180, 240, f"Ghost look {look}: full body, for menus and the lobby", items)


def hunter_head(look):
    items = hunter_shape(look, 48, 22, 66, 104, S)
    items += hunter_eyes(look, 48, 56, 66, S)
    return document(96, 96, f"Ghost look {look}: head", items)


def hunter_asleep(look):
    items = [ellipse(50, 88, 40, 8, DEEP, None, fo=0.6)]
    items += [group(hunter_shape(look, 50, 34, 76, 84, WORLD_STROKE))]
    items += hunter_eyes(look, 50, 60, 76, WORLD_STROKE, asleep=True)
    for x, y, s in ((76, 18, 9), (88, 6, 6)):
        items.append(path(f"M{x} {y} H{x + s} L{x} {y + s} H{x + s}", None, PALE, 2.5))
    return document(100, 100, f"Ghost look {look}: dozing", items)


# --------------------------------------------------------------------------- pets
def pet_cat():
    items = [poly([(22, 50), (30, 14), (54, 36)], PALE, OUTLINE, S), poly([(106, 50), (98, 14), (74, 36)], PALE, OUTLINE, S),
             poly([(32, 40), (34, 26), (46, 36)], CARPET, None), poly([(96, 40), (94, 26), (82, 36)], CARPET, None),
             ellipse(64, 70, 46, 40, PALE, OUTLINE, S),
             path("M30 56 C36 38 92 38 98 56", None, "#FFFFFF", 6, so=0.3)]
    for ex in (46, 82):
        items.append(path(f"M{ex - 8} 66 Q{ex} 58 {ex + 8} 66", None, DEEP, 4))
    items.append(path("M58 78 L64 84 L70 78 Z", CARPET, None))
    items.append(path("M64 84 V88 M54 92 Q64 98 74 92", None, DEEP, 3))
    for side in (-1, 1):
        items.append(path(f"M{64 + side * 22} 82 l{side * 18} -4 M{64 + side * 22} 88 l{side * 18} 2", None, DIM, 2.5))
    items.append(path("M30 104 Q64 120 98 104", None, RED, 8))
    items.append(circle(64, 114, 8, YELLOW, OUTLINE, 3))
    return document(128, 128, "Pet Lucky Cat: head", items)


def pet_owl():
    items = [poly([(24, 34), (30, 12), (48, 28)], WOOD, OUTLINE, S), poly([(104, 34), (98, 12), (80, 28)], WOOD, OUTLINE, S),
             ellipse(64, 68, 48, 50, WOOD, OUTLINE, S),
             path("M28 100 Q64 126 100 100 Q64 112 28 100 Z", PLANK, None)]
    for ex in (44, 84):
        items.append(circle(ex, 60, 19, PALE, OUTLINE, 4))
        items.append(circle(ex, 62, 10, YELLOW, OUTLINE, 3))
        items.append(circle(ex, 62, 5, DEEP, None))
        items.append(circle(ex + 2, 59, 2, "#FFFFFF", None))
    items.append(poly([(56, 80), (72, 80), (64, 94)], LAMP, OUTLINE, 3))
    return document(128, 128, "Pet Night Owl: head", items)


def pet_bat():
    items = [path("M58 62 C40 30 20 34 6 48 C14 52 14 60 12 66 C22 62 28 66 30 74 C38 66 46 66 58 72 Z", DUSK, OUTLINE, S),
             path("M70 62 C88 30 108 34 122 48 C114 52 114 60 116 66 C106 62 100 66 98 74 C90 66 82 66 70 72 Z", DUSK, OUTLINE, S),
             poly([(44, 52), (46, 26), (60, 44)], VIOLET, OUTLINE, S), poly([(84, 52), (82, 26), (68, 44)], VIOLET, OUTLINE, S),
             circle(64, 70, 28, VIOLET, OUTLINE, S),
             path("M42 60 C46 48 82 48 86 60", None, "#FFFFFF", 5, so=0.25)]
    for ex in (54, 74):
        items.append(circle(ex, 66, 5, YELLOW, OUTLINE, 2.5))
    items.append(path("M56 80 Q64 88 72 80", None, DEEP, 3))
    items.append(poly([(58, 81), (60, 88), (62, 82)], PALE, None))
    items.append(poly([(66, 82), (68, 88), (70, 81)], PALE, None))
    return document(128, 128, "Pet Little Bat: head", items)


def pet_lantern():
    items = [circle(64, 70, 54, YELLOW, None, fo=0.18),
             path("M64 10 C74 30 96 40 96 72 C96 98 80 114 64 114 C48 114 32 98 32 72 C32 48 48 40 52 24 "
                  "C58 36 60 30 64 10 Z", YELLOW, OUTLINE, S),
             path("M64 50 C72 62 82 68 82 84 C82 98 74 104 64 104 C54 104 46 98 46 84 C46 70 58 64 64 50 Z", LAMP, None),
             path("M42 60 C46 46 54 40 56 32", None, "#FFFFFF", 5, so=0.35)]
    for ex in (54, 74):
        items.append(ellipse(ex, 80, 4, 6, DEEP, None))
    items.append(path("M58 92 Q64 97 70 92", None, DEEP, 3))
    items += [sparkle(20, 30, 7), sparkle(110, 46, 6, YELLOW)]
    return document(128, 128, "Pet Lantern Spirit: head", items)


# --------------------------------------------------------------------------- life story
def story_icon(kind):
    items = []
    if kind == "coins":
        items += [ellipse(48, 74, 34, 12, shade(YELLOW, 0.3), OUTLINE, S), ellipse(48, 66, 34, 12, YELLOW, OUTLINE, S),
                  poly(star(48, 36, 28, 12), VIOLET, OUTLINE, S), poly(star(44, 32, 10, 4), GLOW, None)]
        note = "Brumble coins earned: coins under a star-gem"
    elif kind == "wins":
        items += [path("M24 14 H72 V38 C72 56 60 64 48 64 C36 64 24 56 24 38 Z", YELLOW, OUTLINE, S),
                  path("M24 22 H12 C12 40 20 46 28 46 M72 22 H84 C84 40 76 46 68 46", None, OUTLINE, S),
                  rect(40, 62, 16, 12, 3, LAMP, OUTLINE, S), rect(26, 72, 44, 14, 5, METAL, OUTLINE, S),
                  path("M32 22 V38", None, "#FFFFFF", 6, so=0.4)]
        note = "Matches won: a trophy"
    elif kind == "hunters":
        items += hunter_shape(1, 48, 20, 66, 84, S)
        for ex in (37, 59):
            items.append(path(f"M{ex - 6} 44 L{ex + 6} 56 M{ex + 6} 44 L{ex - 6} 56", None, DEEP, 5))
        note = "Dream Hunters defeated: a ghost with crossed eyes"
    elif kind == "damage":
        items += [poly(star(48, 48, 42, 20, 8, -90), RED, OUTLINE, S), poly(star(48, 48, 20, 10, 8, -68), YELLOW, None)]
        note = "Damage dealt: a burst"
    elif kind == "builds":
        items += [line(22, 84, 54, 44, OUTLINE, 22), line(22, 84, 54, 44, LAMP, 11),
                  rect(32, 10, 56, 30, 8, METAL, OUTLINE, S, extra='transform="rotate(37 60 25)"'),
                  path("M46 18 L72 38", None, "#FFFFFF", 6, so=0.3)]
        note = "Props built: a hammer"
    elif kind == "time":
        items += [rect(18, 8, 60, 12, 5, METAL, OUTLINE, S), rect(18, 76, 60, 12, 5, METAL, OUTLINE, S),
                  path("M26 20 C26 40 44 42 44 48 C44 54 26 56 26 76 H70 C70 56 52 54 52 48 C52 42 70 40 70 20 Z",
                       PALE, OUTLINE, S, fo=0.9),
                  path("M34 28 H62 C60 36 50 40 48 44 C46 40 36 36 34 28 Z", YELLOW, None),
                  path("M32 72 C36 62 44 60 48 58 C52 60 60 62 64 72 Z", YELLOW, None)]
        note = "Time played: an hourglass"
    else:
        items += [line(26, 88, 26, 10, OUTLINE, 12), line(26, 88, 26, 10, DIM, 5),
                  path("M29 14 C44 8 56 22 76 14 V46 C56 54 44 40 29 46 Z", GREEN, OUTLINE, S),
                  path("M34 20 C44 16 52 26 64 22", None, "#FFFFFF", 5, so=0.3)]
        note = "Matches played: a flag"
    return document(96, 96, f"Life story row: {note}", items)


# --------------------------------------------------------------------------- power-ups
# The frame's colour tells the level at a glance: grey, green, cyan, violet, gold.
BUFF_FRAME = [DIM, GREEN, CYAN, VIOLET, YELLOW]


def buff_glyph(kind):
    if kind == "attack":
        return [path(d, None, OUTLINE, 11) for d in ("M30 26 L52 70", "M44 22 L64 66", "M58 24 L72 54")] + \
               [path(d, None, RED, 5) for d in ("M30 26 L52 70", "M44 22 L64 66", "M58 24 L72 54")]
    if kind == "defense":
        return [path("M48 18 L72 26 V46 C72 62 60 72 48 78 C36 72 24 62 24 46 V26 Z", METAL, OUTLINE, 5),
                path("M48 26 L64 31 V46 C64 57 56 64 48 68 Z", PALE, None, fo=0.9)]
    if kind == "resist":
        # A snowflake struck through: freezes do not hold.
        flake = [path(d, None, OUTLINE, 11) for d in ("M48 20 V76", "M24 34 L72 62", "M24 62 L72 34")]
        flake += [path(d, None, CYAN, 5) for d in ("M48 20 V76", "M24 34 L72 62", "M24 62 L72 34")]
        return flake + [path("M22 74 L74 22", None, OUTLINE, 13), path("M22 74 L74 22", None, RED, 6)]
    if kind == "maxhp":
        return [path("M48 76 C20 58 18 40 24 32 C30 22 44 22 48 34 C52 22 66 22 72 32 C78 40 76 58 48 76 Z",
                     RED, OUTLINE, 5),
                path("M48 38 V60 M37 49 H59", None, PALE, 6)]
    if kind == "dodge":
        shape = "M{x} 74 V44 C{x} 28 {a} 20 {b} 20 C{c} 20 {d} 28 {d} 44 V74 Q{e} 68 {f} 74 Q{g} 80 {x} 74 Z"
        out = []
        for dx, opacity in ((-14, 0.3), (-7, 0.55), (0, 1.0)):
            x = 32 + dx
            out.append(path(shape.format(x=x, a=x + 6, b=x + 18, c=x + 30, d=x + 36, e=x + 27, f=x + 18, g=x + 9),
                            GLOW, OUTLINE if opacity == 1.0 else None, 5, fo=opacity))
        out += [ellipse(44, 44, 3.5, 5, DEEP, None), ellipse(58, 44, 3.5, 5, DEEP, None)]
        return out
    if kind == "speed":
        return [path(d, None, OUTLINE, 13) for d in ("M24 26 L44 48 L24 70", "M48 26 L68 48 L48 70")] + \
               [path(d, None, CYAN, 6) for d in ("M24 26 L44 48 L24 70", "M48 26 L68 48 L48 70")]
    if kind in ("berserk", "shock"):
        if kind == "berserk":
            glyph = [path("M44 76 C28 72 24 56 30 46 C34 52 38 52 38 46 C38 34 46 26 52 18 C54 30 66 36 66 54 "
                          "C66 66 58 74 44 76 Z", RED, OUTLINE, 5),
                     path("M46 70 C38 68 36 60 40 54 C42 58 46 56 46 52 C50 56 56 60 54 66 C52 70 50 70 46 70 Z",
                          YELLOW, None)]
        else:
            glyph = [poly([(52, 14), (28, 50), (44, 50), (36, 80), (66, 40), (50, 40), (60, 14)], YELLOW, OUTLINE, 5)]
        # The turning arrow of a shorter cooldown.
        arrow = [path("M76 58 A14 14 0 1 1 70 46", None, OUTLINE, 9), path("M76 58 A14 14 0 1 1 70 46", None, PALE, 4),
                 poly([(64, 40), (76, 42), (70, 52)], PALE, OUTLINE, 2)]
        return glyph + arrow
    # haste: one big slash with speed lines
    return [path("M22 74 L66 24", None, OUTLINE, 14), path("M22 74 L66 24", None, GLOW, 7),
            path("M70 40 H82 M64 54 H80 M58 68 H72", None, OUTLINE, 8),
            path("M70 40 H82 M64 54 H80 M58 68 H72", None, PALE, 3.5)]


def buff_icon(kind, level):
    frame = BUFF_FRAME[level - 1]
    items = []
    outline = rounded_rect_path(5, 5, 86, 86, 18)
    items.append(path(outline, frame, OUTLINE, S))
    items.append(rect(13, 13, 70, 62, 12, DUSK, OUTLINE, 3))
    items.append(path("M16 24 A9 9 0 0 1 25 16 H71 A9 9 0 0 1 80 24 V28 H16 Z", "#FFFFFF", None, fo=0.12))
    items.append(group(buff_glyph(kind), "translate(48 44) scale(0.72) translate(-48 -48)"))
    # One pip per level along the bottom of the frame.
    for k in range(level):
        x = 48 + (k - (level - 1) / 2) * 12
        items.append(circle(x, 83, 3.6, PALE, OUTLINE, 2))
    if level == 5:
        items += [sparkle(80, 16, 6, PALE), sparkle(16, 70, 4, PALE)]
    return document(96, 96, f"Power-up {kind}, level {level}", items)


BUFFS = ["attack", "defense", "resist", "maxhp", "dodge", "speed", "berserk", "shock", "haste"]
STORIES = ["coins", "wins", "hunters", "damage", "builds", "time", "matches"]


def all_sprites():
    sprites = {}
    for look in range(1, len(STUDENTS) + 1):
        sprites[f"portrait_student{look}"] = student_portrait(look)
        sprites[f"head_student{look}"] = student_head(look, 96)
        sprites[f"bighead_student{look}"] = student_head(look, 160)
        sprites[f"sleep_student{look}"] = student_asleep(look)
    for look in range(1, len(HUNTERS) + 1):
        sprites[f"portrait_hunter{look}"] = hunter_portrait(look)
        sprites[f"head_hunter{look}"] = hunter_head(look)
        sprites[f"sleep_hunter{look}"] = hunter_asleep(look)
    sprites.update({"head_pet_cat": pet_cat(), "head_pet_owl": pet_owl(), "head_pet_bat": pet_bat(),
                    "head_pet_lantern": pet_lantern()})
    for kind in STORIES:
        sprites[f"icon_story_{kind}"] = story_icon(kind)
    for kind in BUFFS:
        for level in range(1, 6):
            sprites[f"buff_{kind}_{level}"] = buff_icon(kind, level)
    return sprites
