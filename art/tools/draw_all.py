#!/usr/bin/env python3
"""Writes every picture of the program set as a .DEF file.

    draw_all.py            writes art/*.DEF, art/te/COPYRIGH.DEF and the
                           lesson's glove (lessons/demo/glove.def)
    draw_all.py NAME...    writes just those (APPLE.DEF, te/COPYRIGH.DEF,
                           glove.def)

The drawings are code (pictures_ui.py, pictures_rewards*.py, glove.py); the
written .DEF files are what the programs read and what is kept in the tree.
Each picture is checked against the size its table gives before it is
written.
"""

import os
import sys

from glove import glove
from pictures_rewards import REWARD_PICTURES
from pictures_rewards2 import MORE_REWARD_PICTURES
from pictures_ui import THEME_EDITOR_PICTURES, UI_PICTURES

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
LESSON = os.path.join(os.path.dirname(ART), "lessons", "demo")

# width x height of every picture under art/, as the picture tables give them
SIZES = {
    "COPYRIGH.DEF": (10, 10), "LIGHT.DEF": (26, 24), "WATMELON.DEF": (78, 27),
    "KITTEN.DEF": (49, 27), "TULIP.DEF": (59, 26), "KEYHAND.DEF": (19, 9),
    "TRUMPET.DEF": (63, 25), "KEYBOARD.DEF": (49, 15), "TRAILER.DEF": (79, 25),
    "KEY.DEF": (53, 21), "STRAWBE.DEF": (37, 26), "ICECREAM.DEF": (34, 25),
    "START.DEF": (36, 35), "HOURGLAS.DEF": (19, 19), "SNOWMAN.DEF": (41, 26),
    "HAT.DEF": (48, 25), "SHIP.DEF": (60, 25), "GINGERM.DEF": (41, 27),
    "RAINBOW.DEF": (56, 25), "FLOWER.DEF": (42, 26), "QUESTION.DEF": (18, 24),
    "DRUM.DEF": (80, 26), "PUP.DEF": (45, 25), "CROWN.DEF": (56, 22),
    "PUMPKIN.DEF": (45, 25), "CLOSEDBK.DEF": (46, 15), "POINTER.DEF": (21, 16),
    "CLEAR.DEF": (21, 16), "PALM.DEF": (51, 25), "CHICK.DEF": (60, 27),
    "OWL.DEF": (46, 27), "BUTTERFL.DEF": (51, 26), "NOTEBOOK.DEF": (41, 36),
    "BOOK.DEF": (49, 15), "NEST.DEF": (61, 27), "BLOWFISH.DEF": (79, 28),
    "MIXER.DEF": (55, 25), "APPLE.DEF": (55, 26), "te/COPYRIGH.DEF": (9, 9),
}


def write(path, canvas, size):
    if (canvas.width, canvas.height) != size:
        sys.exit(f"{path}: drawn {canvas.width} x {canvas.height}, wanted {size[0]} x {size[1]}")
    with open(path, "wb") as out:
        out.write(canvas.to_def())


def main():
    drawings = {**UI_PICTURES, **THEME_EDITOR_PICTURES, **REWARD_PICTURES, **MORE_REWARD_PICTURES}
    pictures = [(name, os.path.join(ART, name), drawings[name], size) for name, size in SIZES.items()]
    pictures.append(("glove.def", os.path.join(LESSON, "glove.def"), glove, (60, 40)))
    only = set(sys.argv[1:])
    for name, path, draw, size in pictures:
        if not only or name in only:
            write(path, draw(), size)


if __name__ == "__main__":
    main()
