"""The boxing glove of the title screen. It is not built in: the title
animation always reads it from the lesson folder. It faces left, because it
comes in from the right edge and pushes the product word into place."""

from canvas import BLACK, BROWN, DGRAY, LGRAY, LRED, RED, WHITE, Canvas, inside


def glove():
    c = Canvas(60, 40)
    # the cuff, laced, with a red band
    c.rect(40, 9, 57, 33, WHITE)
    c.ellipse(57, 21, 2, 12, WHITE)
    # the fist and the thumb that lies over it
    c.ellipse(23, 21, 20, 15.5, RED)
    c.ellipse(26, 9, 14, 6, RED)
    c.rect(36, 11, 42, 31, RED)
    c.outline()
    # light from the upper left, shade at the lower right
    fist = inside(23, 21, 20, 15.5)
    c.ellipse(23, 21, 20, 15.5, BROWN, only=lambda x, y: fist(x, y) and not inside(21, 19, 20, 15.5)(x, y))
    c.recolour(BROWN, RED)
    c.ellipse(23, 21, 20, 15.5, BLACK, only=lambda x, y: fist(x, y) and not inside(20.5, 18.5, 20, 15.5)(x, y) and y > 30)
    c.ellipse(23, 21, 20, 15.5, RED, only=lambda x, y: y > 35)
    c.ellipse(15, 16, 8, 5, LRED, only=inside(23, 21, 18, 13.5))
    c.ellipse(24, 7.5, 9, 2.5, LRED, only=inside(26, 9, 13, 5))
    c.rect(11, 13, 13, 13, WHITE)
    c.rect(10, 14, 10, 15, WHITE)
    c.rect(20, 6, 23, 6, WHITE)
    # the seam under the thumb, the knuckle crease
    for x in range(13, 38):
        y = 14 + (x - 25) ** 2 / 60
        c.set(x, y, BLACK)
    c.line(6, 24, 12, 27, BLACK)
    # laces and the cuff's band and shading
    c.rect(41, 9, 42, 33, RED)
    c.rect(43, 9, 43, 33, LRED)
    for y in range(12, 31, 5):
        c.line(47, y, 53, y + 4, BLACK)
        c.line(53, y, 47, y + 4, BLACK)
        c.set(46, y, DGRAY)
        c.set(54, y, DGRAY)
    c.rect(55, 10, 57, 32, LGRAY)
    return c
