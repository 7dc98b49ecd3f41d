"""Reward pictures, N to W: the rest of the praise boxes' prizes."""

import math

from canvas import (BLACK, BLUE, BROWN, CYAN, DGRAY, GREEN, LCYAN, LGRAY, LGREEN,
                    LMAGENTA, LRED, MAGENTA, RED, WHITE, YELLOW, Canvas, ball, inside)


def nest():
    """Three blue eggs in a twiggy nest on a branch."""
    c = Canvas(61, 27)
    c.line(0, 24, 60, 19, BROWN, 2)
    c.ellipse(5, 21, 3.5, 1.5, LGREEN)
    c.ellipse(56, 17, 3.5, 1.5, LGREEN)
    c.ellipse(30, 14, 21, 3.5, BROWN)
    c.ellipse(30, 14, 18, 2.2, BLACK)
    for ex, ey in ((22, 10.5), (38, 10.5), (30, 9.5)):
        c.ellipse(ex, ey, 4.8, 5.8, BLACK)
        c.ellipse(ex, ey, 3.8, 4.8, LCYAN)
        c.crescent(ex, ey, 3.8, 4.8, CYAN, -1.5, -1.5)
        c.set(ex - 2, ey - 3, WHITE)
        c.set(ex - 2, ey - 2, WHITE)
    c.ellipse(30, 16, 21, 8, BROWN, only=lambda x, y: y >= 15)
    c.ellipse(30, 15, 21.5, 2.5, BROWN)
    for i in range(26):
        x = 11 + (i * 37) % 38
        y = 15 + (i * 7) % 8
        c.line(x, y, x + 4, y + (1 if i % 2 else -1), YELLOW if i % 3 else DGRAY)
    in_nest = inside(30, 16, 20, 7.5)
    for twig in (YELLOW, DGRAY):
        c.recolour(twig, BROWN, only=lambda x, y: not in_nest(x, y))
    for x in range(10, 51, 3):
        c.set(x, 14, YELLOW)
    c.outline()
    return c


def owl():
    """A wise brown owl with big round eyes, perched on a branch."""
    c = Canvas(46, 27)
    c.poly([(13, 6), (11, 0), (18, 4)], BROWN)
    c.poly([(33, 6), (35, 0), (28, 4)], BROWN)
    c.ellipse(23, 14, 11.5, 11, BROWN)
    c.ellipse(23, 18, 7, 6.5, YELLOW)
    c.outline()
    for wx, side in ((14, -1), (32, 1)):
        c.ellipse(wx, 17, 4, 7.5, RED, only=lambda x, y, wx=wx, side=side: (x - wx) * side >= -1 and inside(23, 14, 11, 10.5)(x, y))
        c.ellipse(wx, 17, 4, 7.5, BLACK, only=lambda x, y, wx=wx, side=side: (x - wx) * side == -2 and inside(23, 14, 11, 10.5)(x, y))
    c.recolour(RED, BROWN)
    for wx, side in ((14, -1), (32, 1)):
        for y in range(13, 24, 3):
            c.set(wx + side * 1, y, YELLOW)
    for x, y in ((20, 15), (24, 15), (22, 18), (26, 18), (19, 20), (23, 21), (27, 21)):
        c.set(x, y, BROWN)
        c.set(x + 1, y + 1, BROWN)
        c.set(x - 1, y + 1, BROWN)
    for ex in (18, 28):
        c.ellipse(ex, 9, 5, 4.8, BLACK)
        c.ellipse(ex, 9, 4, 3.8, WHITE)
        c.ellipse(ex, 9, 2.4, 2.4, YELLOW)
        c.ellipse(ex, 9, 1.2, 1.2, BLACK)
        c.set(ex - 1, 8, WHITE)
    c.poly([(21, 12), (25, 12), (23, 16)], LRED)
    c.line(2, 25, 44, 24, BROWN, 2)
    c.line(2, 26, 44, 25, BLACK)
    c.ellipse(4, 22.5, 3, 1.3, LGREEN)
    c.ellipse(43, 22, 3, 1.3, LGREEN)
    for fx in (18, 27):
        c.rect(fx, 23, fx + 1, 24, YELLOW)
        c.rect(fx + 1, 23, fx + 1, 24, BLACK)
    c.outline()
    return c


