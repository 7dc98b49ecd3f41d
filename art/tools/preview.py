#!/usr/bin/env python3
"""Renders .DEF pictures to one PNG for looking at them.

    preview.py OUT.png FILE.DEF...

Each picture is drawn as the program draws it (the byte rules of the picture
format, Ctrl-Z ends it) on four backgrounds side by side: the screen's light
blue, the blue of the label and praise windows, white and black, enlarged
three times.
"""

import struct
import sys
import zlib

EGA = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
       (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
       (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]
BACKGROUNDS = [9, 1, 15, 0]
SCALE = 3
GAP = 6


def decode(data):
    """Returns (width, height, pixels) with pixels a dict (x, y) -> colour."""
    pixels, x, y, colour, width = {}, 0, 0, 0, 0
    for byte in data:
        if byte == 26:
            break
        if byte == 13:
            continue
        if byte == 10:
            width = max(width, x)
            x, y = 0, y + 1
            continue
        if byte != 32:
            if byte != ord("X"):
                colour = byte - 48 if byte - 48 <= 9 else byte - 55
                colour &= 15
            pixels[(x, y)] = colour
        x += 1
    return width, y, pixels


def write_png(path, width, height, rgb_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rgb_rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    out, files = sys.argv[1], sys.argv[2:]
    pictures = []
    for name in files:
        with open(name, "rb") as f:
            pictures.append(decode(f.read()))
    cell_w = max(p[0] for p in pictures) + 2
    width = (cell_w * len(BACKGROUNDS)) * SCALE + GAP * (len(BACKGROUNDS) + 1)
    height = sum((p[1] + 2) * SCALE + GAP for p in pictures) + GAP
    canvas = [[(40, 40, 40)] * width for _ in range(height)]
    top = GAP
    for w, h, pixels in pictures:
        for i, background in enumerate(BACKGROUNDS):
            left = GAP + i * (cell_w * SCALE + GAP)
            for y in range((h + 2) * SCALE):
                for x in range((w + 2) * SCALE):
                    colour = pixels.get((x // SCALE - 1, y // SCALE - 1), background)
                    canvas[top + y][left + x] = EGA[colour]
        top += (h + 2) * SCALE + GAP
    rows = [[c for rgb in row for c in rgb] for row in canvas]
    write_png(out, width, height, rows)


if __name__ == "__main__":
    main()
