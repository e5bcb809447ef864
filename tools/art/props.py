"""World sprites of the atlas "道具": every level of every prop, the bullets and the special props.

Each level reads as an upgrade at phone size: the trim climbs a fixed ladder of metals
(plain, steel, copper, gold), then electric cyan, ghost violet and a golden glow, and
the prop grows a little.
"""
from svg import *  # noqa: F401,F403 (the palette and the shape helpers)

# Trim of level 1..8: what each step of the ladder adds.
TRIM = [None, DIM, LAMP, YELLOW, YELLOW, YELLOW, GLOW, YELLOW]
LIGHT = [None, None, None, None, CYAN, CYAN, VIOLET, VIOLET]
HALO = [None, None, None, None, None, CYAN, VIOLET, YELLOW]


def grow(level, top=8):
    """Scale of a prop at a level: level 1 draws at 84 %, the top level at 100 %."""
    return 0.84 + 0.16 * (level - 1) / (top - 1)


# --------------------------------------------------------------------------- door
def door(level):
    i = level - 1
    body = [METAL, METAL, METAL, METAL, PANEL, PANEL, VIOLET, YELLOW][i]
    inset = [WALL, WALL, WALL, WALL, DUSK, DUSK, shade(VIOLET, 0.35), LAMP][i]
    trim = TRIM[i]
    light = LIGHT[i]
    items = [floor_shadow(50, 92, 38, 5)]
    outline = rounded_rect_path(16, 6, 68, 86, 12)
    if HALO[i]:
        items.append(glow_ring(outline, HALO[i], 12, 0.3 if level < 8 else 0.45))
    items.append(path(outline, body, OUTLINE, 4))
    items.append(highlight_band("M18 20 A10 10 0 0 1 28 8 H72 A10 10 0 0 1 82 20 V24 H18 Z"))
    if trim:
        items.append(rect(22, 12, 56, 74, 8, None, trim, 4))
    for y in (18, 54):
        items.append(rect(28, y, 44, 26, 5, inset, OUTLINE, 3))
        if light:
            items.append(line(34, y + 13, 66, y + 13, light, 4))
    if level >= 2:
        band = PALE if level >= 4 else DIM
        for y in (48,):
            items.append(line(20, y, 80, y, OUTLINE, 8))
            items.append(line(20, y, 80, y, band, 4))
        rivet = trim or DIM
        for x in (24, 76):
            for y in (14, 84):
                items.append(circle(x, y, 2.6, rivet, OUTLINE, 1.5))
    if level >= 7:
        # A crescent seal that keeps the hunter out.
        items.append(circle(50, 48, 10, DUSK if level == 7 else VIOLET, OUTLINE, 3))
        items.append(path("M54 42 A7 7 0 1 0 54 54 A5.5 5.5 0 1 1 54 42 Z", YELLOW if level == 8 else GLOW, None))
    handle = trim or DIM
    items.append(circle(70, 48 if level < 7 else 66, 4, handle, OUTLINE, 2.5))
    if level >= 5:
        items.append(circle(70, 40 if level < 7 else 74, 2.5, CYAN if level < 7 else GLOW, OUTLINE, 1.5))
    if level == 8:
        items += [sparkle(14, 18, 6), sparkle(88, 70, 5), sparkle(84, 12, 4, YELLOW)]
    return document(100, 100, f"Iron door, level {level}", items)