def palm():
    """A palm tree with coconuts on a little sandy island."""
    c = Canvas(51, 25)
    c.ellipse(25, 23, 21, 3.5, YELLOW)
    c.ellipse(25, 23, 21, 3.5, BROWN, only=lambda x, y: y >= 24)
    for i in range(17):
        t = i / 16
        x = 22 + 8 * t + 3 * math.sin(t * math.pi)
        y = 22 - 15 * t
        c.ellipse(x, y, 1.8, 1.2, BROWN)
        if i % 3 == 0:
            c.set(x - 1, y, YELLOW)
    top = (31, 5)
    for dx, dy, droop in ((-17, 1, 7), (-11, -4, 3), (13, -4, 3), (18, 1, 7), (-8, 3, 4), (9, 3, 4)):
        for i in range(15):
            t = i / 14
            x = top[0] + dx * t
            y = top[1] + dy * t + droop * t * t
            c.ellipse(x, y, 1.6 - t * 0.8, 1.6 - t * 0.8, GREEN if i % 2 else LGREEN)
    c.outline()
    for bx, by in ((29, 8), (32.5, 8.5), (30.5, 10.5)):
        ball(c, bx, by, 1.5, 1.5, BROWN, outline=BLACK)
    c.ellipse(25, 22, 14, 1.2, WHITE, only=lambda x, y: y == 21 and x % 3 == 0)
    return c


def puppy():
    """A white puppy with brown ears and spots, wearing a red collar."""
    c = Canvas(45, 25)
    c.line(36, 13, 42, 6, WHITE, 2)
    c.ellipse(26, 16, 12, 6.5, WHITE)
    c.ellipse(33, 18, 6, 5, WHITE)
    c.rect(30, 20, 37, 23, WHITE)
    c.rect(14, 17, 17, 23, WHITE)
    c.rect(20, 17, 23, 23, WHITE)
    c.ellipse(12, 10, 7.5, 7, WHITE)
    c.ellipse(6, 13, 4.5, 3, WHITE)
    c.outline()
    c.ellipse(28, 13, 4, 2.8, BROWN)
    c.ellipse(34, 19, 3, 2, LGRAY, only=lambda x, y: not inside(33, 18, 3, 2.5)(x, y))
    c.line(33, 21, 33, 23, LGRAY)
    c.line(18, 19, 18, 23, BLACK)
    c.rect(14, 23, 23, 23, LGRAY)
    c.rect(30, 23, 37, 23, LGRAY)
    c.ellipse(17, 11, 3, 5.5, BLACK)
    c.ellipse(17, 11, 2, 4.5, BROWN)
    c.ellipse(10, 7, 3, 2, BROWN)
    c.rect(9, 8, 10, 9, BLACK)
    c.set(9, 8, WHITE)
    c.ellipse(2.5, 11.5, 1.6, 1.3, BLACK)
    c.line(4, 15, 8, 15, BLACK)
    c.rect(5, 16, 6, 17, LRED)
    c.line(12, 16, 19, 16, RED, 2)
    c.ellipse(15, 19, 1.3, 1.3, YELLOW)
    return c


