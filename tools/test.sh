#!/bin/bash
# Installs, builds and runs the whole test suite: ctest with windows and
# OpenGL under Xvfb with Mesa, then short bounded fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

# The web engine refuses its sandbox as root; the tests pass the flags it needs.
export QTWEBENGINE_DISABLE_SANDBOX=1
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
    ctest --test-dir build --output-on-failure -j2 --timeout 600

bash fuzz/run.sh