# --------------------------------------------------------------------------- bed
def bed(level):
    i = level - 1
    frame = [WOOD, WOOD, WOOD, WOOD, METAL, METAL, YELLOW, YELLOW][i]
    blanket = [PANEL, CARPET, VIOLET, VIOLET, CYAN, YELLOW, GLOW, VIOLET][i]
    pattern = [None, PALE, None, YELLOW, DUSK, LAMP, VIOLET, YELLOW][i]
    trim = TRIM[i]
    items = []
    if HALO[i]:
        items.append(glow_ring(rounded_rect_path(14, 8, 72, 84, 14), HALO[i], 12, 0.3))
    items.append(floor_shadow(50, 92, 38, 5))
    items.append(rect(14, 8, 72, 84, 14, frame, OUTLINE, 4))
    items.append(rect(14, 8, 72, 18, 9, shade(frame, 0.3), OUTLINE, 4))
    if trim:
        items.append(line(22, 17, 78, 17, trim, 4))
    items.append(rect(26, 26, 48, 16, 8, PALE, OUTLINE, 3))
    items.append(path("M30 30 H62", None, "#FFFFFF", 3, so=0.5))
    # The blanket, with its sheet turned down over the top.
    items.append(path("M18 46 H82 V80 A8 8 0 0 1 74 88 H26 A8 8 0 0 1 18 80 Z", blanket, OUTLINE, 4))
    items.append(rect(18, 44, 64, 10, 4, PALE, OUTLINE, 3))
    if level == 2:
        for x in (32, 50, 68):
            items.append(line(x, 58, x, 84, pattern, 3, so=0.6))
    elif level in (4, 8):
        for cx, cy in ((34, 66), (62, 74)):
            items.append(path(f"M{cx + 4} {cy - 6} A7 7 0 1 0 {cx + 4} {cy + 6} A5.5 5.5 0 1 1 {cx + 4} {cy - 6} Z",
                              pattern, None))
    elif level in (5, 6, 7):
        for cx, cy, r in ((32, 64, 5), (56, 76, 6), (68, 62, 4)):
            items.append(poly(star(cx, cy, r, r * 0.45), pattern, None))
    if level >= 5:
        knob = trim or DIM
        for x, y in ((16, 10), (84, 10), (16, 90), (84, 90)):
            items.append(circle(x, y, 5 if level < 7 else 6, knob, OUTLINE, 3))
    if level >= 7:
        items += [sparkle(50, 6, 5, PALE), sparkle(90, 50, 4, YELLOW)]
    if level == 8:
        items += [sparkle(8, 40, 5, YELLOW), circle(50, 70, 6, YELLOW, OUTLINE, 2)]
    return document(100, 100, f"Small bed, level {level}", [scaled(items, grow(level), 50, 50)])


# --------------------------------------------------------------------------- game console
def console(level):
    i = level - 1
    body = [GREY, METAL, PANEL, VIOLET, VIOLET, VIOLET][i]
    screen = [DEEP, DUSK, DUSK, DUSK, DUSK, DUSK][i]
    trim = [None, None, DIM, YELLOW, YELLOW, YELLOW][i]
    items = [floor_shadow(50, 91, 34, 5)]
    tall = level >= 4
    top = 16 if tall else 30
    outline = rounded_rect_path(22, top, 56, 88 - top, 10)
    if level >= 5:
        items.append(glow_ring(outline, CYAN, 12, 0.3 if level == 5 else 0.45))
    if level >= 5:
        items.append(line(66, top + 2, 74, top - 10, OUTLINE, 7))
        items.append(line(66, top + 2, 74, top - 10, DIM, 3))
        items.append(circle(74, top - 11, 4, CYAN, OUTLINE, 2.5))
    items.append(path(outline, body, OUTLINE, 4))
    items.append(highlight_band(f"M24 {top + 10} A8 8 0 0 1 32 {top + 2} H68 A8 8 0 0 1 76 {top + 10} V{top + 14} H24 Z"))
    if tall:
        # The arcade marquee.
        items.append(rect(28, top + 6, 44, 10, 4, YELLOW if level >= 4 else DIM, OUTLINE, 3))
    sy = top + (22 if tall else 8)
    items.append(rect(30, sy, 40, 26, 5, screen, OUTLINE, 3))
    if level == 1:
        items.append(path(f"M40 {sy + 4} L46 {sy + 12} L42 {sy + 18} L50 {sy + 24}", None, DIM, 2))
    else:
        lit = 0.5 + 0.1 * level
        items.append(rect(33, sy + 3, 34, 20, 3, CYAN, None, fo=min(lit, 1.0) * 0.35))
        items.append(poly([(52, sy + 4), (42, sy + 15), (49, sy + 15), (46, sy + 23), (58, sy + 11), (51, sy + 11),
                           (54, sy + 4)], CYAN, OUTLINE, 2))
    if trim:
        items.append(line(26, sy + 32, 74, sy + 32, trim, 3))
    by = sy + 40
    items.append(circle(38, by, 5, DIM if level == 1 else METAL, OUTLINE, 2.5))
    items.append(line(38, by, 38, by - 8, OUTLINE, 4))
    items.append(circle(38, by - 9, 3, RED if level > 1 else GREY, OUTLINE, 2))
    items.append(circle(56, by, 4, RED if level > 1 else GREY, OUTLINE, 2.5))
    items.append(circle(66, by - 3, 4, YELLOW if level > 2 else GREY, OUTLINE, 2.5))
    if level == 1:
        # Mould on an old machine.
        for cx, cy, r in ((28, 40, 4), (72, 72, 5), (66, 34, 3), (32, 80, 3)):
            items.append(circle(cx, cy, r, GREEN, None, fo=0.8))
    if level == 6:
        items += [sparkle(14, 30, 6), sparkle(88, 60, 5, YELLOW), sparkle(20, 76, 4, CYAN)]
    return document(100, 100, f"Game console, level {level}", [scaled(items, grow(level, 6), 50, 56)])


