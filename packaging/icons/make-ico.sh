#!/usr/bin/env bash
# Makes the Windows executable's icon (app/windows/OrliskFocus.ico) from the product icon, with the sizes
# Windows picks from (16 to 256 pixels), each stored as PNG (read by every Windows from Vista on). Run it after
# changing OrliskFocus.svg and commit the result; the Windows build uses the committed file.
# Needs rsvg-convert (librsvg2-bin) and python3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sizes=(16 20 24 32 40 48 64 256)
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" "$here/OrliskFocus.svg" -o "$work/$size.png"
done
python3 - "$here/../../app/windows/OrliskFocus.ico" "$work" "${sizes[@]}" <<'PY'
import struct, sys
out, folder, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
images = [open(f"{folder}/{s}.png", "rb").read() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for size, data in zip(sizes, images):
    entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out, "wb") as f:
    f.write(header + entries + b"".join(images))
PY
