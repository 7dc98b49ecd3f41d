"""The pictures of the screens themselves: the pointer and its blue eraser,
the key prompt's keyboard and hand, the hourglass, the help sign, the
notebook and books of the list views, the start sign and the copyright
signs. Each function returns a Canvas of exactly its table size."""

from canvas import (BLACK, BLUE, BROWN, DGRAY, GREEN, LBLUE, LGRAY, LGREEN, LRED, RED, WHITE,
                    YELLOW, Canvas, text)


def pointer():
    """A white-gloved hand pointing right, drawn on blue or grey windows."""
    c = Canvas(21, 16)
    c.grid(0, 0, [
        ".....................",
        ".......0000..........",
        "......0FFFF0.........",
        ".00000FFFFFF00000000.",
        "0777770FFFFFFFFFFFFF0",
        "077777FFFFFFFFFFFFFF0",
        "0777770FFFFFF0000000.",
        "077777FFFFFFFFF0.....",
        "0777770FFFFFF00......",
        "077777FFFFFFFFF0.....",
        "0777770FFFFF000......",
        "077777FFFFFFFF0......",
        "0777770FFFFF70.......",
        ".000000000000........",
        ".....................",
        ".....................",
    ])
    return c


def clear():
    """A blue block the size of the pointer: it wipes the pointer off the
    blue windows of the menus."""
    c = Canvas(21, 16)
    c.rect(0, 0, 20, 15, BLUE)
    return c


def keyhand():
    """The hand that taps the key prompt's keyboard. It is put in OR mode,
    so it is all white: white stays white over any colour beneath."""
    c = Canvas(19, 9)
    c.grid(0, 0, [
        "...FF..............",
        "...FF..............",
        "...FF.FF.FF........",
        "...FF.FF.FF.FF.....",
        "..FFFFFFFFFFFF.....",
        "..FFFFFFFFFFFF.....",
        "...FFFFFFFFFFFFF...",
        ".....FFFFFFFFFFFFF.",
        ".......FFFFFFFFFFFF",
    ])
    return c


def keyboard():
    """A computer keyboard seen from above: dark case, light grey keys."""
    c = Canvas(49, 15)
    c.rect(1, 1, 47, 13, DGRAY)
    c.outline()
    # key rows: top row of small keys, three rows of letters, the space bar
    for x in range(3, 46, 3):
        c.rect(x, 3, x + 1, 3, LGRAY)
    for row, start, end in ((5, 3, 46), (7, 4, 46), (9, 5, 46)):
        for x in range(start, end - 1, 3):
            c.rect(x, row, x + 1, row + 1, LGRAY)
    c.rect(13, 11, 35, 12, LGRAY)
    c.rect(3, 11, 10, 12, LGRAY)
    c.rect(38, 11, 45, 12, LGRAY)
    c.set(44, 2, LGREEN)
    c.set(45, 2, LGREEN)
    return c


def hourglass():
    """An hourglass: wooden ends, glass bulbs, sand running down."""
    c = Canvas(19, 19)
    c.grid(0, 0, [
        "0000000000000000000",
        "0666666666666666660",
        "0000000000000000000",
        "..0FFB3333333BFF0..",
        "..0F33EEEEEEE33F0..",
        "...0F3EEEEEEE3F0...",
        "....0F3EEEEE3F0....",
        ".....0F3EEE3F0.....",
        "......0F3E3F0......",
        ".......0FEF0.......",
        "......0F3E3F0......",
        ".....0F33E33F0.....",
        "....0F333E333F0....",
        "...0F333EEE333F0...",
        "..0F33EEEEEEE33F0..",
        "..0FEEEEEEEEEEEF0..",
        "0000000000000000000",
        "0666666666666666660",
        "0000000000000000000",
    ])
    return c


def question():
    """The help sign: a big yellow question mark."""
    c = Canvas(18, 24)
    c.grid(0, 0, [
        "..................",
        "......000000......",
        "....00EEEEEE00....",
        "...0EEEEEEEEEE0...",
        "..0EEEEE66EEEEE0..",
        "..0EEE0..06EEEE0..",
        "..0EEE0...0EEEE60.",
        "...000....0EEEE60.",
        "..........0EEEE60.",
        ".........0EEEE660.",
        "........0EEEE660..",
        ".......0EEEE660...",
        "......0EEEE660....",
        "......0EEE660.....",
        "......0EEEE60.....",
        "......0EEEE60.....",
        ".......066660.....",
        "........0000......",
        "..................",
        ".......0000.......",
        "......0EEEE0......",
        "......0EEE660.....",
        "......0E66660.....",
        ".......00000......",
    ])
    return c


# The copyright sign's ring; both programs draw it, in their own colours.
COPYRIGHT_RING = [
    "..#####..",
    ".#.....#.",
    "#..###..#",
    "#.#.....#",
    "#.#.....#",
    "#.#.....#",
    "#..###..#",
    ".#.....#.",
    "..#####..",
]


def copyright_sign():
    """The copyright sign beside the notice line: white, with the black
    drop shadow the notice text has."""
    c = Canvas(10, 10)
    c.grid(1, 1, COPYRIGHT_RING, {"#": BLACK})
    c.grid(0, 0, COPYRIGHT_RING, {"#": WHITE})
    return c


