#!/bin/bash
# Regenerates the committed images: builds icongen, draws every picture into
# res/, assembles the GPS search animation and writes a contact sheet of all
# icons to the given file (default /tmp/icons-contact.png) for a visual check.
#   tools/icongen/generate.sh [build folder] [contact sheet]
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
SHEET=${2:-/tmp/icons-contact.png}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD" --target icongen
FRAMES=$(mktemp -d)
trap 'rm -rf "$FRAMES"' EXIT
QT_QPA_PLATFORM=offscreen "$BUILD/tools/icongen/icongen" . "$FRAMES"
convert -delay 18 -loop 0 -dispose Background "$FRAMES"/frame_*.png res/images/gpsSearch.gif

# Every picture under res/images is compiled in, as :/res/images/<name>.
{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '  <qresource prefix="/res">'
    (cd res && find images -type f \( -name '*.png' -o -name '*.gif' -o -name '*.jpg' \) |
        LC_ALL=C sort | sed 's#.*#    <file>&</file>#')
    echo '  </qresource>'
    echo '</RCC>'
} > res/images.qrc

# Contact sheet on the dark style's background, at the size the tool bar uses.
montage res/images/*.png res/images/gpsSearch.gif[3] res/images/China/*.jpg res/languages/*.png \
    dist/icons/256/*.png \
    -background 'rgb(12,16,33)' -fill 'rgb(200,200,200)' -pointsize 10 \
    -label '%t' -geometry 96x96+6+6 -tile 10x "$SHEET"
echo "contact sheet: $SHEET"

# The manual shows the icons it talks about, at text size.
mkdir -p res/help/images/icons res/help/images/soils
for name in record stop pause resume changeRow Load Save Save2 Save3 close_big gears printer \
    Sound Sound2 gps1 gps3 world worldGray DepthScale zigZagArrows parallelArrows ok; do
    convert "res/images/$name.png" -resize 40x40 -strip "res/help/images/icons/$name.png"
done
for name in inactive yellow3 green3 Battery100 Battery50 Battery05; do
    convert "res/images/$name.png" -resize '72x' -strip "res/help/images/icons/$name.png"
done
cp res/images/gpsSearch.gif res/help/images/icons/
convert dist/icons/256/bramelin3d.png -resize 128x128 -strip res/help/images/logo.png
cp res/images/China/*.jpg res/help/images/soils/
