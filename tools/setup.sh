#!/bin/bash
# Installs what the build and the tests need on Debian 12 (as root), then
# configures and builds the project in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every program the build, the tests and the scripts in tools/ and fuzz/ call.
PACKAGES=(cmake ninja-build g++ pkg-config
    qtbase5-dev libqt5opengl5-dev qtmultimedia5-dev libqt5serialport5-dev qtwebengine5-dev
    qttools5-dev-tools qttools5-dev libqt5svg5-dev libfftw3-dev libglu1-mesa-dev
    xvfb xauth libgl1-mesa-dri x11-utils imagemagick clang libclang-rt-14-dev
    libqt5multimedia5-plugins pulseaudio xdotool
    desktop-file-utils shared-mime-info libglib2.0-bin
    dpkg-dev file lintian python3
    mmdebstrap git qttranslations5-l10n poppler-utils
    libgdal-dev libjs-leaflet fonts-dejavu-core gpsd
    # Other fonts a desktop has: the views must look the same with them.
    fonts-urw-base35 fonts-liberation)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