def pumpkin():
    """A smiling jack-o'-lantern."""
    c = Canvas(45, 25)
    c.rect(20, 1, 24, 5, GREEN)
    c.line(24, 2, 29, 1, LGREEN)
    c.line(29, 1, 31, 3, LGREEN)
    for cx, rx in ((13, 10), (32, 10), (22.5, 11.5)):
        c.ellipse(cx, 14.5, rx, 9.5, BROWN)
    c.outline()
    for cx, rx in ((13, 10), (32, 10)):
        c.ellipse(cx, 14.5, rx, 9.5, RED, only=lambda x, y: abs(abs(x - 22.5) - 9.5) < 0.6 and 7 < y < 23)
    for x in (6, 8):
        c.set(x, 10, YELLOW)
        c.set(x - 1, 11, YELLOW)
    for ex in (14, 31):
        c.poly([(ex - 4.5, 13.5), (ex + 4.5, 13.5), (ex, 8)], BLACK)
        c.poly([(ex - 3, 12.5), (ex + 3, 12.5), (ex, 9.5)], YELLOW)
    c.poly([(20, 16), (25, 16), (22.5, 13)], BLACK)
    c.poly([(21.5, 15.2), (23.5, 15.2), (22.5, 14.3)], YELLOW)
    c.poly([(9, 16.5), (36, 16.5), (30, 22.5), (15, 22.5)], BLACK)
    c.poly([(11, 17.5), (34, 17.5), (29, 21.5), (16, 21.5)], YELLOW)
    for tx in (17, 27):
        c.rect(tx, 17, tx + 2, 18, BLACK)
    c.rect(22, 20, 23, 21, BLACK)
    return c


def rainbow():
    """A rainbow between two white clouds."""
    c = Canvas(56, 25)
    bands = [RED, LRED, YELLOW, LGREEN, LCYAN, BLUE, MAGENTA]
    for i, colour in enumerate(bands):
        c.ring(28, 24.5, 26.5 - i * 2.5, 23.5 - i * 2.5, 2.5, colour)
    c.rect(0, 24, 55, 24, None)
    c.outline()
    for clouds in (((6, 21), (11, 19), (15, 22), (3, 23)), ((49, 21), (44, 19), (40, 22), (52, 23))):
        for x, y in clouds:
            c.ellipse(x, y, 4.5, 3.2, BLACK)
        for x, y in clouds:
            c.ellipse(x, y, 3.5, 2.4, WHITE)
        for x, y in clouds:
            c.ellipse(x, y + 1, 3.3, 1.5, LGRAY, only=lambda px, py, y=y: py > y + 1)
    return c


def ship():
    """A steamship with two red funnels on a calm sea."""
    c = Canvas(60, 25)
    funnels = (23, 33)
    for fx in funnels:
        c.rect(fx, 1, fx + 4, 7, RED)
        c.rect(fx, 1, fx + 4, 2, BLACK)
    c.rect(16, 7, 44, 11, WHITE)
    c.rect(12, 11, 48, 14, WHITE)
    c.poly([(2, 14), (58, 14), (52, 21), (8, 21)], BLUE)
    c.rect(8, 19, 52, 21, RED)
    c.poly([(2, 14), (58, 14), (57, 15), (3, 15)], WHITE)
    c.outline()
    for x in range(18, 43, 4):
        c.rect(x, 9, x + 1, 9, LCYAN)
    for x in range(14, 47, 4):
        c.rect(x, 12, x + 1, 12, BLUE)
    for x in range(10, 51, 5):
        c.rect(x, 17, x, 17, YELLOW)
    for fx in funnels:
        c.rect(fx + 1, 3, fx + 1, 6, LRED)
    for x in range(0, 60, 6):
        c.line(x, 23, x + 2, 22, LCYAN)
        c.line(x + 2, 22, x + 4, 23, LCYAN)
    c.line(44, 7, 50, 3, DGRAY)
    c.rect(50, 2, 53, 4, LRED)
    return c


def snowman():
    """A snowman with a top hat, carrot nose, red scarf and stick arms."""
    c = Canvas(41, 26)
    for (x0, y0), (x1, y1) in (((13, 16), (3, 10)), ((27, 16), (37, 10))):
        c.line(x0, y0, x1, y1, BROWN)
    c.line(5, 11, 3, 8, BROWN)
    c.line(35, 11, 37, 8, BROWN)
    c.line(4, 11, 1, 11, BROWN)
    c.line(36, 11, 39, 11, BROWN)
    ball(c, 20, 19.3, 8, 5.8, WHITE, dark=LGRAY, outline=None)
    ball(c, 20, 9, 4.8, 4.5, WHITE, dark=LGRAY, outline=None)
    c.rect(16, 0, 24, 3, DGRAY)
    c.rect(14, 4, 26, 4, DGRAY)
    c.rect(16, 3, 24, 3, RED)
    c.rect(15, 13, 25, 14, RED)
    c.rect(22, 14, 24, 19, RED)
    c.outline()
    c.rect(22, 18, 24, 18, LRED)
    c.rect(15, 13, 25, 13, LRED)
    c.set(18, 8, BLACK)
    c.set(22, 8, BLACK)
    c.line(21, 10, 25, 10, BROWN)
    c.set(21, 11, BROWN)
    for y in (17, 20, 23):
        c.set(19, y, BLACK)
    c.rect(17, 1, 17, 2, LGRAY)
    return c


