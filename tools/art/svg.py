"""Small SVG helpers in the house style of docs/art.md (flat, rounded, night palette)."""

# The palette of docs/art.md; nothing else is drawn with.
NAVY = "#1B1F3B"
DEEP = "#12142A"
DUSK = "#2C3160"
PANEL = "#3A4180"
WALL = "#3A3F6B"
METAL = "#4B5285"
WOOD = "#5A4B6E"
PLANK = "#4A3D5C"
CARPET = "#6E3F5C"
YELLOW = "#F2D16B"
LAMP = "#F7A94B"
CYAN = "#5CE1E6"
RED = "#E5566D"
GREEN = "#6BD68A"
VIOLET = "#9B6BFF"
GLOW = "#C9B6FF"
PALE = "#E8E6FF"
DIM = "#A9A6D1"
GREY = "#8A88AD"
OUTLINE = "#0E0F1F"
# The ore colour of the shipped "1铜矿", kept so every mine level matches it.
COPPER = "#B97953"

WORLD_STROKE = 4
UI_STROKE = 6


def shade(colour, amount):
    """The colour with deep night laid over it (0.3 for a lip, 0.65 for the deepest fold)."""
    base = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    night = [int(DEEP[i:i + 2], 16) for i in (1, 3, 5)]
    mixed = [round(b + (n - b) * amount) for b, n in zip(base, night)]
    return "#" + "".join(f"{c:02X}" for c in mixed)


def num(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def attrs(fill=None, stroke=None, sw=None, fo=None, so=None, extra=""):
    out = []
    out.append(f'fill="{fill}"' if fill else 'fill="none"')
    if fo is not None:
        out.append(f'fill-opacity="{num(fo)}"')
    if stroke:
        out.append(f'stroke="{stroke}" stroke-width="{num(sw)}" stroke-linejoin="round" stroke-linecap="round"')
        if so is not None:
            out.append(f'stroke-opacity="{num(so)}"')
    if extra:
        out.append(extra)
    return " ".join(out)


def rect(x, y, w, h, r, fill=None, stroke=OUTLINE, sw=WORLD_STROKE, **kw):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" '
            f'{attrs(fill, stroke, sw, **kw)}/>')


def circle(cx, cy, r, fill=None, stroke=OUTLINE, sw=WORLD_STROKE, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(fill, stroke, sw, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=OUTLINE, sw=WORLD_STROKE, **kw):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{attrs(fill, stroke, sw, **kw)}/>')


def path(d, fill=None, stroke=OUTLINE, sw=WORLD_STROKE, **kw):
    return f'<path d="{d}" {attrs(fill, stroke, sw, **kw)}/>'


def poly(points, fill=None, stroke=OUTLINE, sw=WORLD_STROKE, **kw):
    text = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polygon points="{text}" {attrs(fill, stroke, sw, **kw)}/>'


def line(x1, y1, x2, y2, stroke, sw, **kw):
    return path(f"M{num(x1)} {num(y1)} L{num(x2)} {num(y2)}", None, stroke, sw, **kw)


def group(items, transform=""):
    head = f'<g transform="{transform}">' if transform else "<g>"
    # One element a line, so the written SVG stays easy to edit by hand.
    inner = "".join("\n    " + item.replace("\n", "\n  ") for item in items)
    return head + inner + "\n  </g>"


def scaled(items, factor, cx, cy):
    """Draws the items scaled about a point: a higher level is a bigger prop."""
    return group(items, f"translate({num(cx)} {num(cy)}) scale({num(factor)}) translate({num(-cx)} {num(-cy)})")


def floor_shadow(cx, cy, rx, ry=7):
    return ellipse(cx, cy, rx, ry, DEEP, None, fo=0.6)


def highlight_band(d):
    return path(d, "#FFFFFF", None, fo=0.2)


def glow_ring(d, colour, width, opacity):
    """A soft halo: the outline path stroked wide and faint."""
    return path(d, None, colour, width, so=opacity)


def sparkle(cx, cy, r, colour=PALE):
    """A four-pointed twinkle (drawn without outline, like a highlight)."""
    k = r * 0.28
    d = (f"M{num(cx)} {num(cy - r)} Q{num(cx + k)} {num(cy - k)} {num(cx + r)} {num(cy)} "
         f"Q{num(cx + k)} {num(cy + k)} {num(cx)} {num(cy + r)} Q{num(cx - k)} {num(cy + k)} {num(cx - r)} {num(cy)} "
         f"Q{num(cx - k)} {num(cy - k)} {num(cx)} {num(cy - r)} Z")
    return path(d, colour, None)


def star(cx, cy, r_out, r_in, points=5, rotation=-90.0):
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_rect_path(x, y, w, h, r):
    return (f"M{num(x + r)} {num(y)} H{num(x + w - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)} "
            f"V{num(y + h - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)} H{num(x + r)} "
            f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} V{num(y + r)} A{num(r)} {num(r)} 0 0 1 "
            f"{num(x + r)} {num(y)} Z")


def document(width, height, comment, items, pivot=None):
    pivot_attr = f' data-pivot="{pivot}"' if pivot else ""
    body = "\n".join("  " + item for item in items)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{pivot_attr}>\n  <!-- {comment} -->\n{body}\n</svg>\n')
