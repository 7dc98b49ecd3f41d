"""Reward pictures, A to M: the little prizes the praise boxes show.

They stand on the blue praise windows and on the screen's light blue, so
each is a bright shape with a black outline."""

import math

from canvas import (BLACK, BLUE, BROWN, DGRAY, GREEN, LBLUE, LCYAN, LGRAY, LGREEN,
                    LMAGENTA, LRED, MAGENTA, RED, WHITE, YELLOW, Canvas, ball, inside)


def apple():
    """A red apple in front of a green one, each with stem and leaf."""
    c = Canvas(55, 26)
    for cx in (38.5, 44.5):
        c.ellipse(cx, 16.5, 9.5, 9, BLACK)
    for cx in (38.5, 44.5):
        c.ellipse(cx, 16.5, 8.5, 8, LGREEN)
    back = inside(41.5, 16.5, 11, 8)
    c.ellipse(41.5, 16.5, 11.5, 8, GREEN, only=lambda x, y: not inside(40, 15, 11, 8)(x, y) and back(x, y))
    c.rect(40, 8, 41, 8, None)
    c.line(41, 9, 43, 5, BROWN, 1)
    c.ellipse(46, 6, 3.5, 1.5, GREEN)
    for cx in (12.5, 19.5):
        c.ellipse(cx, 15, 11, 10.5, BLACK)
    for cx in (12.5, 19.5):
        c.ellipse(cx, 15, 10, 9.5, RED)
    c.ellipse(10, 12, 5, 4.5, LRED, only=inside(12.5, 15, 10, 9.5, 2))
    c.rect(9, 9, 10, 9, WHITE)
    c.set(8, 10, WHITE)
    c.rect(15, 5, 17, 5, BLACK)
    c.line(16, 6, 18, 1, BROWN)
    c.line(17, 6, 19, 1, BROWN)
    c.ellipse(23.5, 3, 4.5, 2, LGREEN)
    c.line(20, 3, 27, 3, GREEN)
    c.outline()
    return c


def blowfish():
    """A round, spiky pufferfish blowing bubbles."""
    c = Canvas(79, 28)
    cx, cy, rx, ry = 41, 14, 21, 11
    for i in range(22):
        a = 2 * math.pi * i / 22
        x0, y0 = cx + rx * math.cos(a), cy + ry * math.sin(a)
        x1, y1 = cx + (rx + 3.5) * math.cos(a), cy + (ry + 2.8) * math.sin(a)
        c.line(x0, y0, x1, y1, BROWN)
    c.poly([(22, 14), (6, 4), (10, 14), (6, 24)], LRED)
    c.line(9, 8, 16, 13, RED)
    c.line(9, 20, 16, 15, RED)
    ball(c, cx, cy, rx, ry, YELLOW, dark=BROWN)
    c.ellipse(cx + 2, cy + 5, rx - 6, ry - 6, WHITE, only=lambda x, y: y > cy + 2)
    for sx, sy in ((30, 7), (36, 5), (42, 4), (33, 11), (27, 12), (48, 6)):
        c.set(sx, sy, BROWN)
        c.set(sx + 1, sy, BROWN)
    c.ellipse(52, 9, 4, 3.5, BLACK)
    c.ellipse(52, 9, 3, 2.5, WHITE)
    c.rect(53, 8, 54, 10, BLACK)
    c.set(51, 8, WHITE)
    c.ellipse(63, 16, 2.5, 2, LRED)
    c.set(64, 16, BLACK)
    c.outline()
    for bx, by, r in ((70, 12, 2.5), (75, 6, 1.8), (71, 3, 1.2)):
        c.ring(bx, by, r + 0.8, r + 0.8, 1, WHITE)
    return c