# --------------------------------------------------------------------------- copper mine
def mine(level):
    """Levels from 2 on; level 1 is the hand-drawn "1铜矿" they follow."""
    i = level - 1
    cart = [METAL, METAL, METAL, METAL, PANEL, YELLOW][i]
    trim = [None, DIM, LAMP, YELLOW, YELLOW, LAMP][i]
    items = [floor_shadow(50, 90, 40)]
    if level == 6:
        items.append(glow_ring("M12 48 L88 48 L80 80 L20 80 Z", YELLOW, 12, 0.35))
    if level >= 5:
        items.append(line(6, 93, 94, 93, OUTLINE, 6))
        items.append(line(6, 93, 94, 93, DIM, 2))
    # The heap: copper chunks, then gold nuggets and gems as the mine is raised.
    chunks = [((14, 50), (16, 38), (28, 32), (38, 40), (36, 50)),
              ((64, 50), (62, 38), (74, 30), (86, 38), (86, 50)),
              ((28, 46), (30, 30), (44, 22), (56, 30), (52, 46)),
              ((50, 46), (52, 32), (64, 24), (76, 34), (72, 48)),
              ((38, 50), (42, 40), (52, 36), (60, 44), (58, 50))]
    colours = [COPPER, COPPER, LAMP, LAMP, COPPER]
    if level >= 3:
        colours[2] = YELLOW
    if level >= 4:
        colours[3] = YELLOW
    if level >= 6:
        colours = [YELLOW, LAMP, YELLOW, YELLOW, LAMP]
    lift = 4 * (level - 2)
    for pts, colour in zip(chunks, colours):
        pts = [(x, y - lift * (50 - y) / 28) for x, y in pts]
        items.append(poly(pts, colour, OUTLINE, 4))
        (x0, y0), (x1, y1) = pts[1], pts[2]
        items.append(line(x0 + 3, y0 + 2, x1 - 1, y1 + 3, YELLOW if colour != YELLOW else PALE, 3))
    if level >= 2:
        items.append(circle(46, 26 - lift, 5, YELLOW, OUTLINE, 3))
    if level >= 4:
        items.append(poly([(70, 22 - lift), (77, 28 - lift), (70, 38 - lift), (63, 28 - lift)], GLOW, OUTLINE, 3))
    if level >= 5:
        items.append(poly([(30, 24 - lift), (36, 30 - lift), (30, 38 - lift), (24, 30 - lift)], CYAN, OUTLINE, 3))
    if level >= 3:
        # A pickaxe leant on the cart.
        items.append(line(84, 80, 94, 34, OUTLINE, 7))
        items.append(line(84, 80, 94, 34, LAMP, 3))
        items.append(path("M82 36 Q94 26 100 40", None, OUTLINE, 7))
        items.append(path("M82 36 Q94 26 100 40", None, PALE, 3))
    items.append(poly([(12, 48), (88, 48), (80, 80), (20, 80)], cart, OUTLINE, 4))
    items.append(line(14, 57, 86, 57, OUTLINE, 4))
    items.append(line(17, 52, 83, 52, "#FFFFFF", 4, so=0.2))
    if trim:
        items.append(line(19, 70, 81, 70, trim, 4))
    items.append(path("M40 62 V66 M60 62 V66", None, shade(cart, 0.3), 4))
    for cx in (30, 70):
        items.append(circle(cx, 84, 8, DEEP, OUTLINE, 4))
        items.append(circle(cx, 84, 2.5, trim or DIM, None))
    if level >= 5:
        items += [sparkle(12, 30, 5), sparkle(88, 14, 4, YELLOW)]
    return document(100, 100, f"Copper mine, level {level}", items)


