#!/usr/bin/env python3
# How Chromium paints the oklch() the program writes: each colour of build/bench/oklchsample's
# sample as a 3-pixel cell of a page, rendered headless (Debian's chromium, sRGB output), and each
# cell's pixel compared with the colour. Prints the colours painted otherwise and their count.
# Usage: build/bench/oklchsample [--exact] | bench/oklch-in-chromium.py
import os, struct, subprocess, sys, tempfile, zlib

lines = [line.split(' ', 1) for line in sys.stdin.read().strip().split('\n')]
columns, cell = 100, 3
rows = (len(lines) + columns - 1) // columns
work = tempfile.mkdtemp()
page = os.path.join(work, 'page.html')
with open(page, 'w') as out:
    out.write('<!doctype html><body style="margin:0;background:#808080"><div style="display:grid;'
              'grid-template-columns:repeat(%d,%dpx);grid-auto-rows:%dpx">' % (columns, cell, cell))
    out.write(''.join('<div style="background:%s"></div>' % text.strip() for _, text in lines))
    out.write('</div></body>')
shot = os.path.join(work, 'shot.png')
subprocess.run(['chromium', '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--user-data-dir=' + os.path.join(work, 'profile'), '--force-color-profile=srgb',
                '--hide-scrollbars', '--window-size=%d,%d' % (columns * cell, rows * cell),
                '--screenshot=' + shot, 'file://' + page], capture_output=True, check=True)

# The PNG's rows, unfiltered.
data = open(shot, 'rb').read()
at, compressed = 8, b''
while at < len(data):
    length, = struct.unpack('>I', data[at:at + 4])
    kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
    at += 12 + length
    if kind == b'IHDR':
        width, height, depth, colortype = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        compressed += body
raw = zlib.decompress(compressed)
bpp = 4 if colortype == 6 else 3
stride = width * bpp
image, previous, at = [], bytearray(stride), 0
for y in range(height):
    kind = raw[at]
    line = bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = previous[i]
        c = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:  # Paeth: the nearest of a, b and c to a + b - c, in that order on a tie
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    image.append(line)
    previous = line

off = 0
for k, (hexcolor, text) in enumerate(lines):
    x, y = (k % columns) * cell + 1, (k // columns) * cell + 1
    painted = '%02X%02X%02X' % tuple(image[y][x * bpp:x * bpp + 3])
    if painted != hexcolor:
        off += 1
        print(hexcolor, 'painted', painted, text.strip())
print('painted otherwise: %d of %d' % (off, len(lines)))
