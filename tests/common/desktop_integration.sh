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
# Each tool this check relies on, with the Debian package that has it.
for pair in desktop-file-validate:desktop-file-utils update-desktop-database:desktop-file-utils \
    update-mime-database:shared-mime-info gio:libglib2.0-bin; do
    command -v "${pair%%:*}" > /dev/null || fail "${pair%%:*} is missing: install the Debian package ${pair#*:}"
done

cmake --install "$BUILD" --prefix "$PREFIX" > "$PREFIX/install.log" ||
    fail "install: $(tail -5 "$PREFIX/install.log")"

desktop=$PREFIX/share/applications/bramelin3d.desktop
[ -f "$desktop" ] || fail "no menu entry"
grep -qx "Exec=\"$PREFIX/lib/bramelin3d/Bramelin3D\" %f" "$desktop" ||
    fail "Exec does not name the installed program: $(grep ^Exec "$desktop")"
grep -qx 'MimeType=application/x-bramelin3d-dataset;' "$desktop" || fail "no MimeType"
desktop-file-validate "$desktop" || fail "menu entry is not valid"

for link in bramelin3d b3d; do
    [ -L "$PREFIX/bin/$link" ] || fail "no bin/$link link"
done
[ "$(readlink -f "$PREFIX/bin/bramelin3d")" = "$PREFIX/lib/bramelin3d/Bramelin3D" ] ||
    fail "bin/bramelin3d points to $(readlink "$PREFIX/bin/bramelin3d")"
case "$(readlink "$PREFIX/bin/b3d")" in /*) fail "bin/b3d is not a relative link" ;; esac
for page in bramelin3d b3d; do
    [ -s "$PREFIX/share/man/man1/$page.1.gz" ] || fail "no manual page of $page"
done
# Settings and backups belong to the user, not to the installation.
for dir in config backup; do
    [ ! -e "$PREFIX/lib/bramelin3d/$dir" ] || fail "$dir/ installed beside the program"
done
for size in 48 256; do
    [ -s "$PREFIX/share/icons/hicolor/${size}x$size/apps/bramelin3d.png" ] || fail "no $size px icon"
done

update-mime-database "$PREFIX/share/mime" 2> /dev/null || fail "update-mime-database failed"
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
[ -x "$PREFIX/lib/bramelin3d/Bramelin3D" ] || fail "no program installed"
printf '#!/bin/sh\necho "$@" > "%s/opened"\n' "$PREFIX" > "$PREFIX/lib/bramelin3d/Bramelin3D"
update-desktop-database "$PREFIX/share/applications" || fail "update-desktop-database failed"
gio open "$PREFIX/by-name.b3d"
for _ in $(seq 50); do [ -s "$PREFIX/opened" ] && break; sleep 0.1; done
[ "$(cat "$PREFIX/opened" 2> /dev/null)" = "$PREFIX/by-name.b3d" ] ||
    fail "opening a dataset did not start the program with it"
echo "PASS"