# --------------------------------------------------------------------------- broom
BROOM_HANDLE = [WOOD, WOOD, LAMP, LAMP, YELLOW, YELLOW, GLOW, YELLOW]
BROOM_BRISTLE = [YELLOW, YELLOW, LAMP, YELLOW, CYAN, CYAN, VIOLET, GLOW]
BROOM_BAND = [DIM, DIM, DIM, YELLOW, PALE, YELLOW, YELLOW, VIOLET]


def broom_head(level):
    """The turning part: drawn pointing up, the way it faces the hunter."""
    i = level - 1
    bristle = BROOM_BRISTLE[i]
    items = []
    # Straw that spreads from the binding to a ragged tip.
    tip = [(20, 12), (26, 5), (31, 11), (37, 4), (43, 10), (50, 3), (57, 10), (63, 4), (69, 11), (74, 5), (80, 12)]
    fan = "M40 52 C30 44 22 30 " + " L".join(f"{x} {y}" for x, y in tip) + " C78 30 70 44 60 52 Z"
    if HALO[i] or level >= 5:
        items.append(glow_ring(fan, HALO[i] or CYAN, 10, 0.3))
    items.append(line(50, 92, 50, 50, OUTLINE, 10))
    items.append(line(50, 92, 50, 50, BROOM_HANDLE[i], 5))
    if level >= 2:
        items.append(line(50, 80, 50, 84, BROOM_BAND[i], 6))
    items.append(path(fan, bristle, OUTLINE, 4))
    for x0, x1 in ((42, 30), (46, 40), (54, 60), (58, 70)):
        items.append(line(x1, 14, x0, 46, shade(bristle, 0.35), 2.5))
    items.append(rect(38, 46, 24, 12, 5, BROOM_BAND[i], OUTLINE, 3))
    if level >= 6:
        items.append(circle(50, 52, 4, CYAN if level == 6 else VIOLET, OUTLINE, 2))
    if level >= 7:
        items += [sparkle(30, 8, 5), sparkle(72, 4, 4, YELLOW)]
    return document(100, 100, f"Broom, level {level}: the head that turns", [scaled(items, grow(level), 50, 50)])


