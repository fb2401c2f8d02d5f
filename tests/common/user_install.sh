#!/bin/bash
# An installation the user cannot write to: installs the build into a scratch
# prefix, runs the installed program as an unprivileged user (as root: user
# nobody through setpriv; otherwise the caller, with the installation made
# read-only), records a walk with the demo receiver and expects the backup in
# that user's data folder and the settings in the user's config folder.
# Runs on an X server of its own, so no other test takes its keyboard focus.
#   user_install.sh <build folder>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${1:-}" != --inside-x ]; then
    for pair in xvfb-run:xvfb xdotool:xdotool xwininfo:x11-utils setpriv:util-linux \
        unshare:util-linux; do
        command -v "${pair%%:*}" > /dev/null ||
            fail "${pair%%:*} is missing: install the Debian package ${pair#*:}"
    done
    WORK=$(mktemp -d)
    trap 'rm -rf "$WORK"' EXIT
    chmod 755 "$WORK"
    # -ac: the user the program runs as has no key to the server.
    xvfb-run -a -s "-ac -screen 0 1600x1000x24 +extension GLX" \
        bash "$0" --inside-x "$(cd "$1" && pwd)" "$WORK"
    exit
fi

BUILD=$2
WORK=$3
PREFIX=$WORK/prefix
HOME_DIR=$WORK/home
cmake --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log" ||
    fail "install: $(tail -5 "$WORK/install.log")"
mkdir -p "$HOME_DIR/.config/bramelin3d" "$HOME_DIR/tmp"
# The demo probe walks and ends its rows by itself.
printf '[demo]\nreceiver=true\nsensorControls=true\n' > "$HOME_DIR/.config/bramelin3d/options.ini"
if [ "$(id -u)" = 0 ]; then
    chown -R 65534:65534 "$HOME_DIR"
    # In an IPC namespace of its own: the single-instance segment and
    # semaphore of the program, which ends by a signal, go with it instead of
    # lingering where another program's key may meet them.
    as_user=(unshare --ipc setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod -R a-w "$PREFIX"
    as_user=()
fi
"${as_user[@]}" env -i DISPLAY="$DISPLAY" HOME="$HOME_DIR" TMPDIR="$HOME_DIR/tmp" \
    PATH=/usr/bin:/bin LIBGL_ALWAYS_SOFTWARE=1 QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu" \
    "$PREFIX/bin/bramelin3d" > "$WORK/program.log" 2>&1 &
PID=$!
stop_program() {
    set +e # the program ends by the signal; its status says nothing here
    kill $PID 2> /dev/null
    wait $PID 2> /dev/null
    chmod -R u+w "$PREFIX"
}
trap stop_program EXIT
log_fail() { fail "$*; the program said:
$(tail -20 "$WORK/program.log")"; }

# The program's top-level window with the given title, or the first wide
# one (the main window; the splash screen is narrower) for "main".
window() {
    local w
    for w in $(xdotool search --onlyvisible --pid $PID 2> /dev/null); do
        xwininfo -id "$w" -children | grep -q 'Parent window id: .*(the root window)' || continue
        if [ "$1" = main ]; then
            [ "$(xwininfo -id "$w" | sed -n 's/ *Width: //p')" -ge 790 ] || continue
        else
            [ "$(xdotool getwindowname "$w")" = "$1" ] || continue
        fi
        echo "$w"
        return 0
    done
    return 1
}
wait_for() { # seconds, command...
    local seconds=$1
    shift
    for _ in $(seq "$seconds"); do
        "$@" && return 0
        kill -0 $PID 2> /dev/null || log_fail "the program ended"
        sleep 1
    done
    return 1
}
logged() { [ "$(grep -c "$1" "$WORK/program.log")" -ge "$2" ]; }
# The record button fills the bottom of the recording window's left column.
click_record() {
    local height
    height=$(xwininfo -id "$1" | sed -n 's/ *Height: //p')
    xdotool mousemove --window "$1" 80 $((height - 60)) click 1
}

wait_for 60 window main > /dev/null || log_fail "no main window"
MAIN=$(window main)
xdotool windowfocus --sync "$MAIN" key ctrl+r
wait_for 30 window "Record Dataset" > /dev/null || log_fail "no recording window"
RECORD=$(window "Record Dataset")
wait_for 60 logged "Probe Type:" 1 || log_fail "the demo receiver did not link up"
click_record "$RECORD"
wait_for 120 logged "changeRow" 2 || log_fail "fewer than two rows walked"
click_record "$RECORD" # Stop
wait_for 30 window "Dataset Name" > /dev/null || log_fail "no name dialog"
xdotool windowfocus --sync "$(window "Dataset Name")" key Return

BACKUPS=$HOME_DIR/.local/share/bramelin3d/backup
wait_for 30 compgen -G "$BACKUPS/*.b3d" > /dev/null || log_fail "no backup in $BACKUPS"
backup=$(compgen -G "$BACKUPS/*.b3d" | head -1)
"$BUILD/app/b3d" info "$backup" > "$WORK/info.json" || fail "backup cannot be read"
grep -q '"nSensors": 4' "$WORK/info.json" || fail "backup: $(cat "$WORK/info.json")"
rows=$(sed -n 's/^    "width": \([0-9]*\),/\1/p' "$WORK/info.json")
[ "${rows:-0}" -ge 2 ] || fail "backup holds ${rows:-no} rows"
[ "$(stat -c %u "$backup")" = "$(stat -c %u "$HOME_DIR")" ] || fail "backup not owned by the user"
grep -q '^language=' "$HOME_DIR/.config/bramelin3d/options.ini" ||
    fail "settings not written to the user's config folder"
for dir in config backup; do
    [ ! -e "$PREFIX/lib/bramelin3d/$dir" ] || fail "$dir/ written beside the installed program"
done
echo "PASS: backup $(basename "$backup") with $rows rows in the user's data folder"