def butterfly():
    """A butterfly with patterned wings, seen from above."""
    c = Canvas(51, 26)
    mid = 25
    c.poly([(mid, 9), (12, 1), (3, 3), (2, 10), (9, 14), (mid, 13)], MAGENTA)
    c.poly([(mid, 12), (9, 14), (6, 21), (11, 24), (18, 22), (mid, 16)], MAGENTA)
    c.poly([(mid - 2, 9), (13, 3), (6, 5), (5, 10), (10, 12), (mid - 2, 12)], LMAGENTA)
    c.poly([(mid - 2, 14), (11, 16), (9, 21), (12, 22), (18, 20), (mid - 2, 16)], LMAGENTA)
    c.ellipse(11, 7, 3, 2.5, YELLOW)
    c.ellipse(13, 18, 2.2, 2, YELLOW)
    c.ellipse(11, 7, 1.2, 1, WHITE)
    for x, y in ((4, 4), (3, 8), (7, 13), (8, 21), (12, 23)):
        c.set(x, y, WHITE)
    for y in range(c.height):
        for x in range(mid):
            c.px[y][2 * mid - x] = c.px[y][x]
    c.outline()
    c.ellipse(mid, 13, 1.6, 9, BLACK)
    c.ellipse(mid, 4, 2.2, 2, BLACK)
    c.rect(mid, 7, mid, 19, DGRAY)
    c.set(mid - 1, 3, DGRAY)
    c.line(mid - 1, 2, mid - 5, 0, BLACK)
    c.line(mid + 1, 2, mid + 5, 0, BLACK)
    c.set(mid - 6, 0, BLACK)
    c.set(mid + 6, 0, BLACK)
    return c


def chick():
    """A fluffy chick that has just hatched, beside its broken shell."""
    c = Canvas(60, 27)
    c.line(19, 24, 17, 26, LRED)
    c.line(20, 24, 22, 26, LRED)
    c.line(27, 24, 25, 26, LRED)
    c.line(28, 24, 30, 26, LRED)
    ball(c, 24, 16, 13, 8.5, YELLOW, dark=BROWN, outline=None)
    ball(c, 33, 9, 7.5, 7, YELLOW, shine=WHITE, outline=None)
    c.poly([(40, 8), (46, 10), (40, 12)], LRED)
    c.line(41, 10, 45, 10, RED)
    c.ellipse(36, 7, 1.3, 1.6, BLACK)
    c.set(36, 6, WHITE)
    c.ellipse(38, 12, 1.6, 1, LRED)
    c.crescent(20, 16, 7, 4, BROWN, 1, -1)
    for x in range(14, 27, 3):
        c.set(x, 19, BROWN)
    c.line(31, 2, 32, 0, YELLOW)
    c.line(33, 2, 35, 0, YELLOW)
    c.ellipse(50, 21, 8, 5, WHITE, only=lambda x, y: y >= 18)
    zig = [(42, 19), (44, 16), (46, 19), (48, 15), (50, 19), (52, 16), (54, 19), (56, 16), (58, 19)]
    for (x0, y0), (x1, y1) in zip(zig, zig[1:]):
        c.poly([(x0, y0), (x1, y1), (x1, 20), (x0, 20)], WHITE)
    c.crescent(50, 21, 8, 5, LGRAY, only=lambda x, y: y > 19)
    c.outline()
    return c


def crown():
    """A golden crown set with jewels."""
    c = Canvas(56, 22)
    tips = [(4, 6), (16, 3), (28, 1), (40, 3), (52, 6)]
    outline_points = [(5, 16), (4, 6), (10, 12), (16, 3), (22, 11), (28, 1), (34, 11),
                      (40, 3), (46, 12), (52, 6), (51, 16)]
    c.poly(outline_points, YELLOW)
    c.rect(4, 14, 52, 20, YELLOW)
    for tx, ty in tips[1:4]:
        c.line(tx + 1, ty + 2, tx + 5, 11, BROWN)
    c.rect(4, 14, 52, 14, BROWN)
    c.rect(4, 20, 52, 20, BROWN)
    c.rect(5, 15, 51, 15, WHITE)
    c.outline()
    for tx, ty in tips:
        ball(c, tx, ty - 0.5, 1.8, 1.8, YELLOW, outline=BLACK)
        c.set(tx - 1, ty - 1, WHITE)
    for jx, colour, shine in ((28, RED, LRED), (16, BLUE, LCYAN), (40, BLUE, LCYAN),
                              (8, GREEN, LGREEN), (48, GREEN, LGREEN)):
        c.ellipse(jx, 17.5, 2.8, 1.9, BLACK)
        c.ellipse(jx, 17.5, 2, 1.2, colour)
        c.set(jx - 1, 17, shine)
    c.poly([(28, 6), (29.5, 8), (28, 10), (26.5, 8)], RED)
    c.set(28, 7, LRED)
    return c


