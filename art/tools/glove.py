"""The boxing glove of the title screen. It is not built in: the title
animation always reads it from the lesson folder. It faces left, because it
comes in from the right edge and pushes the product word into place.

The animation moves it left by putting its captured image 4 pixels further
left each frame, so its 4 rightmost columns are left transparent: they hold
the background and wipe the trail the glove would otherwise leave."""

from canvas import BLACK, DGRAY, LGRAY, LRED, RED, WHITE, Canvas, inside

WIDTH, HEIGHT = 60, 40
CLEAR_COLUMNS = 5  # the trail wiper, and one pixel to spare


def glove():
    c = Canvas(WIDTH, HEIGHT)
    fist = (20, 21, 19, 15.5)
    # the cuff, laced, with a red band
    c.rect(37, 9, 52, 33, WHITE)
    c.ellipse(52, 21, 1.8, 12, WHITE)
    # the fist and the thumb that lies over it
    c.ellipse(*fist, RED)
    c.ellipse(23, 9, 13, 6, RED)
    c.rect(33, 11, 39, 31, RED)
    c.outline()
    # shade at the lower right, light from the upper left
    c.crescent(*fist, BLACK, -2.5, -2.5, only=lambda x, y: y > 30)
    c.ellipse(*fist, RED, only=lambda x, y: y > 35)
    c.ellipse(12, 16, 8, 5, LRED, only=inside(fist[0], fist[1], fist[2] - 2, fist[3] - 2))
    c.ellipse(21, 7.5, 9, 2.5, LRED, only=inside(23, 9, 12, 5))
    c.rect(8, 13, 10, 13, WHITE)
    c.rect(7, 14, 7, 15, WHITE)
    c.rect(17, 6, 20, 6, WHITE)
    # the seam under the thumb, the knuckle crease
    for x in range(10, 35):
        c.set(x, 14 + (x - 22) ** 2 / 60, BLACK)
    c.line(3, 24, 9, 27, BLACK)
    # the cuff's band, laces and shading
    c.rect(38, 9, 39, 33, RED)
    c.rect(40, 9, 40, 33, LRED)
    for y in range(12, 31, 5):
        c.line(44, y, 50, y + 4, BLACK)
        c.line(50, y, 44, y + 4, BLACK)
        c.set(43, y, DGRAY)
        c.set(51, y, DGRAY)
    c.rect(52, 10, 53, 32, LGRAY)
    c.rect(WIDTH - CLEAR_COLUMNS, 0, WIDTH - 1, HEIGHT - 1, None)
    return c