def broom_body(level):
    """The stand under the head."""
    i = level - 1
    disc = [METAL, METAL, METAL, METAL, PANEL, PANEL, DUSK, YELLOW][i]
    ring = [None, DIM, LAMP, YELLOW, CYAN, CYAN, VIOLET, VIOLET][i]
    items = [floor_shadow(50, 88, 36, 6)]
    if HALO[i]:
        items.append(circle(50, 56, 40, None, HALO[i], 10, so=0.3))
    items.append(ellipse(50, 62, 36, 24, shade(disc, 0.3), OUTLINE, 4))
    items.append(ellipse(50, 56, 36, 24, disc, OUTLINE, 4))
    items.append(path("M20 50 A32 18 0 0 1 80 50", None, "#FFFFFF", 4, so=0.2))
    if ring:
        items.append(ellipse(50, 56, 26, 16, None, ring, 4))
    if level >= 2:
        for x, y in ((20, 56), (80, 56), (50, 36), (50, 76)):
            items.append(circle(x, y, 3, ring, OUTLINE, 1.5))
    items.append(ellipse(50, 56, 10, 7, DEEP, OUTLINE, 3))
    return document(100, 100, f"Broom, level {level}: its stand", [scaled(items, grow(level), 50, 56)])


def bullet_trail(colour, body, opacity=0.45):
    return [path("M24 24 L16 46 Q24 42 32 46 Z", colour, None, fo=opacity), *body]


def broom_bullet(tier):
    colour = [PALE, YELLOW, CYAN, VIOLET][tier - 1]
    trail = [DIM, LAMP, CYAN, GLOW][tier - 1]
    body = []
    if tier >= 3:
        body.append(circle(24, 18, 14, None, colour, 6, so=0.35))
    if tier == 1:
        body.append(circle(24, 18, 9, colour, OUTLINE, 3))
        body.append(circle(21, 15, 3, "#FFFFFF", None, fo=0.6))
    else:
        body.append(poly(star(24, 18, 12, 5.5), colour, OUTLINE, 3))
    return document(48, 48, f"Broom bullet {tier}: flies up, the way it is fired",
                    bullet_trail(trail, body))


# --------------------------------------------------------------------------- repair bench
def repair_bench():
    items = [floor_shadow(50, 90, 40)]
    items.append(rect(10, 30, 80, 50, 10, WOOD, OUTLINE, 4))
    items.append(rect(10, 30, 80, 14, 7, METAL, OUTLINE, 4))
    items.append(highlight_band("M14 40 A6 6 0 0 1 20 34 H80 A6 6 0 0 1 86 40 Z"))
    for x in (18, 74):
        items.append(rect(x, 76, 8, 12, 3, shade(WOOD, 0.3), OUTLINE, 3))
    # A wrench and a hammer on the top, a green cross for repair.
    items.append(line(22, 62, 48, 54, OUTLINE, 9))
    items.append(line(22, 62, 48, 54, DIM, 5))
    items.append(path("M48 48 A8 8 0 1 1 52 62 L48 56 Z", DIM, OUTLINE, 3))
    items.append(line(56, 70, 76, 54, OUTLINE, 9))
    items.append(line(56, 70, 76, 54, LAMP, 5))
    items.append(rect(68, 44, 18, 12, 3, METAL, OUTLINE, 3, extra='transform="rotate(-38 77 50)"'))
    items.append(circle(50, 16, 12, GREEN, OUTLINE, 4))
    items.append(path("M50 10 V22 M44 16 H56", None, PALE, 4))
    return document(100, 100, "Repair bench: wrench, hammer and a green cross", items)


# --------------------------------------------------------------------------- special props
def watch_tower():
    items = [floor_shadow(50, 92, 34, 5)]
    items.append(path("M56 24 L96 6 L96 42 Z", YELLOW, None, fo=0.4))
    for x0, x1 in ((30, 38), (70, 62)):
        items.append(line(x0, 90, x1, 40, OUTLINE, 8))
        items.append(line(x0, 90, x1, 40, WOOD, 4))
    items.append(path("M34 76 L66 56 M66 76 L34 56", None, OUTLINE, 4))
    items.append(rect(24, 36, 52, 12, 4, METAL, OUTLINE, 4))
    items.append(rect(32, 12, 36, 26, 6, PANEL, OUTLINE, 4))
    items.append(path("M28 14 L50 2 L72 14 Z", VIOLET, OUTLINE, 4))
    items.append(rect(40, 18, 20, 12, 3, YELLOW, OUTLINE, 3))
    items.append(line(54, 24, 66, 20, OUTLINE, 7))
    items.append(line(54, 24, 66, 20, DIM, 3))
    return document(100, 100, "Watch tower: a lookout with its lamp lit", items)