def copyright_sign_small():
    """The theme editor's copyright sign: a yellow ring, no shadow."""
    c = Canvas(9, 9)
    c.grid(0, 0, COPYRIGHT_RING, {"#": YELLOW})
    return c


def notebook():
    """A spiral notebook with ruled lines and a pencil, for the white
    pre-writing box."""
    c = Canvas(41, 36)
    c.rect(4, 4, 37, 35, LGRAY)  # the page below shows as a grey edge
    c.rect(3, 3, 36, 34, WHITE)
    for y in range(9, 34, 3):
        c.rect(4, y, 35, y, LBLUE)
    c.rect(9, 4, 9, 33, LRED)
    c.outline()
    # the spiral along the top edge
    for x in range(5, 36, 4):
        c.rect(x, 0, x, 4, DGRAY)
        c.set(x + 1, 0, LGRAY)
        c.set(x + 1, 1, LGRAY)
        c.set(x, 5, BLACK)
    # a pencil lying across the page
    for i in range(22):
        x, y = 16 + i, 30 - i
        c.set(x, y, YELLOW)
        c.set(x + 1, y, YELLOW)
        c.set(x, y + 1, BROWN)
        c.set(x - 1, y, BLACK)
        c.set(x + 2, y, BLACK)
    for i in range(3):
        c.set(37 + i - 1, 8 - i, LRED)
        c.set(38 + i - 1, 8 - i, LRED)
    c.set(15, 31, BROWN)
    c.set(14, 32, BLACK)
    c.set(15, 32, BLACK)
    return c


def book():
    """An open book: two ruled pages and the spine, for the white
    Paragraph Notepad."""
    c = Canvas(49, 15)
    c.poly([(1, 3), (6, 1), (18, 1), (24, 4), (24, 14), (18, 11), (6, 11), (1, 13)], WHITE)
    c.poly([(25, 4), (31, 1), (43, 1), (47, 3), (47, 13), (43, 11), (31, 11), (25, 14)], WHITE)
    c.outline()
    c.rect(24, 3, 24, 14, DGRAY)
    for y in range(4, 11, 2):
        c.rect(5, y, 20, y, LGRAY)
        c.rect(29, y, 44, y, LGRAY)
    c.rect(5, 4, 13, 4, DGRAY)
    c.rect(29, 4, 38, 4, DGRAY)
    c.line(1, 13, 6, 12, LGRAY)
    c.line(47, 13, 43, 12, LGRAY)
    c.rect(0, 14, 48, 14, RED)
    c.set(0, 13, RED)
    c.set(48, 13, RED)
    return c


def closed_book():
    """A closed book lying flat: red cover, the white edge of its pages."""
    c = Canvas(46, 15)
    c.poly([(6, 1), (44, 1), (39, 9), (1, 9)], RED)
    c.rect(1, 9, 39, 12, WHITE)
    c.poly([(39, 9), (44, 1), (44, 5), (39, 13)], RED)
    c.outline()
    for y in (10, 11):
        c.rect(2, y, 38, y, LGRAY)
    c.rect(1, 13, 39, 13, RED)
    c.line(8, 3, 36, 3, YELLOW)
    c.line(6, 6, 34, 6, YELLOW)
    c.line(1, 9, 39, 9, LRED)
    return c


def start_sign():
    """A round green sign on a post that says GO and START."""
    c = Canvas(36, 35)
    c.rect(16, 24, 19, 34, LGRAY)
    c.rect(19, 24, 19, 34, DGRAY)
    c.ellipse(17.5, 12.5, 16.5, 12.5, WHITE)
    c.ellipse(17.5, 12.5, 15.2, 11.2, GREEN)
    c.outline()
    # GO in big letters, START in small ones
    big_g = ["0FFF", "F...", "F.FF", "F..F", "0FF0"]
    big_o = ["0FF0", "F..F", "F..F", "F..F", "0FF0"]
    for letter, x0 in ((big_g, 9), (big_o, 19)):
        for dy, row in enumerate(letter):
            for dx, ch in enumerate(row):
                if ch != ".":
                    c.rect(x0 + dx * 2, 4 + dy * 2, x0 + dx * 2 + 1, 4 + dy * 2 + 1,
                           WHITE if ch == "F" else GREEN)
    text(c, 8, 16, "START", YELLOW)
    c.rect(0, 34, 35, 34, None)
    c.rect(12, 34, 23, 34, GREEN)
    c.outline()
    return c


UI_PICTURES = {
    "POINTER.DEF": pointer, "CLEAR.DEF": clear, "KEYHAND.DEF": keyhand,
    "KEYBOARD.DEF": keyboard, "HOURGLAS.DEF": hourglass, "QUESTION.DEF": question,
    "COPYRIGH.DEF": copyright_sign, "NOTEBOOK.DEF": notebook, "BOOK.DEF": book,
    "CLOSEDBK.DEF": closed_book, "START.DEF": start_sign,
}
THEME_EDITOR_PICTURES = {"te/COPYRIGH.DEF": copyright_sign_small}