def drum():
    """A red drum with a white drumhead, two drumsticks resting on it."""
    c = Canvas(80, 26)
    cx, rx, top, bottom = 40, 19, 8, 19
    c.rect(cx - rx, top, cx + rx, bottom, RED)
    c.ellipse(cx, bottom, rx, 5, RED)
    c.rect(cx - rx, top, cx - rx + 3, bottom, LRED)
    c.ellipse(cx, bottom, rx, 5, LRED, only=lambda x, y: x <= cx - rx + 3)
    c.ellipse(cx, bottom + 1, rx, 4.5, YELLOW, only=lambda x, y: y >= bottom + 1)
    c.ellipse(cx, bottom - 1, rx, 4, RED, only=lambda x, y: y <= bottom + 1)
    c.ellipse(cx, top, rx, 5, YELLOW)
    c.ellipse(cx, top, rx - 1.5, 3.8, WHITE)
    c.crescent(cx, top, rx - 1.5, 3.8, LGRAY)
    for x in range(cx - rx + 3, cx + rx - 3, 6):
        c.line(x, top + 5, x + 3, bottom + 2, WHITE)
        c.line(x + 3, bottom + 2, x + 6, top + 5, WHITE)
    c.outline()
    for (x0, y0), (x1, y1) in (((12, 0), (35, 8)), ((68, 0), (45, 8))):
        c.line(x0, y0 + 1, x1, y1 + 1, BLACK, 2)
        c.line(x0, y0 - 1, x1, y1 - 1, BLACK, 2)
        c.line(x0, y0, x1, y1, YELLOW, 2)
        c.line(x0, y0 + 1, x1, y1 + 1, BROWN)
        ball(c, x1, y1 + 0.5, 1.6, 1.4, YELLOW, dark=BROWN)
    return c


def flower():
    """A white daisy and a pink flower on green stems."""
    c = Canvas(42, 26)
    c.line(13, 14, 15, 25, GREEN, 2)
    c.line(30, 16, 28, 25, GREEN, 2)
    c.ellipse(9, 20, 5, 1.8, LGREEN)
    c.ellipse(34, 21, 5, 1.8, LGREEN)
    c.line(5, 20, 12, 20, GREEN)
    c.line(31, 21, 38, 21, GREEN)
    heads = ((13, 9, WHITE, 6, 10), (30, 12, LMAGENTA, 5, 8))
    for cx, cy, petal, r, count in heads:
        for i in range(count):
            a = 2 * math.pi * i / count
            c.ellipse(cx + r * math.cos(a), cy + r * math.sin(a) * 0.9, 3, 2.6, petal)
    c.rect(2, 24, 40, 25, GREEN)
    c.outline()
    for cx, cy, petal, r, count in heads:
        for i in range(count):
            a = 2 * math.pi * i / count
            c.set(cx + (r + 1.5) * math.cos(a), cy + (r + 1.5) * math.sin(a) * 0.9,
                  LGRAY if petal == WHITE else MAGENTA)
        ball(c, cx, cy, 3, 3, YELLOW, dark=BROWN)
    return c


def gingerbread_man():
    """A gingerbread man with white icing and sweet buttons."""
    c = Canvas(41, 27)
    body = BROWN
    for (x0, y0), (x1, y1) in (((14, 12), (4, 9)), ((26, 12), (36, 9)),
                               ((17, 18), (11, 24)), ((23, 18), (29, 24))):
        for t in range(11):
            c.ellipse(x0 + (x1 - x0) * t / 10, y0 + (y1 - y0) * t / 10, 2.8, 2.8, body)
    c.ellipse(20, 15, 7, 7, body)
    c.ellipse(20, 6, 5.5, 5.2, body)
    c.outline()
    for x, y in ((4, 7), (4, 9), (4, 11), (36, 7), (36, 9), (36, 11)):
        c.set(x + (1 if x < 20 else -1), y, WHITE)
    c.line(9, 25, 13, 23, WHITE)
    c.line(27, 23, 31, 25, WHITE)
    c.rect(18, 5, 18, 5, WHITE)
    c.rect(22, 5, 22, 5, WHITE)
    c.set(18, 4, BLACK)
    c.set(22, 4, BLACK)
    c.line(17, 8, 18, 9, WHITE)
    c.line(19, 9, 21, 9, WHITE)
    c.line(22, 9, 23, 8, WHITE)
    for y, colour in ((13, LRED), (16, LGREEN), (19, WHITE)):
        c.rect(19, y, 20, y + 1, colour)
    return c