def particle_accelerator():
    items = [floor_shadow(50, 90, 40)]
    items.append(ellipse(50, 58, 42, 28, METAL, OUTLINE, 4))
    items.append(ellipse(50, 58, 30, 18, DEEP, OUTLINE, 4))
    items.append(ellipse(50, 58, 36, 23, None, CYAN, 4, so=0.9))
    items.append(path("M12 52 A40 26 0 0 1 88 52", None, "#FFFFFF", 4, so=0.2))
    items.append(circle(50, 56, 10, VIOLET, OUTLINE, 3))
    items.append(circle(47, 53, 3, GLOW, None))
    for cx, cy, colour in ((16, 60, YELLOW), (84, 54, CYAN), (44, 36, PALE), (62, 80, YELLOW)):
        items.append(circle(cx, cy, 5, colour, OUTLINE, 2.5))
    items += [sparkle(80, 20, 7, CYAN), sparkle(18, 24, 5)]
    return document(100, 100, "Particle accelerator: a ring with racing particles", items)


def coil():
    items = [floor_shadow(50, 90, 32)]
    items.append(rect(34, 18, 32, 70, 8, METAL, OUTLINE, 4))
    for y in (30, 44, 58, 72):
        items.append(ellipse(50, y, 26, 7, LAMP, OUTLINE, 4))
        items.append(path(f"M28 {y - 2} A24 5 0 0 1 72 {y - 2}", None, YELLOW, 2.5))
    items.append(circle(50, 14, 8, CYAN, OUTLINE, 3))
    for d in ("M16 18 L24 26 L18 30 L28 40", "M84 22 L76 30 L82 34 L72 44", "M12 62 L20 58 L16 52"):
        items.append(path(d, None, CYAN, 3.5))
    return document(100, 100, "Electromagnetic coil: copper windings and sparks", items)


def lure_trap():
    items = [floor_shadow(50, 90, 40)]
    items.append(ellipse(50, 78, 40, 12, METAL, OUTLINE, 4))
    # The lure: a pillow with a moon, under a net.
    items.append(rect(32, 56, 36, 20, 8, CARPET, OUTLINE, 4))
    items.append(path("M54 60 A7 7 0 1 0 54 72 A5.5 5.5 0 1 1 54 60 Z", YELLOW, None))
    dome = "M12 78 C12 30 88 30 88 78"
    items.append(path(dome, None, OUTLINE, 7))
    items.append(path(dome, None, DIM, 3))
    for d in ("M30 78 C30 44 50 36 50 36", "M70 78 C70 44 50 36 50 36", "M50 36 V78",
              "M18 60 Q50 50 82 60", "M14 70 Q50 62 86 70"):
        items.append(path(d, None, DIM, 2.5))
    items.append(circle(50, 34, 5, RED, OUTLINE, 3))
    return document(100, 100, "Lure trap: a pillow under a net", items)


def barbs():
    items = [floor_shadow(50, 90, 40)]
    items.append(rect(10, 58, 80, 28, 8, METAL, OUTLINE, 4))
    items.append(highlight_band("M14 66 A6 6 0 0 1 20 62 H80 A6 6 0 0 1 86 66 Z"))
    for row, y in enumerate((58, 38)):
        for k in range(4 if row == 0 else 3):
            x = 18 + k * 21 + (10 if row else 0)
            items.append(poly([(x - 8, y + 6), (x, y - 22), (x + 8, y + 6)], PALE, OUTLINE, 3))
            items.append(poly([(x - 2.5, y - 12), (x, y - 22), (x + 2.5, y - 12)], RED, None))
    return document(100, 100, "Barbs: a plate of spikes for the door", items)