def trailer():
    """A camping trailer with round windows, ready to be towed."""
    c = Canvas(79, 25)
    c.rect(8, 3, 62, 18, WHITE)
    c.ellipse(9, 10.5, 6, 7.5, WHITE)
    c.ellipse(61, 10.5, 4, 7.5, WHITE)
    c.rect(6, 12, 64, 14, LCYAN)
    c.rect(24, 1, 34, 2, LGRAY)
    c.line(64, 17, 77, 18, DGRAY, 2)
    c.rect(72, 19, 73, 22, DGRAY)
    c.rect(70, 23, 75, 23, DGRAY)
    c.outline()
    c.rect(6, 14, 64, 14, CYAN)
    for x0 in (12, 28):
        c.rect(x0, 5, x0 + 9, 10, BLACK)
        c.rect(x0 + 1, 6, x0 + 8, 9, LCYAN)
        c.rect(x0 + 1, 6, x0 + 3, 6, WHITE)
    c.rect(46, 5, 54, 18, BLACK)
    c.rect(47, 6, 53, 18, LGRAY)
    c.rect(48, 7, 52, 10, LCYAN)
    c.set(52, 13, BLACK)
    c.ellipse(5, 10, 2, 4, LCYAN, only=inside(9, 10.5, 5, 6.5))
    ball(c, 34, 19.5, 4.2, 4.2, DGRAY, outline=BLACK)
    c.ellipse(34, 19.5, 1.8, 1.8, LGRAY)
    c.rect(26, 18, 42, 18, DGRAY)
    c.ellipse(76.5, 18, 1.8, 1.5, LGRAY)
    return c


def trumpet():
    """A shiny brass trumpet with three valves."""
    c = Canvas(63, 25)
    c.rect(14, 17, 40, 20, YELLOW)
    c.ellipse(14, 15.5, 3, 4.5, YELLOW)
    c.ellipse(14, 15.5, 0.8, 1.5, None)
    c.rect(6, 11, 42, 13, YELLOW)
    c.rect(2, 10, 6, 14, LGRAY)
    c.poly([(40, 11), (52, 8), (61, 1), (61, 23), (52, 16), (40, 13)], YELLOW)
    valves = (21, 26, 31)
    for vx in valves:
        c.rect(vx, 6, vx + 2, 19, YELLOW)
        c.rect(vx, 3, vx + 2, 4, WHITE)
        c.set(vx + 1, 5, LGRAY)
    c.outline()
    c.rect(6, 13, 40, 13, BROWN)
    c.rect(15, 20, 40, 20, BROWN)
    c.rect(7, 11, 20, 11, WHITE)
    for vx in valves:
        c.rect(vx + 2, 6, vx + 2, 19, BROWN)
    c.ellipse(61, 12, 1.5, 10, BROWN)
    c.line(45, 10, 58, 3, WHITE)
    c.rect(3, 11, 3, 13, WHITE)
    return c


