#!/usr/bin/env python3
"""Draws the program's icon: a 6 x 6 grid, a wave of blues spreading from a green start
cell, walls in black and a red path to the yellow end cell. Writes the SVG and, with
ImageMagick's convert, the PNG sizes; the install rules give them the program's id as their
names. Run it from this folder after changing the drawing."""
import subprocess

n, cell, pad = 6, 40, 20
size = n * cell + 2 * pad
start, end = (1, 4), (4, 1)
walls = {(3, 3), (3, 4), (2, 1)}
path = [(4, 1), (3, 2), (2, 3), (1, 4)]
blues = ["#1e4fd8", "#3b6ff0", "#6b95f5", "#a4bef9", "#d3e0fc"]


def ring(c):
    return max(abs(c[0] - start[0]), abs(c[1] - start[1]))


out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 {size} {size}">',
       f'<rect x="0" y="0" width="{size}" height="{size}" rx="40" fill="#f3f1ec"/>']
for y in range(n):
    for x in range(n):
        c, X, Y = (x, y), pad + x * cell, pad + y * cell
        fill = ("#202020" if c in walls else "#008000" if c == start else "#ffff00" if c == end
                else "#ff0000" if c in path else blues[min(ring(c) - 1, 4)])
        out.append(f'<rect x="{X + 2}" y="{Y + 2}" width="{cell - 4}" height="{cell - 4}" rx="4" fill="{fill}"/>')
for i in range(n + 1):
    p = pad + i * cell
    out.append(f'<line x1="{p}" y1="{pad}" x2="{p}" y2="{pad + n * cell}" stroke="#000" stroke-width="2"/>')
    out.append(f'<line x1="{pad}" y1="{p}" x2="{pad + n * cell}" y2="{p}" stroke="#000" stroke-width="2"/>')
points = " ".join(f"{pad + x * cell + cell / 2},{pad + y * cell + cell / 2}" for x, y in path)
out.append(f'<polyline points="{points}" fill="none" stroke="#7a0000" stroke-width="5" '
           'stroke-linecap="round" stroke-linejoin="round"/>')
out.append("</svg>")
with open("ripplewalk.svg", "w") as f:
    f.write("\n".join(out) + "\n")

for px in (32, 48, 64, 128, 256):
    subprocess.run(["/usr/bin/convert", "-background", "none", "ripplewalk.svg", "-resize", f"{px}x{px}",
                    "-strip", f"icons/{px}x{px}/ripplewalk.png"], check=True)
