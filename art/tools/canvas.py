"""A tiny pixel canvas for drawing the character-art pictures.

Every pixel holds one of the 16 colour numbers or None (transparent, written
as a space). The drawing helpers are the few a pixel artist needs: filled
ellipses, polygons, lines, pasted ASCII grids, a black outline round the
whole shape, and the writer for the .DEF text form (one character a pixel,
CR LF row ends, a closing Ctrl-Z).
"""

import math

BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LGRAY = range(8)
DGRAY, LBLUE, LGREEN, LCYAN, LRED, LMAGENTA, YELLOW, WHITE = range(8, 16)

DIGITS = "0123456789ABCDEF"


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[None] * width for _ in range(height)]

    # --- single pixels -------------------------------------------------
    def set(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.px[y][x]
        return None

    # --- filled shapes -------------------------------------------------
    def rect(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.set(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour, only=None):
        """Fills the pixels whose centres lie inside the ellipse.

        With `only` set, just the pixels for which only(x, y) is true are
        painted (used for shading one side of a shape)."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x - cx) / rx if rx else 0
                dy = (y - cy) / ry if ry else 0
                if dx * dx + dy * dy <= 1.0 and (only is None or only(x, y)):
                    self.set(x, y, colour)

    def ring(self, cx, cy, rx, ry, width, colour):
        """An elliptic ring: the ellipse less the one `width` pixels inside."""
        outer, inner = inside(cx, cy, rx, ry), inside(cx, cy, rx, ry, width)
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if outer(x, y) and not inner(x, y):
                    self.set(x, y, colour)

    def crescent(self, cx, cy, rx, ry, colour, dx=-1, dy=-1, only=None):
        """Paints the part of the ellipse that the same ellipse moved by
        (dx, dy) leaves uncovered: the shaded rim on the side away from the
        light (by default the lower right, lit from the upper left)."""
        lit = inside(cx + dx, cy + dy, rx, ry)
        self.ellipse(cx, cy, rx, ry, colour,
                     only=lambda x, y: not lit(x, y) and (only is None or only(x, y)))

    def poly(self, points, colour):
        """Fills a polygon by the even-odd rule at pixel centres."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.0
            xs = []
            n = len(points)
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b + 0.5)) + 1):
                    self.set(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            if thick == 1:
                self.set(x, y, colour)
            else:
                self.rect(int(round(x)), int(round(y)), int(round(x)) + thick - 1,
                          int(round(y)) + thick - 1, colour)

    def grid(self, x0, y0, rows, palette=None):
        """Pastes an ASCII grid: hex digits are colours, '.' and ' ' are
        transparent; `palette` maps further letters to colours."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if palette and ch in palette:
                    self.set(x0 + dx, y0 + dy, palette[ch])
                elif ch in DIGITS:
                    self.set(x0 + dx, y0 + dy, DIGITS.index(ch))

    # --- whole-picture passes -----------------------------------------
    def recolour(self, old, new, only=None):
        for y in range(self.height):
            for x in range(self.width):
                if self.px[y][x] == old and (only is None or only(x, y)):
                    self.px[y][x] = new

    def outline(self, colour=BLACK):
        """Puts a one-pixel border of `colour` round every painted area, on
        the transparent pixels next to it: the sticker look that keeps a
        picture readable on any window colour."""
        near = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        marks = []
        for y in range(self.height):
            for x in range(self.width):
                if self.px[y][x] is not None:
                    continue
                if any(self.get(x + a, y + b) not in (None, colour) for a, b in near):
                    marks.append((x, y))
        for x, y in marks:
            self.px[y][x] = colour

    # --- output --------------------------------------------------------
    def rows(self):
        return ["".join(" " if c is None else DIGITS[c] for c in row) for row in self.px]

    def to_def(self):
        """The .DEF bytes: every row as long as the picture is wide (so the
        measured width is exact), CR LF ends, Ctrl-Z at the end."""
        return ("\r\n".join(self.rows()) + "\r\n").encode("ascii") + b"\x1a"


# A 3 x 5 pixel font for the few words drawn inside pictures.
FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "G": ["011", "100", "101", "101", "011"],
    "I": ["111", "010", "010", "010", "111"], "K": ["101", "101", "110", "101", "101"],
    "N": ["101", "111", "111", "101", "101"], "O": ["010", "101", "101", "101", "010"],
    "R": ["110", "101", "110", "101", "101"], "S": ["011", "100", "010", "001", "110"],
    "T": ["111", "010", "010", "010", "010"], "Z": ["111", "001", "010", "100", "111"],
    "!": ["010", "010", "010", "000", "010"], " ": ["000", "000", "000", "000", "000"],
}


def text(canvas, x, y, word, colour):
    for ch in word:
        for dy, row in enumerate(FONT[ch]):
            for dx, bit in enumerate(row):
                if bit == "1":
                    canvas.set(x + dx, y + dy, colour)
        x += 4


def inside(cx, cy, rx, ry, margin=0.0):
    """A test for the pixels inside an ellipse shrunk by `margin` pixels."""
    rx, ry = rx - margin, ry - margin
    return lambda x, y: rx > 0 and ry > 0 and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ball(c, cx, cy, rx, ry, base, light=None, dark=None, shine=None, outline=BLACK):
    """A shaded round body lit from the upper left: an outline ring, the
    base colour, a darker crescent at the lower right, a lighter patch and a
    shine spot at the upper left."""
    if outline is not None:
        c.ellipse(cx, cy, rx + 1, ry + 1, outline)
    c.ellipse(cx, cy, rx, ry, base)
    if dark is not None:
        c.crescent(cx, cy, rx, ry, dark, -2, -2)
    if light is not None:
        within = inside(cx, cy, rx, ry, 1.5)
        c.ellipse(cx - rx * 0.3, cy - ry * 0.3, rx * 0.5, ry * 0.45, light, only=within)
    if shine is not None:
        sx, sy = int(round(cx - rx * 0.5)), int(round(cy - ry * 0.5))
        c.set(sx, sy, shine)
        c.set(sx + 1, sy, shine)
        c.set(sx, sy + 1, shine)
