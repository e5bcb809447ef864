"""Posing helpers for the animated characters (tools/art/characters.py): a 2-D affine
transform that both moves points and writes itself as an SVG matrix, smooth closed or open
curves through points, and limbs (a stroke in a colour over a wider stroke in the outline
colour, so a limb has the same 4 px outline as every world shape)."""
import math

from svg import OUTLINE, WORLD_STROKE, num, path


class Affine:
    """x' = a x + c y + e, y' = b x + d y + f (the order of an SVG matrix)."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    def __matmul__(self, other):
        a1, b1, c1, d1, e1, f1 = self.m
        a2, b2, c2, d2, e2, f2 = other.m
        return Affine(a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
                      a1 * e2 + c1 * f2 + e1, b1 * e2 + d1 * f2 + f1)

    def __call__(self, p):
        a, b, c, d, e, f = self.m
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)

    def svg(self):
        return "matrix(" + " ".join(f"{v:.4f}".rstrip("0").rstrip(".") or "0" for v in self.m) + ")"

    @staticmethod
    def move(dx, dy):
        return Affine(e=dx, f=dy)

    @staticmethod
    def turn(degrees, cx=0.0, cy=0.0):
        """Clockwise on screen (y runs down), as SVG's rotate()."""
        r = math.radians(degrees)
        cos, sin = math.cos(r), math.sin(r)
        return Affine.move(cx, cy) @ Affine(cos, sin, -sin, cos) @ Affine.move(-cx, -cy)

    @staticmethod
    def stretch(sx, sy, cx=0.0, cy=0.0):
        return Affine.move(cx, cy) @ Affine(sx, 0, 0, sy) @ Affine.move(-cx, -cy)


def posed(items, transform):
    """The items in one group drawn through the transform."""
    inner = "".join("\n    " + item.replace("\n", "\n  ") for item in items)
    return f'<g transform="{transform.svg()}">{inner}\n  </g>'


def lerp(a, b, t):
    return a + (b - a) * t


def mix(p, q, t):
    return (lerp(p[0], q[0], t), lerp(p[1], q[1], t))


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def _pt(p):
    return f"{num(p[0])} {num(p[1])}"


def smooth_d(points, closed=True, corners=(), tension=1.0):
    """A path through the points (Catmull-Rom as cubic Beziers). Points whose index is in
    corners are sharp."""
    n = len(points)
    if n < 2:
        return ""

    def tangent(i):
        if i in corners or (not closed and i in (0, n - 1)):
            return (0.0, 0.0)
        p0 = points[(i - 1) % n]
        p2 = points[(i + 1) % n]
        return ((p2[0] - p0[0]) * tension / 6.0, (p2[1] - p0[1]) * tension / 6.0)

    d = "M" + _pt(points[0])
    segments = n if closed else n - 1
    for i in range(segments):
        p1, p2 = points[i], points[(i + 1) % n]
        t1, t2 = tangent(i), tangent((i + 1) % n)
        d += " C" + _pt(add(p1, t1)) + " " + _pt((p2[0] - t2[0], p2[1] - t2[1])) + " " + _pt(p2)
    return d + (" Z" if closed else "")


def blob(points, fill, stroke=OUTLINE, sw=WORLD_STROKE, corners=(), **kw):
    return path(smooth_d(points, True, corners), fill, stroke, sw, **kw)


def limb(points, colour, width, outline=WORLD_STROKE):
    """A round-ended limb through the points, outlined like a shape (outline px each side)."""
    d = smooth_d(points, closed=False) if len(points) > 2 else "M" + " L".join(_pt(p) for p in points)
    return [path(d, None, OUTLINE, width + 2 * outline), path(d, None, colour, width)]


def ellipse_points(cx, cy, rx, ry, count=16, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * k / count), cy + ry * math.sin(start + 2 * math.pi * k / count))
            for k in range(count)]
