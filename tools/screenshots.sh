#!/bin/bash
# Takes the manual's screenshots from the real program: starts Bramelin3D
# under Xvfb with the sample dataset and the demo receiver, drives it with
# xdotool and writes main-window.png, depth-scale.png, anomaly-map.png,
# options.png and recording.png to res/help/<language>/images/, once for every
# language.
#   tools/screenshots.sh [build folder [language ...]]
# Needs xvfb-run, xdotool, xwininfo and ImageMagick (import, convert, compare).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

if [ "${1:-}" = "--inside-x" ]; then
    WORK=$2
    OUT=$3
    DIRECTION=$4
    APP=$WORK/app
    log() { echo "screenshots: $*" >&2; }

    # Qt creates native child windows too; the top-level ones hang off the root.
    toplevels() {
        for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
            if xwininfo -id "$w" -children | grep -q 'Parent window id: .*(the root window)'; then
                echo "$w"
            fi
        done
        return 0
    }
    wait_for_toplevels() { # pid count seconds
        local n
        for _ in $(seq "$3"); do
            n=$(toplevels "$1" | wc -l)
            [ "$n" -ge "$2" ] && return 0
            sleep 1
        done
        log "expected $2 windows, found ${n:-0}"
        return 1
    }
    new_toplevel() { # pid, windows there before, seconds
        for _ in $(seq "$3"); do
            for w in $(toplevels "$1"); do
                case " $2 " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
            done
            sleep 1
        done
        return 1
    }
    # Centre of the best match of an icon on the screen, searched at a quarter
    # of the size (or a half for small icons) to stay fast.
    locate() { # icon file, size on screen in pixels
        local scale=25 factor=4
        if [ "$2" -lt 48 ]; then scale=50 factor=2; fi
        import -window root "$WORK/screen.png"
        convert "$WORK/screen.png" -scale "$scale%" "$WORK/screen-small.png"
        convert "$1" -background 'rgb(70,74,90)' -flatten -resize "$2x$2" -scale "$scale%" \
            "$WORK/icon-small.png"
        local result x y size
        result=$(compare -metric RMSE -subimage-search "$WORK/screen-small.png" \
            "$WORK/icon-small.png" null: 2>&1 | tail -1)
        x=$(echo "$result" | sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\1/p')
        y=$(echo "$result" | sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\2/p')
        size=$(identify -format '%w' "$WORK/icon-small.png")
        echo $(((x * 2 + size) * factor / 2)) $(((y * 2 + size) * factor / 2))
    }
    click_icon() { # icon file, size on screen
        local pos
        pos=$(locate "$1" "$2")
        log "clicking $(basename "$1") at $pos"
        # shellcheck disable=SC2086
        xdotool mousemove $pos click 1
    }
    shot() { # output name, extra convert options
        local name=$1
        shift
        import -window root "$WORK/raw.png"
        convert "$WORK/raw.png" "$@" -resize '1200x1200>' -strip "$OUT/$name"
        log "wrote $OUT/$name"
    }

    "$APP/Bramelin3D" "$WORK/sample.b3d" > "$WORK/program.log" 2>&1 &
    PID=$!
    trap 'kill $PID 2>/dev/null || true' EXIT
    # The main window is the first wide one (the splash screen comes before it).
    MAIN=
    for _ in $(seq 60); do
        for w in $(toplevels $PID); do
            [ "$(xwininfo -id "$w" | sed -n 's/ *Width: //p')" -ge 790 ] && MAIN=$w
        done
        [ -n "$MAIN" ] && break
        sleep 1
    done
    [ -n "$MAIN" ] || { log "the main window did not appear"; exit 1; }
    sleep 2
    # No window manager: make the window fill the screen by hand.
    xdotool windowmove "$MAIN" 0 0
    xdotool windowsize "$MAIN" 1600 1000
    sleep 4
    # Tilt the landscape so that its hills show, and come a little closer
    # (the 3D view lies between the view controls and the dataset list).
    xdotool mousemove 520 560 mousedown 1 mousemove 520 520 mousemove 540 480 mouseup 1
    xdotool click 4 click 4
    sleep 4
    shot main-window.png

    depth_scale() {
        click_icon "$ROOT/res/images/DepthScale.png" 84
        wait_for_toplevels $PID 3 30 || return 1 # depth window and its soil panel
        sleep 3
        xdotool windowunmap "$MAIN"
        # Without a window manager the window keeps its first size: give it the
        # screen as a maximized window would have; the soil panel follows it.
        # The panel is a wide strip, the depth window the tallest one.
        local depth= height=0 w h
        for w in $(toplevels $PID); do
            h=$(xwininfo -id "$w" | sed -n 's/ *Height: //p')
            if [ "$h" -gt "$height" ]; then depth=$w height=$h; fi
        done
        xdotool windowmove "$depth" 0 0
        xdotool windowsize "$depth" 1600 1000
        sleep 7
        shot depth-scale.png -trim +repage
        for w in $(toplevels $PID); do xdotool windowunmap "$w"; done
        xdotool windowmap "$MAIN"
        sleep 2
    }
    anomaly_map() {
        # Edit → Simplified 2D View through the keyboard: open File, step right
        # to Edit (its first entry is selected then) and down to the third entry.
        # A right-to-left language has File at the right, and its arrow keys
        # step the other way.
        local before map x=28 next=Right
        before=$(toplevels $PID | tr '\n' ' ')
        if [ "$DIRECTION" = rtl ]; then
            eval "$(xdotool getwindowgeometry --shell "$MAIN")"
            x=$((X + WIDTH - 28)) next=Left
        fi
        xdotool mousemove $x 12 click 1
        sleep 1
        xdotool key $next Down Down Return
        sleep 3 # the menus are windows too; let them close first
        map=$(new_toplevel $PID "$before" 30) || return 1
        sleep 2
        xdotool windowunmap "$MAIN"
        xdotool windowmove "$map" 0 0
        xdotool windowsize "$map" 1400 900
        sleep 4
        shot anomaly-map.png -trim +repage -fuzz 3% -trim +repage -bordercolor "rgb(12,16,33)" -border 16
        xdotool windowunmap "$map"
        xdotool windowmap "$MAIN"
        sleep 2
    }
    options() {
        local before dialog
        before=$(toplevels $PID | tr '\n' ' ')
        xdotool windowfocus "$MAIN" 2> /dev/null || true
        xdotool key --window "$MAIN" ctrl+o
        dialog=$(new_toplevel $PID "$before" 20) || return 1
        xdotool windowunmap "$MAIN"
        xdotool windowmove "$dialog" 0 0
        sleep 2
        shot options.png -trim +repage -bordercolor "rgb(12,16,33)" -border 8
        xdotool key --window "$dialog" Escape
        sleep 1
        xdotool windowmap "$MAIN"
        sleep 2
    }
    recording() {
        xdotool windowfocus "$MAIN" 2> /dev/null || true
        xdotool key --window "$MAIN" ctrl+r
        wait_for_toplevels $PID 2 30 || return 1
        xdotool windowunmap "$MAIN"
        # The demo receiver links up within a few seconds.
        sleep 8
        click_icon "$ROOT/res/images/record.png" 30
        # The demo walker needs 23 s per row and turn: stop in the middle of
        # the third row, clear of the short link drop at 40 s.
        sleep 50
        shot recording.png -trim +repage
    }
    failed=0
    depth_scale || { log "no depth-scale window appeared"; failed=1; }
    anomaly_map || { log "no anomaly map window appeared"; failed=1; }
    options || { log "no options dialog appeared"; failed=1; }
    recording || { log "no recording window appeared"; failed=1; }
    exit $failed
fi

BUILD=${1:-build}
shift || true
LANGUAGES=${*:-de en fa tr}
for pair in xvfb-run:xvfb xdotool:xdotool xwininfo:x11-utils import:imagemagick \
    convert:imagemagick compare:imagemagick; do
    command -v "${pair%%:*}" > /dev/null || {
        echo "screenshots: ${pair%%:*} is missing: install the Debian package ${pair#*:}" >&2
        exit 1
    }
done
[ -x "$BUILD/app/Bramelin3D" ] || { echo "screenshots: build $BUILD/app/Bramelin3D first" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$BUILD/app" "$WORK/app"
"$WORK/app/b3d" sample "$WORK/sample.b3d" > /dev/null
mkdir -p "$WORK/tmp"
# The single-instance key lives in the temporary folder: a private one keeps
# this run apart from any other Bramelin3D on the machine.
export TMPDIR=$WORK/tmp
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
status=0
for lang in $LANGUAGES; do
    # Fresh settings and no backups for every language, and the demo probe
    # with its own controls, which ends the rows by itself.
    rm -rf "$WORK/app/backup/"* "$WORK/app/config/"*
    cat > "$WORK/app/config/options.ini" << EOF
[app]
language=$lang

[demo]
receiver=true
sensors=4
sensorControls=true
probeType=0

[record]
width=6
height=20
corner=0
parallel=false
EOF
    direction=ltr
    [ "$lang" = fa ] && direction=rtl
    mkdir -p "res/help/$lang/images"
    echo "screenshots: $lang" >&2
    xvfb-run -a -s "-screen 0 1600x1000x24 +extension GLX" \
        bash "$0" --inside-x "$WORK" "$ROOT/res/help/$lang/images" "$direction" || status=1
done
exit $status
