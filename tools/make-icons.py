#!/usr/bin/env python3
"""Draws the program's icon, a grey screen frame around a green grid crossed by a white wave,
in 16 colours at 32 x 32 and 16 x 16: as XPM for the window, as PNG for the desktop's icon
theme and as one ICO for the Windows program file. Run it from the repository root after
changing the picture; its output is committed under app/icons/."""

import math
import struct
import zlib
from pathlib import Path

# The classic 16-colour palette; every pixel of the icon is one of these.
PALETTE = {
    " ": "#000000", ".": "#800000", "X": "#008000", "o": "#808000",
    "O": "#000080", "+": "#800080", "@": "#008080", "#": "#C0C0C0",
    "$": "#808080", "%": "#FF0000", "&": "#00FF00", "*": "#FFFF00",
    "=": "#0000FF", "-": "#FF00FF", ";": "#00FFFF", ":": "#FFFFFF",
}
TRANSPARENT = "~"


def draw(size):
    s = size / 32
    grid = [[TRANSPARENT] * size for _ in range(size)]

    def fill(x0, y0, x1, y1, c):
        for y in range(round(y0 * s), round(y1 * s)):
            for x in range(round(x0 * s), round(x1 * s)):
                grid[y][x] = c

    fill(1, 3, 31, 27, "$")        # shadow of the frame
    fill(1, 3, 30, 26, "#")        # the grey screen frame
    fill(4, 6, 27, 23, " ")        # the screen
    x0, x1 = round(4 * s), round(27 * s)
    y0, y1 = round(6 * s), round(23 * s)
    step = max(2, round(4 * s))
    for x in range(x0 + 1, x1, step):
        for y in range(y0, y1):
            grid[y][x] = "X"
    for y in range(y0 + 1, y1, step):
        for x in range(x0, x1):
            grid[y][x] = "X"
    fill(12, 27, 20, 29, "$")      # the stand
    fill(8, 29, 24, 31, "#")

    mid, amp = (y0 + y1 - 1) / 2, (y1 - y0 - 3) / 2
    prev = None
    for x in range(x0, x1):
        y = round(mid - amp * math.sin(2 * math.pi * (x - x0) / (x1 - x0)))
        lo, hi = (y, y) if prev is None else (min(y, prev), max(y, prev))
        for yy in range(lo, hi + 1):
            grid[yy][x] = ":"
        prev = y
    return grid


def xpm(name, grid):
    size = len(grid)
    used = sorted({c for row in grid for c in row})
    lines = [f'"{size} {size} {len(used)} 1",']
    for c in used:
        lines.append(f'"{c} c {"None" if c == TRANSPARENT else PALETTE[c]}",')
    lines += [f'"{"".join(row)}",' for row in grid]
    lines[-1] = lines[-1].rstrip(",")
    return "/* XPM */\nstatic const char *%s[] = {\n%s\n};\n" % (name, "\n".join(lines))


def png(grid):
    """A 4-bit indexed PNG whose palette holds the colours the picture uses, at most 16 with the
    transparent one."""
    keys = sorted({c for row in grid for c in row})
    assert len(keys) <= 16
    palette = b"".join(b"\0\0\0" if k == TRANSPARENT else bytes.fromhex(PALETTE[k][1:])
                       for k in keys)
    alpha = bytes(0 if k == TRANSPARENT else 255 for k in keys)
    rows = b""
    for row in grid:
        indices = [keys.index(c) for c in row] + [0]
        rows += b"\0" + bytes(indices[i] << 4 | indices[i + 1] for i in range(0, len(row), 2))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    size = len(grid)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", palette) + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def ico(images):
    """An ICO holding PNG images, largest first."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4, len(image),
                               offset + len(data))
        data += image
    return header + entries + data


if __name__ == "__main__":
    out = Path("app/icons")
    out.mkdir(parents=True, exist_ok=True)
    pngs = []
    for size in (32, 16):
        grid = draw(size)
        (out / f"trivane-{size}.xpm").write_text(xpm(f"trivane_{size}", grid))
        (out / f"trivane-{size}.png").write_bytes(png(grid))
        pngs.append((size, png(grid)))
    (out / "trivane.ico").write_bytes(ico(pngs))
