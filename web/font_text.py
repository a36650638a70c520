#!/usr/bin/env python3
"""Writes every character the game can show: printable ASCII and each other character in the
game's content and sources. The page's Chinese font is cut to these, so that it stays small."""
import pathlib
import sys


def main() -> None:
    out, *roots = sys.argv[1:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for root in roots:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix in {".json", ".cpp", ".h", ".txt", ".md"} and path.is_file():
                chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")


if __name__ == "__main__":
    main()
