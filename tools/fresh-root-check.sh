#!/bin/bash
# Proves the README's two commands on a truly fresh Debian 12: builds a
# minimal bookworm root from Debian's archive with mmdebstrap, clones this
# repository into it and runs there, as root:
#   bash tools/run.sh    under Xvfb, until the main window has shown the
#                        sample dataset for a while (with only Xvfb installed
#                        beforehand, so run.sh installs everything else)
#   bash tools/test.sh   the whole suite, as CI runs it
# A reused machine hides missing install steps; this check does not. It takes
# half an hour to an hour and several GB, so it is run by hand, not in every
# CI run.
#   tools/fresh-root-check.sh [REVISION]   (default HEAD: committed work only)
# Needs root, mmdebstrap and git (tools/setup.sh installs them) and network
# access to deb.debian.org. Set KEEP_ROOT=1 to keep the root afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
REVISION=${1:-HEAD}
[ "$(id -u)" = 0 ] || { echo "fresh-root-check: run as root" >&2; exit 2; }
for pair in mmdebstrap:mmdebstrap git:git; do
    command -v "${pair%%:*}" > /dev/null ||
        { echo "fresh-root-check: ${pair%%:*} is missing: install the Debian package ${pair#*:}" >&2; exit 2; }
done
COMMIT=$(git rev-parse --verify "$REVISION^{commit}")

ROOT=$(mktemp -d /var/tmp/bramelin3d-fresh-root.XXXXXX)
LOG=$ROOT.log
mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
    if [ "${KEEP_ROOT:-0}" = 1 ] || grep -q " $ROOT/" /proc/mounts; then
        echo "fresh-root-check: root kept in $ROOT"
    else
        rm -rf "$ROOT"
    fi
}
trap cleanup EXIT
log() { echo "fresh-root-check: $*" | tee -a "$LOG"; }

log "building a minimal bookworm root in $ROOT (log: $LOG)"
mmdebstrap --variant=minbase bookworm "$ROOT" http://deb.debian.org/debian >> "$LOG" 2>&1
[ -s "$ROOT/etc/resolv.conf" ] || cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
for fs in proc sys dev dev/pts dev/shm; do
    mkdir -p "$ROOT/$fs"
    mount --bind "/$fs" "$ROOT/$fs"
    mounted+=("$ROOT/$fs")
done

log "cloning $COMMIT"
git clone -q --no-hardlinks "$PWD" "$ROOT/root/bramelin3d"
git -C "$ROOT/root/bramelin3d" checkout -q --detach "$COMMIT"

inside() { chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 bash -c "cd /root/bramelin3d && $1"; }

log "installing Xvfb only, then: bash tools/run.sh"
inside "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends xvfb xauth" >> "$LOG" 2>&1
# The program keeps running: it passes when it is still up a while after
# loading the sample dataset; then it is stopped.
cat > "$ROOT/root/run-briefly.sh" << 'EOF'
cd /root/bramelin3d
bash tools/run.sh > /root/run.log 2>&1 &
pid=$!
for _ in $(seq 1800); do
    grep -q "Loaded:" /root/run.log && break
    kill -0 $pid 2> /dev/null || break
    sleep 1
done
sleep 10
import -window root /root/run.png
kill -0 $pid 2> /dev/null && alive=1 || alive=0
kill $pid 2> /dev/null
wait $pid
grep -q "Loaded:" /root/run.log && [ $alive = 1 ]
EOF
status=0
inside "xvfb-run -a -s '-screen 0 1600x900x24 +extension GLX' bash /root/run-briefly.sh" \
    >> "$LOG" 2>&1 || status=$?
cat "$ROOT/root/run.log" >> "$LOG" 2> /dev/null || true
if [ $status != 0 ]; then
    log "FAILED: tools/run.sh did not keep the program running with the sample loaded"
    exit 1
fi
cp "$ROOT/root/run.png" "$ROOT.run.png" && log "screenshot of the running program: $ROOT.run.png"
log "run.sh: the program started and loaded the sample dataset"

log "bash tools/test.sh"
if ! inside "bash tools/test.sh" >> "$LOG" 2>&1; then
    log "FAILED: tools/test.sh (see $LOG)"
    grep -E "tests passed|Failed|FAILED" "$LOG" | tail -20
    exit 1
fi
grep -E "tests passed" "$LOG" | tail -1
log "PASS: both commands work on a fresh Debian 12 root"
