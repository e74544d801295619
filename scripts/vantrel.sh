#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program ("run") or runs every
# test ("test"), or builds with clang++ and the address and undefined-behaviour sanitizers in
# a folder of its own and runs every test there ("sanitize"). Meant for a Debian 12 machine,
# as root (or with sudo at hand).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VANTREL_BUILD_DIR:-$here/build}"
action="${1:-}"

packages=(
  cmake ninja-build ccache g++ clang pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev libgl-dev
  libswe-dev swe-basic-data swetest
  libzip-dev xdg-utils fonts-liberation2 xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build_all() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" --parallel "$(nproc)"
}

case "$action" in
  run)
    install_missing
    build_all
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting the program under a virtual X server."
      exec xvfb-run -a "$build/program/vantrel"
    fi
    exec "$build/program/vantrel"
    ;;
  test)
    install_missing
    build_all
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  sanitize)
    install_missing
    sanitized="${VANTREL_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
    jobs="${VANTREL_JOBS:-$(nproc)}"
    # The tools the build runs and the test listing are instrumented too; leaks are looked
    # for in the test run only.
    export ASAN_OPTIONS="detect_leaks=0"
    cmake -S "$here" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTREL_SANITIZE=ON
    cmake --build "$sanitized" --parallel "$jobs"
    cd "$sanitized"
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$here/scripts/sanitize-leaks.supp:print_suppressions=0"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 1200
    ;;
  *)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2
    ;;
esac
