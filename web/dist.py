"""Writes the page as a web game portal takes it: one folder with the page's files only (the
page, its script, wasm and data, the manifest, the icons, the service worker and their gzip
and brotli copies, under the names the build gave them; no build leftovers), all linked
relatively, and a zip of it beside the folder, then prints their sizes.
    python3 web/dist.py PAGE_FOLDER DIR        (DIR must not exist, or be an empty folder)"""
import sys
import zipfile
from pathlib import Path

from offline import HASHED, page_files


def fail(message):
    print(f"web --dist: {message}", file=sys.stderr)
    sys.exit(2)


def main():
    page, dist = Path(sys.argv[1]), Path(sys.argv[2])
    files = page_files(page) if page.is_dir() else {}
    missing = [name for name in HASHED if name not in files]
    missing += [name for name in files.values() if not (page / name).is_file()]
    if missing:
        fail(f"the page in {page} lacks {', '.join(missing)} (build it: scripts/web --build)")
    names = list(files.values())
    names += [name + packed for name in names for packed in (".gz", ".br")
              if (page / (name + packed)).is_file()]
    if dist.is_symlink() or (dist.exists() and (not dist.is_dir() or any(dist.iterdir()))):
        fail(f"'{dist}' is not an empty folder: give a new one, nothing is written over")
    archive = dist.with_name(dist.name + ".zip")
    if archive.exists() or archive.is_symlink():
        fail(f"'{archive}' exists already: nothing is written over")
    dist.mkdir(parents=True, exist_ok=True)
    total = 0
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as packed:
        for name in names:
            data = (page / name).read_bytes()
            (dist / name).write_bytes(data)
            packed.writestr(name, data)
            total += len(data)
    print(f"web: {dist}/ {len(names)} files, {total} bytes ({total / 1e6:.2f} MB); "
          f"{archive} {archive.stat().st_size} bytes ({archive.stat().st_size / 1e6:.2f} MB)")


if __name__ == "__main__":
    main()