def guillotine():
    items = [floor_shadow(50, 92, 36, 5)]
    for x in (20, 80):
        items.append(rect(x - 6, 10, 12, 80, 5, WOOD, OUTLINE, 4))
    items.append(rect(12, 6, 76, 12, 5, shade(WOOD, 0.3), OUTLINE, 4))
    items.append(poly([(26, 22), (74, 22), (74, 38), (26, 50)], PALE, OUTLINE, 4))
    items.append(line(28, 48, 72, 37, DIM, 3))
    items.append(rect(26, 70, 48, 12, 5, METAL, OUTLINE, 4))
    items.append(circle(50, 76, 5, DEEP, OUTLINE, 2.5))
    items.append(line(50, 18, 50, 22, OUTLINE, 4))
    return document(100, 100, "Guillotine: a wooden frame and its blade", items)


def talisman_launcher():
    items = [floor_shadow(50, 90, 32)]
    items.append(path("M50 88 V52 M50 52 L26 18 M50 52 L74 18", None, OUTLINE, 12))
    items.append(path("M50 88 V52 M50 52 L26 18 M50 52 L74 18", None, LAMP, 6))
    items.append(path("M26 20 Q50 50 74 20", None, OUTLINE, 5))
    items.append(path("M26 20 Q50 50 74 20", None, DIM, 2))
    items.append(rect(38, 16, 24, 30, 3, YELLOW, OUTLINE, 3, extra='transform="rotate(-8 50 31)"'))
    items.append(path("M44 24 Q56 26 46 32 Q56 36 48 40", None, RED, 3))
    return document(100, 100, "Talisman launcher: a slingshot loaded with a talisman", items)


def energy_hood():
    items = [floor_shadow(50, 90, 40)]
    items.append(path("M10 78 A40 44 0 0 1 90 78 Z", CYAN, None, fo=0.25))
    items.append(path("M10 78 A40 44 0 0 1 90 78", None, CYAN, 4))
    items.append(path("M22 48 A34 34 0 0 1 46 38", None, "#FFFFFF", 4, so=0.5))
    items.append(rect(26, 66, 48, 20, 8, METAL, OUTLINE, 4))
    items.append(circle(50, 62, 11, CYAN, OUTLINE, 3))
    items.append(circle(47, 59, 3.5, PALE, None))
    items.append(sparkle(78, 30, 6, PALE))
    return document(100, 100, "Energy hood: a generator under its shield", items)