def tulip():
    """Three tulips, red, yellow and pink, in the grass."""
    c = Canvas(59, 26)
    heads = ((12, 8, RED, LRED), (29, 4, YELLOW, WHITE), (46, 8, MAGENTA, LMAGENTA))
    for cx, cy, dark, light in heads:
        c.line(cx, cy + 6, cx + (1 if cx < 29 else -1 if cx > 29 else 0), 24, GREEN, 2)
    c.poly([(6, 24), (3, 14), (12, 22)], LGREEN)
    c.poly([(53, 24), (56, 14), (47, 22)], LGREEN)
    c.poly([(26, 24), (20, 15), (29, 21)], LGREEN)
    c.poly([(33, 24), (39, 16), (31, 21)], LGREEN)
    c.rect(0, 24, 58, 25, GREEN)
    for cx, cy, dark, light in heads:
        c.ellipse(cx, cy + 2, 5.5, 5, dark, only=lambda x, y, cy=cy: y >= cy + 1)
        c.poly([(cx - 5.5, cy + 2), (cx - 5.5, cy - 4), (cx - 2.5, cy - 1), (cx, cy - 6),
                (cx + 2.5, cy - 1), (cx + 5.5, cy - 4), (cx + 5.5, cy + 2)], dark)
        c.poly([(cx - 2.5, cy - 1), (cx, cy - 6), (cx + 2.5, cy - 1), (cx + 2.5, cy + 5),
                (cx - 2.5, cy + 5)], light)
        c.line(cx - 4, cy - 2, cx - 4, cy + 3, light)
    c.outline()
    for x in range(1, 58, 3):
        c.set(x, 23, LGREEN)
    return c


def strawberry():
    """A ripe strawberry with seeds and green leaves."""
    c = Canvas(37, 26)
    c.ellipse(12, 12, 8.5, 8, RED)
    c.ellipse(24, 12, 8.5, 8, RED)
    c.poly([(4, 14), (32, 14), (20, 25), (16, 25)], RED)
    c.ellipse(12, 11, 5, 4.5, LRED, only=inside(12, 12, 7, 6.5))
    c.outline()
    for row, y in enumerate(range(7, 24, 3)):
        for x in range(5 + (row % 2) * 2, 33, 4):
            if c.get(x, y) in (RED, LRED) and c.get(x, y + 1) in (RED, LRED):
                c.set(x, y, YELLOW)
    c.poly([(18, 4), (8, 3), (13, 7)], GREEN)
    c.poly([(18, 4), (28, 3), (23, 7)], GREEN)
    c.poly([(18, 4), (14, 9), (18, 7), (22, 9)], LGREEN)
    c.rect(17, 0, 18, 4, GREEN)
    c.set(19, 0, LGREEN)
    c.outline()
    c.rect(9, 9, 10, 9, WHITE)
    return c


def watermelon():
    """A big slice of watermelon with black seeds."""
    c = Canvas(78, 27)
    cx, cy = 38.5, 1
    c.ellipse(cx, cy, 37, 25, GREEN, only=lambda x, y: y >= 2)
    c.ellipse(cx, cy, 35, 23, LGREEN, only=lambda x, y: y >= 2)
    c.ellipse(cx, cy, 34, 22, WHITE, only=lambda x, y: y >= 2)
    c.ellipse(cx, cy, 32.5, 20.5, RED, only=lambda x, y: y >= 2)
    c.ellipse(cx, cy, 31, 19, LRED, only=lambda x, y: y >= 2 and y < 5)
    c.rect(4, 2, 73, 2, LRED)
    c.outline()
    for k, (r, count) in enumerate(((8, 3), (14, 5), (20, 7))):
        for i in range(count):
            a = math.pi * (i + 0.5) / count
            x, y = cx + r * 1.45 * math.cos(a), cy + r * math.sin(a)
            c.rect(int(x), int(y), int(x) + 1, int(y) + 1, BLACK)
            c.set(int(x), int(y) + 2, BLACK)
            c.set(int(x), int(y), DGRAY)
    return c


MORE_REWARD_PICTURES = {
    "NEST.DEF": nest, "OWL.DEF": owl, "PALM.DEF": palm, "PUP.DEF": puppy,
    "PUMPKIN.DEF": pumpkin, "RAINBOW.DEF": rainbow, "SHIP.DEF": ship, "SNOWMAN.DEF": snowman,
    "TRAILER.DEF": trailer, "TRUMPET.DEF": trumpet, "TULIP.DEF": tulip,
    "STRAWBE.DEF": strawberry, "WATMELON.DEF": watermelon,
}
