#!/bin/bash
# Installs what is missing, builds, and starts Bramelin3D with the sample
# dataset open and the built-in demo receiver available.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

APP=build/app
SAMPLE=$APP/sample.b3d
[ -f "$SAMPLE" ] || "$APP/b3d" sample "$SAMPLE"
# Offer the demo receiver unless the user has decided otherwise.
mkdir -p "$APP/config"
if ! grep -q '^\[demo\]' "$APP/config/options.ini" 2>/dev/null; then
    printf '\n[demo]\nreceiver=true\n' >> "$APP/config/options.ini"
fi

# The web engine (map page) refuses its sandbox when run as root.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --no-sandbox"
fi
exec "$APP/Bramelin3D" "$SAMPLE"
