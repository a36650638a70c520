"""Finishes the page folder for installing, playing offline and loading fast: draws the
home-screen icons (icon-192.png, icon-512.png: the hole on the night-blue of the page), writes
the service worker (sw.js) with the hash of every file it keeps, and a gzip copy (NAME.gz) of
each file a server may send compressed (web/serve.mjs does).
    python3 web/offline.py PAGE_FOLDER SW_TEMPLATE"""
import gzip
import hashlib
import math
import struct
import sys
import zlib
from pathlib import Path

KEPT = ["index.html", "holegame.js", "holegame.wasm", "holegame.data", "manifest.webmanifest",
        "icon-192.png", "icon-512.png"]


def png(size):
    """The icon: a dark hole with a violet rim in the middle of the page's blue."""
    rows = []
    centre = (size - 1) / 2
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = math.hypot(x - centre, y - centre) / size
            if d < 0.30:
                colour = (10, 10, 18)
            elif d < 0.36:
                t = (d - 0.30) / 0.06
                colour = (int(120 - 60 * t), int(70 - 30 * t), int(200 - 120 * t))
            else:
                colour = (23, 28, 46)
            row += bytes(colour)
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    page, template = Path(sys.argv[1]), Path(sys.argv[2])
    for size in (192, 512):
        (page / f"icon-{size}.png").write_bytes(png(size))
    sizes = ", ".join(f'"{name}": {(page / name).stat().st_size}'
                      for name in ("holegame.wasm", "holegame.data"))
    index = page / "index.html"
    index.write_text(index.read_text().replace("{/* the build's sizes */}", "{" + sizes + "}"))
    hashes = {name: hashlib.sha256((page / name).read_bytes()).hexdigest()[:16] for name in KEPT}
    listing = ", ".join(f'"{name}": "{digest}"' for name, digest in hashes.items())
    text = template.read_text().replace("{/* the build's files and their hashes */}",
                                        "{" + listing + "}")
    (page / "sw.js").write_text(text)
    for name in KEPT + ["sw.js"]:
        if not name.endswith(".png"):
            data = (page / name).read_bytes()
            (page / (name + ".gz")).write_bytes(gzip.compress(data, 9, mtime=0))


if __name__ == "__main__":
    main()