def hat():
    """A tall black top hat with a red band."""
    c = Canvas(48, 25)
    c.ellipse(24, 21, 22.5, 3.2, DGRAY)
    c.rect(12, 3, 36, 20, DGRAY)
    c.ellipse(24, 3, 12, 2.5, DGRAY)
    c.rect(12, 15, 36, 19, RED)
    c.rect(12, 15, 36, 15, LRED)
    c.outline()
    c.rect(14, 5, 15, 14, LGRAY)
    c.rect(14, 16, 15, 19, LRED)
    c.rect(33, 4, 35, 14, BLACK)
    c.ellipse(24, 3, 10.5, 1.5, BLACK)
    c.ellipse(24, 21, 21, 2, BLACK, only=lambda x, y: y < 21 and not (12 <= x <= 36))
    c.rect(21, 15, 26, 19, YELLOW)
    c.rect(23, 16, 24, 18, RED)
    c.ellipse(24, 22, 20, 1.5, LGRAY, only=lambda x, y: y > 22)
    return c


def ice_cream():
    """An ice-cream cone with a strawberry and a vanilla scoop."""
    c = Canvas(34, 25)
    c.poly([(8, 12), (26, 12), (17, 24)], BROWN)
    for k in range(-14, 22, 4):
        c.line(8 + k, 12, 14 + k, 24, YELLOW)
        c.line(26 - k, 12, 20 - k, 24, YELLOW)
    c.recolour(YELLOW, None, only=lambda x, y: not _in_cone(x, y))
    c.ellipse(17, 11.5, 11, 4.5, LMAGENTA)
    for dx in (-8, -3, 4, 9):
        c.ellipse(17 + dx, 14.5, 1.6, 2, LMAGENTA)
    c.ellipse(17, 6.5, 8, 4, WHITE)
    c.ellipse(17, 11.5, 11, 4.5, MAGENTA, only=lambda x, y: y > 13 and x > 22)
    c.outline()
    for x, y, colour in ((13, 5, LRED), (16, 7, LGREEN), (20, 5, LCYAN), (22, 7, YELLOW),
                         (14, 8, LBLUE), (19, 8, LRED)):
        c.set(x, y, colour)
    ball(c, 20, 1.8, 1.8, 1.6, RED, outline=BLACK)
    c.set(19, 1, WHITE)
    return c


def _in_cone(x, y):
    if y < 12 or y > 24:
        return False
    half = 9 * (24 - y) / 12
    return abs(x - 17) <= half


def key():
    """A golden door key with a round bow and a toothed bit."""
    c = Canvas(53, 21)
    c.rect(17, 8, 50, 12, YELLOW)
    c.rect(38, 12, 41, 18, YELLOW)
    c.rect(44, 12, 46, 16, YELLOW)
    c.rect(48, 12, 50, 18, YELLOW)
    ball(c, 10, 10, 8.5, 8.5, YELLOW, dark=BROWN, outline=None)
    c.ellipse(10, 10, 3.5, 3.5, None)
    c.rect(18, 12, 50, 12, BROWN)
    c.rect(38, 18, 41, 18, BROWN)
    c.rect(48, 18, 50, 18, BROWN)
    c.rect(21, 7, 23, 13, YELLOW)
    c.rect(23, 7, 23, 13, BROWN)
    c.rect(19, 9, 36, 9, WHITE)
    c.outline()
    c.set(5, 6, WHITE)
    c.set(6, 5, WHITE)
    c.set(4, 7, WHITE)
    return c


def kitten():
    """A grey tabby kitten sitting beside a ball of red yarn."""
    c = Canvas(49, 27)
    for t in range(14):
        a = math.pi * (0.9 - t / 14)
        c.ellipse(27 + 6 * math.cos(a) + t * 0.3, 23 - 6 * math.sin(a) * 0.6, 1.8, 1.8, LGRAY)
    c.ellipse(16, 19, 10, 7.5, LGRAY)
    c.poly([(8, 7), (9, 0), (14, 4)], LGRAY)
    c.poly([(18, 4), (23, 0), (24, 7)], LGRAY)
    c.ellipse(16, 9, 8.5, 6.5, LGRAY)
    c.ellipse(16, 23, 5, 3.5, WHITE)
    c.ellipse(11, 25, 2.5, 1.5, WHITE)
    c.ellipse(21, 25, 2.5, 1.5, WHITE)
    c.outline()
    c.poly([(10, 5), (10, 2), (12, 4)], LMAGENTA)
    c.poly([(20, 4), (22, 2), (22, 5)], LMAGENTA)
    for x in (13, 16, 19):
        c.line(x, 3, x, 5, DGRAY)
    for y in (15, 18, 21):
        c.line(6, y, 9, y + 1, DGRAY)
        c.line(26, y, 23, y + 1, DGRAY)
    c.ellipse(16, 12, 4, 2.5, WHITE)
    for ex in (12, 20):
        c.rect(ex - 1, 7, ex + 1, 9, LGREEN)
        c.rect(ex, 7, ex, 9, BLACK)
    c.rect(15, 11, 17, 11, LMAGENTA)
    c.set(16, 12, LMAGENTA)
    c.line(14, 13, 16, 13, DGRAY)
    c.line(16, 13, 18, 13, DGRAY)
    for y in (11, 13):
        c.line(4, y - 1, 10, y, WHITE)
        c.line(22, y, 28, y - 1, WHITE)
    c.line(13, 25, 13, 26, DGRAY)
    c.line(19, 25, 19, 26, DGRAY)
    ball(c, 41, 20, 6, 6, LRED, dark=RED)
    for k in (-3, 0, 3):
        c.line(37 + k, 15, 45 + k, 25, RED)
    c.line(36, 17, 45, 23, WHITE)
    for x in range(24, 35):
        c.set(x, 25 + round(math.sin(x / 2.0)), LRED)
    return c


