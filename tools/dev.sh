#!/usr/bin/env bash
# The project's one entry point on a Debian 12 machine:
#   bash tools/dev.sh run    install what is missing, build, start the program
#   bash tools/dev.sh widgets  install what is missing, build, start the desktop widgets
#   bash tools/dev.sh test   install what is missing, build, run every test
#   bash tools/dev.sh deps   install what is missing, nothing else
#   bash tools/dev.sh tools  install what the resource tools under tools/ need
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${VELMORANTH_BUILD_DIR:-$here/build}"
jobs="${VELMORANTH_JOBS:-$(nproc)}"

# What building, running and testing need.
packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-webengine-dev qt6-svg-dev libqt6sql6-sqlite
  qt6-quick3d-dev qt6-shadertools-dev qml6-module-qtquick qml6-module-qtquick-window
  qml6-module-qtqml-workerscript qt6-declarative-dev qml6-module-quick3d
  qml6-module-qtwebengine libqt6webenginequick6
  libsqlite3-dev libicu-dev libfontconfig-dev nlohmann-json3-dev libopencv-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-noto-cjk fonts-noto-color-emoji xvfb xauth libgl1-mesa-dri dbus-daemon xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-mixer-dev
  python3
)

# What the resource generators need (never needed to build or test).
tool_packages=(
  espeak-ng sox libsox-fmt-all imagemagick nodejs npm
  librsvg2-bin python3-fonttools fonts-kouzan-mouhitsu x11-utils time opencc openbox xdotool
  python3-torch python3-onnx python3-numpy python3-pil
  python3-opencv fonts-ipafont-gothic fonts-ipafont-mincho fonts-vlgothic fonts-klee
  fonts-seto fonts-kiloji fonts-yozvox-yozfont-edu fonts-motoya-l-maruberi fonts-horai-umefont fonts-mplus
)

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  sudo_if_needed apt-get update -qq
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

configure_and_build() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$jobs"
}

case "${1:-}" in
  deps)
    install_missing "${packages[@]}"
    ;;
  tools)
    # A node from another source bundles its own npm, and Debian's npm conflicts with it.
    if command -v npm >/dev/null; then tool_packages=("${tool_packages[@]/npm}"); fi
    install_missing "${packages[@]}" ${tool_packages[@]}
    ;;
  run)
    install_missing "${packages[@]}"
    configure_and_build
    # The web engine's sandbox refuses to start for root; as another user it stays on.
    if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
    exec "$build/bin/Velmoranth"
    ;;
  widgets)
    install_missing "${packages[@]}"
    configure_and_build
    exec "$build/VelmoranthDateWidget/bin/velmoranth-widgets"
    ;;
  test)
    install_missing "${packages[@]}"
    configure_and_build
    export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
    cd "$build"
    xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  *)
    echo "usage: bash tools/dev.sh run|widgets|test|deps|tools" >&2
    exit 2
    ;;
esac
