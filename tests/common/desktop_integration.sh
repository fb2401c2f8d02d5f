#!/bin/bash
# Installs the build into a scratch prefix and checks the desktop
# integration: menu entry, dataset file type by extension and by content, the
# program registered as its handler, and the bin/ links.
#   desktop_integration.sh <build folder>
set -euo pipefail
BUILD=$1
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" > "$PREFIX/install.log" ||
    fail "install: $(tail -5 "$PREFIX/install.log")"

desktop=$PREFIX/share/applications/bramelin3d.desktop
[ -f "$desktop" ] || fail "no menu entry"
grep -qx "Exec=\"$PREFIX/lib/bramelin3d/Bramelin3D\" %f" "$desktop" ||
    fail "Exec does not name the installed program: $(grep ^Exec "$desktop")"
grep -qx 'MimeType=application/x-bramelin3d-dataset;' "$desktop" || fail "no MimeType"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$desktop" || fail "menu entry is not valid"
fi

for link in bramelin3d b3d; do
    [ -L "$PREFIX/bin/$link" ] || fail "no bin/$link link"
done
[ "$(readlink "$PREFIX/bin/bramelin3d")" = "$PREFIX/lib/bramelin3d/Bramelin3D" ] ||
    fail "bin/bramelin3d points to $(readlink "$PREFIX/bin/bramelin3d")"
for size in 48 256; do
    [ -s "$PREFIX/share/icons/hicolor/${size}x$size/apps/bramelin3d.png" ] || fail "no $size px icon"
done

command -v update-mime-database > /dev/null || { echo "SKIP: no shared-mime-info"; exit 0; }
update-mime-database "$PREFIX/share/mime" 2> /dev/null
command -v gio > /dev/null || { echo "SKIP: no gio to ask for file types"; exit 0; }
export XDG_DATA_DIRS=$PREFIX/share:/usr/share XDG_DATA_HOME=$PREFIX/home XDG_CONFIG_HOME=$PREFIX/home
type_of() { gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
printf 'BM3D-File3\x04\x00\x00\x00test' > "$PREFIX/by-content"
printf 'not a dataset' > "$PREFIX/by-name.b3d"
printf 'BM3X-File3 nothing' > "$PREFIX/other"
[ "$(type_of "$PREFIX/by-content")" = application/x-bramelin3d-dataset ] ||
    fail "magic not recognised: $(type_of "$PREFIX/by-content")"
[ "$(type_of "$PREFIX/by-name.b3d")" = application/x-bramelin3d-dataset ] ||
    fail "extension not recognised: $(type_of "$PREFIX/by-name.b3d")"
[ "$(type_of "$PREFIX/other")" != application/x-bramelin3d-dataset ] || fail "foreign file taken"

# Opening a dataset from a file manager starts the installed program with it.
[ -x "$PREFIX/lib/bramelin3d/Bramelin3D" ] || { echo "SKIP: program not built"; exit 0; }
printf '#!/bin/sh\necho "$@" > "%s/opened"\n' "$PREFIX" > "$PREFIX/lib/bramelin3d/Bramelin3D"
update-desktop-database "$PREFIX/share/applications" 2> /dev/null || true
gio open "$PREFIX/by-name.b3d"
for _ in $(seq 50); do [ -s "$PREFIX/opened" ] && break; sleep 0.1; done
[ "$(cat "$PREFIX/opened" 2> /dev/null)" = "$PREFIX/by-name.b3d" ] ||
    fail "opening a dataset did not start the program with it"
echo "PASS"