def light_bulb():
    """A glowing light bulb: a bright idea."""
    c = Canvas(26, 24)
    c.poly([(8, 13), (18, 13), (16, 18), (10, 18)], YELLOW)
    ball(c, 13, 8.5, 7.5, 7.5, YELLOW, light=WHITE, outline=None)
    c.outline()
    c.rect(9, 18, 16, 21, LGRAY)
    for y in (19, 21):
        c.rect(9, y, 16, y, DGRAY)
    c.rect(9, 18, 16, 18, DGRAY)
    c.rect(11, 22, 14, 22, DGRAY)
    c.rect(12, 23, 13, 23, BLACK)
    c.rect(8, 18, 8, 21, BLACK)
    c.rect(17, 18, 17, 21, BLACK)
    c.rect(10, 22, 10, 22, BLACK)
    c.rect(15, 22, 15, 22, BLACK)
    for x in range(10, 17):
        c.set(x, 9 + (x % 2), LRED)
    c.line(11, 10, 11, 14, BROWN)
    c.line(15, 10, 15, 14, BROWN)
    for (x0, y0), (x1, y1) in (((1, 8), (3, 8)), ((22, 8), (24, 8)), ((2, 2), (4, 4)),
                               ((23, 2), (21, 4)), ((2, 14), (4, 13)), ((23, 14), (21, 13))):
        c.line(x0, y0, x1, y1, YELLOW)
    return c


def mixer():
    """A red stand mixer beating batter in its bowl, with two eggs."""
    c = Canvas(55, 25)
    c.rect(5, 21, 40, 23, RED)
    c.rect(5, 6, 13, 21, RED)
    c.ellipse(22, 7, 18, 5, RED)
    c.ellipse(28, 16, 10, 5.5, LGRAY, only=lambda x, y: y >= 15)
    c.rect(18, 14, 38, 15, WHITE)
    c.rect(27, 12, 29, 15, LGRAY)
    c.outline()
    c.rect(6, 7, 7, 20, LRED)
    c.ellipse(16, 5, 9, 1.5, LRED)
    c.rect(6, 21, 39, 21, LRED)
    c.crescent(28, 16, 10, 5.5, DGRAY, only=lambda x, y: y >= 16)
    c.rect(19, 14, 37, 14, YELLOW)
    c.line(28, 13, 26, 16, WHITE)
    c.line(28, 13, 30, 16, WHITE)
    c.ellipse(11, 4, 1.5, 1.5, WHITE)
    c.rect(35, 6, 38, 8, LGRAY)
    for ex, ey in ((46, 18.5), (51.5, 19.5)):
        c.ellipse(ex, ey, 3.6, 4.6, BLACK)
        c.ellipse(ex, ey, 2.8, 3.8, WHITE)
        c.crescent(ex, ey, 2.8, 3.8, LGRAY)
    return c


REWARD_PICTURES = {
    "APPLE.DEF": apple, "BLOWFISH.DEF": blowfish, "BUTTERFL.DEF": butterfly,
    "CHICK.DEF": chick, "CROWN.DEF": crown, "DRUM.DEF": drum, "FLOWER.DEF": flower,
    "GINGERM.DEF": gingerbread_man, "HAT.DEF": hat, "ICECREAM.DEF": ice_cream,
    "KEY.DEF": key, "KITTEN.DEF": kitten, "LIGHT.DEF": light_bulb, "MIXER.DEF": mixer,
}
