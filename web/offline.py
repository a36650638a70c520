"""Writes the page folder from the linked game, for installing, playing offline and loading
fast: the game's script, wasm and data and the home-screen icons (the hole on the night-blue of
the page) under names that carry a hash of their content (holegame.0123456789abcdef.wasm), so
that a browser keeps them for good and a new build's changed files come under new names; the
page (index.html) and the manifest, which keep their names and refer to the hashed ones; the
service worker (sw.js) with the hash of every file it keeps; and a gzip copy (NAME.gz) of each
file a server may send compressed (web/serve.mjs does). What an earlier build wrote there and
this one did not is removed.
    python3 web/offline.py LINKED_FOLDER PAGE_SOURCES PAGE_FOLDER"""
import gzip
import hashlib
import math
import re
import struct
import sys
import zlib
from pathlib import Path

# The files the page fetches under hashed names; the page, the manifest and the service worker
# keep theirs (a browser asks for them again each visit).
HASHED = ["holegame.js", "holegame.wasm", "holegame.data", "icon-192.png", "icon-512.png"]
NAMED = ["index.html", "manifest.webmanifest"]
HASH_NAME = re.compile(r"^(?P<stem>[^.]+)\.[0-9a-f]{16}(?P<suffix>\.[a-z]+)$")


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


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def hashed_name(name, data):
    stem, suffix = name.split(".", 1)
    return f"{stem}.{digest(data)}.{suffix}"


def page_files(page):
    """The page's files in PAGE_FOLDER as the last build wrote them, by the name the game asks
    for: {"holegame.wasm": "holegame.0123456789abcdef.wasm", "index.html": "index.html", ...}."""
    files = {name: name for name in NAMED + ["sw.js"]}
    for path in Path(page).iterdir():
        match = HASH_NAME.match(path.name)
        if match and match["stem"] + match["suffix"] in HASHED:
            files[match["stem"] + match["suffix"]] = path.name
    return files


def refer(text, served, pattern):
    """The text with each reference `pattern` finds to a renamed file turned to its new name."""
    for name, new in served.items():
        text = re.sub(pattern.format(re.escape(name)), lambda m: m[1] + new + m[2], text)
    return text


def main():
    linked, sources, page = (Path(arg) for arg in sys.argv[1:4])
    page.mkdir(parents=True, exist_ok=True)
    contents = {name: (linked / name).read_bytes() for name in HASHED[:3]}
    contents.update({f"icon-{size}.png": png(size) for size in (192, 512)})
    served = {name: hashed_name(name, data) for name, data in contents.items()}
    written = {served[name]: data for name, data in contents.items()}

    sizes = ", ".join(f'"{name}": {len(contents[name])}' for name in ("holegame.wasm",
                                                                       "holegame.data"))
    names = ", ".join(f'"{name}": "{served[name]}"' for name in ("holegame.wasm", "holegame.data"))
    index = refer((sources / "index.html").read_text(), served, r'((?:src|href)="){}(")')
    index = index.replace("{/* the build's sizes */}", "{" + sizes + "}")
    index = index.replace("{/* the build's file names */}", "{" + names + "}")
    written["index.html"] = index.encode()
    manifest = refer((sources / "manifest.webmanifest").read_text(), served, r'("src": "){}(")')
    written["manifest.webmanifest"] = manifest.encode()

    listing = ", ".join(f'"{name}": "{digest(data)}"' for name, data in written.items())
    worker = (sources / "sw.js").read_text().replace(
        "{/* the build's files and their hashes */}", "{" + listing + "}")
    written["sw.js"] = worker.encode()

    packed = {name + ".gz": gzip.compress(data, 9, mtime=0) for name, data in written.items()
              if not name.endswith(".png")}
    kept = set(written) | set(packed) | {name + ".br" for name in packed}
    ours = tuple(name.split(".")[0] + "." for name in HASHED + NAMED + ["sw.js"])
    for path in page.iterdir():
        if path.is_file() and path.name.startswith(ours) and path.name not in kept:
            path.unlink()
    # A file already there as it is keeps its date, and so its validators (web/serve.mjs).
    for name, data in {**written, **packed}.items():
        target = page / name
        if name in NAMED + ["sw.js"] or not target.is_file() or target.read_bytes() != data:
            target.write_bytes(data)


if __name__ == "__main__":
    main()
