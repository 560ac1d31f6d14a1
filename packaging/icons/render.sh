#!/usr/bin/env bash
# Renders the application icon's PNG files from its two SVG sources; run it after changing
# either source and commit the results. The build installs the committed files, so building
# Varnel needs no SVG renderer. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2; exit 1; }

for size in 16 22 24; do
    rsvg-convert -w "$size" -h "$size" varnel-small.svg -o "varnel-$size.png"
done
for size in 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" varnel.svg -o "varnel-$size.png"
done

# The Windows icon holds the PNG renderings as they are (an ICO file may carry PNG images).
python3 - <<'PY'
import struct
sizes = [16, 24, 32, 48, 64, 128, 256]
images = [open(f"varnel-{size}.png", "rb").read() for size in sizes]
offset = 6 + 16 * len(images)
entries = b""
for size, image in zip(sizes, images):
    edge = size % 256  # 0 stands for 256
    entries += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(image), offset)
    offset += len(image)
with open("varnel.ico", "wb") as ico:
    ico.write(struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(images))
PY
