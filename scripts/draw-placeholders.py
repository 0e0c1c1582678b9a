#!/usr/bin/env python3
"""Draws the two 200 x 150 placeholder pictures of the "CommonAssets" bundle.

Run from the repository root: python3 scripts/draw-placeholders.py
"""
import os
import struct
import zlib

WIDTH, HEIGHT = 200, 150
BACKGROUND = (0xE4, 0xE4, 0xE4)
FRAME = (0x9A, 0x9A, 0x9A)
MARK = (0x80, 0x80, 0x80)
CROSS = (0xC0, 0x30, 0x30)


def canvas():
    pixels = [[BACKGROUND for _ in range(WIDTH)] for _ in range(HEIGHT)]
    for x in range(WIDTH):
        for y in (0, 1, HEIGHT - 2, HEIGHT - 1):
            pixels[y][x] = FRAME
    for y in range(HEIGHT):
        for x in (0, 1, WIDTH - 2, WIDTH - 1):
            pixels[y][x] = FRAME
    return pixels


def fill(pixels, inside, colour):
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if inside(x + 0.5, y + 0.5):
                pixels[y][x] = colour


def cross(pixels):
    # A slanted bar from corner to corner of a small square in the lower right.
    cx, cy, r = 160, 115, 14
    fill(pixels, lambda x, y: abs((x - cx) - (y - cy)) < 3 and abs(x - cx) < r, CROSS)
    fill(pixels, lambda x, y: abs((x - cx) + (y - cy)) < 3 and abs(x - cx) < r, CROSS)


def image_not_available():
    pixels = canvas()
    # A landscape: a sun and two hills inside a picture frame.
    fill(pixels, lambda x, y: 50 <= x < 150 and 35 <= y < 115 and not (54 <= x < 146 and 39 <= y < 111), MARK)
    fill(pixels, lambda x, y: (x - 122) ** 2 + (y - 58) ** 2 < 81, MARK)
    fill(pixels, lambda x, y: 54 <= x < 146 and y < 111 and y > 111 - (40 - abs(x - 85)), MARK)
    fill(pixels, lambda x, y: 54 <= x < 146 and y < 111 and y > 111 - (25 - abs(x - 125)), MARK)
    cross(pixels)
    return pixels


def video_not_available():
    pixels = canvas()
    # A film frame with perforations and a play triangle.
    fill(pixels, lambda x, y: 45 <= x < 155 and 30 <= y < 120 and not (53 <= x < 147 and 38 <= y < 112), MARK)
    for top in range(42, 110, 12):
        fill(pixels, lambda x, y, t=top: (47 <= x < 51 or 149 <= x < 153) and t <= y < t + 6, BACKGROUND)
    fill(pixels, lambda x, y: x >= 88 and abs(y - 75) < (118 - x) * 0.6, MARK)
    cross(pixels)
    return pixels


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                  + chunk(b"IEND", b""))


def main():
    folder = os.path.join("resources", "locale", "no_NO", "pictures")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "imageNotAvailable.png"), image_not_available())
    write_png(os.path.join(folder, "videoNotAvailable.png"), video_not_available())


if __name__ == "__main__":
    main()
