#!/bin/bash
# Builds the Debian package from the build folder, checks it with lintian and
# unpacks it into a scratch root to check what it installs.
#   debian_package.sh <build folder> <version>
set -euo pipefail
BUILD=$(cd "$1" && pwd)
VERSION=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for pair in cpack:cmake dpkg-shlibdeps:dpkg-dev file:file lintian:lintian; do
    command -v "${pair%%:*}" > /dev/null || fail "${pair%%:*} is missing: install the Debian package ${pair#*:}"
done

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" > "$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(tail -5 "$WORK/cpack.log")"
DEB=$WORK/out/bramelin3d_${VERSION}_amd64.deb
[ -f "$DEB" ] || fail "no $(basename "$DEB"): $(ls "$WORK/out")"

field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = bramelin3d ] || fail "package name $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "version $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "architecture $(field Architecture)"
# Libraries found by dpkg-shlibdeps, and the plug-ins and files no linker sees.
for dep in libqt5core5a libqt5webenginewidgets5 libfftw3-double3 libqt5multimedia5-plugins libjs-leaflet fonts-dejavu-core; do
    field Depends | grep -q "\b$dep\b" || fail "Depends lacks $dep: $(field Depends)"
done

# Errors fail; warnings and notes are printed for whoever looks.
lintian --fail-on error "$DEB" > "$WORK/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$WORK/lintian.log")"
cat "$WORK/lintian.log"

ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT"
find "$ROOT" -mindepth 1 -maxdepth 1 | grep -vx "$ROOT/usr" && fail "files outside /usr"
LIB=$ROOT/usr/lib/bramelin3d
for program in Bramelin3D b3d receiver-sim; do
    [ -x "$LIB/$program" ] || fail "no program $program"
done
for link in bramelin3d:Bramelin3D b3d:b3d; do
    [ "$(readlink -f "$ROOT/usr/bin/${link%%:*}")" = "$LIB/${link#*:}" ] ||
        fail "/usr/bin/${link%%:*} does not lead to the program"
done
desktop=$ROOT/usr/share/applications/bramelin3d.desktop
grep -qx 'Exec="/usr/lib/bramelin3d/Bramelin3D" %f' "$desktop" || fail "menu entry: $(grep ^Exec "$desktop")"
desktop-file-validate "$desktop" || fail "menu entry is not valid"
grep -q 'type="application/x-bramelin3d-dataset"' "$ROOT/usr/share/mime/packages/bramelin3d.xml" ||
    fail "no dataset file type"
for size in 48 256; do
    for icon in apps/bramelin3d mimetypes/application-x-bramelin3d-dataset; do
        [ -s "$ROOT/usr/share/icons/hicolor/${size}x$size/$icon.png" ] || fail "no icon $size $icon"
    done
done
for page in bramelin3d b3d; do
    gzip -t "$ROOT/usr/share/man/man1/$page.1.gz" || fail "no manual page of $page"
done
for file in copyright changelog.gz; do
    [ -s "$ROOT/usr/share/doc/bramelin3d/$file" ] || fail "no $file"
done
for code in de en fa tr; do
    [ -s "$LIB/res/languages/language_$code.qm" ] || fail "no translation $code"
    [ -s "$LIB/res/help/$code/index.html" ] || fail "no manual in $code"
done
for shader in vertex fragment; do
    [ -s "$LIB/res/shader/$shader.glsl" ] || fail "no $shader shader"
done
[ "$(readlink "$LIB/res/leaflet")" = /usr/share/javascript/leaflet ] ||
    fail "the map page's Leaflet does not lead to Debian's: $(ls -l "$LIB/res/leaflet" 2>&1)"
[ -s "$LIB/res/map/map.js" ] || fail "no map page script"
for dir in config backup; do
    [ ! -e "$LIB/$dir" ] || fail "$dir/ in the package"
done

# The packaged companion works from the unpacked tree.
"$ROOT/usr/bin/b3d" sample "$WORK/sample.b3d" > /dev/null 2>&1 || fail "packaged b3d cannot write a sample"
"$ROOT/usr/bin/b3d" info "$WORK/sample.b3d" > "$WORK/info.json" || fail "packaged b3d cannot read it"
grep -q '"version": 3' "$WORK/info.json" || fail "packaged b3d: $(head -3 "$WORK/info.json")"
echo "PASS: $(basename "$DEB"), $(du -k "$DEB" | cut -f1) KiB"
