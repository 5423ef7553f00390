#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those still missing. With
# "fuzz", the ones `make fuzz` needs instead: clang with its libFuzzer and sanitizer runtimes.
set -euo pipefail
packages=(
    cmake g++ make
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtqml
    qml6-module-qtqml-models
    qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtqml-workerscript qml6-module-qtquick-controls
    qml6-module-qtquick-templates qml6-module-qtquick-layouts
    nlohmann-json3-dev libsimdjson-dev libgtest-dev libgmock-dev libbenchmark-dev
    libxml2-utils
    fonts-noto-cjk fonts-dejavu-core
    python3 tzdata
    qt6-connectivity-dev dbus-daemon python3-dbus python3-gi
    xvfb xauth
    desktop-file-utils appstream dpkg-dev xdg-utils
    qt6-positioning-dev libqt6positioning6-plugins
)
[ "${1:-}" = fuzz ] && packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The tests' FIT decoder runs on Node.js and is installed with npm. A Node.js from elsewhere
# (its own packages carry npm) serves as well, so the commands are looked for, not packages.
if [ "${1:-}" != fuzz ] && ! { command -v node && command -v npm; } >/dev/null; then
    missing+=(nodejs npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