def cash_machine():
    items = [floor_shadow(50, 92, 34, 5)]
    items.append(rect(18, 8, 64, 82, 10, PANEL, OUTLINE, 4))
    items.append(highlight_band("M20 18 A8 8 0 0 1 28 10 H72 A8 8 0 0 1 80 18 V22 H20 Z"))
    items.append(rect(28, 18, 44, 24, 4, DUSK, OUTLINE, 3))
    items.append(rect(31, 21, 38, 18, 3, CYAN, None, fo=0.35))
    items.append(circle(50, 30, 6, YELLOW, OUTLINE, 2))
    for k in range(6):
        x, y = 32 + (k % 3) * 10, 50 + (k // 3) * 9
        items.append(rect(x - 3.5, y - 3, 7, 6, 2, DIM, OUTLINE, 1.5))
    items.append(rect(60, 48, 12, 16, 3, DEEP, OUTLINE, 2.5))
    items.append(line(64, 56, 68, 56, YELLOW, 3))
    items.append(rect(30, 72, 40, 8, 3, DEEP, OUTLINE, 3))
    for cx in (84, 90):
        items.append(ellipse(cx, 86 - (cx - 84) * 2, 8, 4, YELLOW, OUTLINE, 2.5))
    return document(100, 100, "Cash machine: coins whenever the brooms hit", items)


def ice_box():
    items = [floor_shadow(50, 92, 32, 5)]
    items.append(rect(24, 8, 52, 82, 10, PALE, OUTLINE, 4))
    items.append(line(26, 38, 74, 38, OUTLINE, 4))
    items.append(rect(64, 16, 5, 14, 2, DIM, OUTLINE, 2))
    items.append(rect(64, 46, 5, 22, 2, DIM, OUTLINE, 2))
    items.append(path("M26 20 Q34 26 40 18 Q46 26 52 16", None, CYAN, 3))
    items.append(path("M26 50 Q32 54 36 48", None, CYAN, 3))
    cx, cy = 46, 66
    for d in ("M0 -12 V12", "M-10.4 -6 L10.4 6", "M-10.4 6 L10.4 -6"):
        items.append(path(d, None, CYAN, 3.5, extra=f'transform="translate({cx} {cy})"'))
    items += [sparkle(18, 20, 5, CYAN), sparkle(84, 78, 4, PALE)]
    return document(100, 100, "Ice box: a frosty fridge", items)


def guillotine_bullet():
    items = [path("M24 24 L16 46 Q24 42 32 46 Z", DIM, None, fo=0.45)]
    items.append(circle(24, 18, 13, PALE, OUTLINE, 3))
    for a in (0, 90, 180, 270):
        items.append(poly([(24, 2), (30, 10), (24, 12)], PALE, OUTLINE, 2.5, extra=f'transform="rotate({a} 24 18)"'))
    items.append(circle(24, 18, 4, RED, OUTLINE, 2))
    return document(48, 48, "Guillotine bullet: a spinning blade", items)


def talisman_bullet():
    items = [path("M24 30 L16 46 Q24 42 32 46 Z", LAMP, None, fo=0.45)]
    items.append(rect(14, 4, 20, 30, 3, YELLOW, OUTLINE, 3))
    items.append(path("M19 10 Q29 12 21 18 Q29 22 21 28", None, RED, 2.5))
    return document(48, 48, "Talisman bullet: a paper talisman", items)


def trap_bullet():
    items = [path("M24 28 L16 46 Q24 42 32 46 Z", GLOW, None, fo=0.45)]
    items.append(circle(24, 18, 14, PANEL, OUTLINE, 3))
    for d in ("M12 12 Q24 20 36 12", "M10 20 Q24 28 38 20", "M18 5 Q22 18 18 31", "M30 5 Q26 18 30 31"):
        items.append(path(d, None, DIM, 2))
    return document(48, 48, "Lure trap bullet: a flying net", items)


def all_sprites():
    sprites = {}
    for lv in range(1, 9):
        sprites[f"{lv}铁门1"] = door(lv)
        sprites[f"{lv}默认小床"] = bed(lv)
        sprites[f"{lv}扫把"] = broom_head(lv)
        sprites[f"{lv}扫把底座"] = broom_body(lv)
    for lv in range(1, 7):
        sprites[f"{lv}发霉游戏机"] = console(lv)
    for lv in range(2, 7):
        sprites[f"{lv}铜矿"] = mine(lv)
    for tier in range(1, 5):
        sprites[f"扫把子弹{tier}"] = broom_bullet(tier)
    sprites.update({
        "维修台": repair_bench(),
        "瞭望台": watch_tower(),
        "粒子加速器": particle_accelerator(),
        "电磁圈": coil(),
        "诱捕": lure_trap(),
        "倒刺": barbs(),
        "断头台": guillotine(),
        "符咒弹射器": talisman_launcher(),
        "能量罩": energy_hood(),
        "取款机": cash_machine(),
        "冰箱": ice_box(),
        "断头台子弹": guillotine_bullet(),
        "符咒弹射器子弹": talisman_bullet(),
        "诱捕子弹": trap_bullet(),
    })
    return sprites
