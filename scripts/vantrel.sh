#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program ("run"), runs every test
# ("test"), runs every benchmark ("bench") or draws every window into pictures ("pictures");
# "fresh-test" runs the tests of the build again in a Debian 12 root holding only the
# package list, to prove that the list brings all they need (scripts/fresh-test.sh);
# "sanitize" builds with clang++ and the address and undefined-behaviour sanitizers in a
# folder of its own and runs every test there. "packages" prints the Debian packages it
# installs, one a line ("packages sanitize": with the sanitizer build's), and "install" only
# installs those that are missing. Meant for a Debian 12 machine, as root (or with sudo at hand).
set -euo pipefail
# A CDPATH from the caller's shell would send a relative cd elsewhere, and make cd print; the
# commands this script starts do without it too.
unset CDPATH

# Both by their resolved paths, which the build writes into every test command and compiled-in
# folder: a checkout reached through a link builds as it would at its own place. CMake turns a
# path below the folder it is started in back into the one PWD names, so PWD too is made the
# resolved path of the same folder.
here="$(cd -P -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd -P)"
build="$(realpath -m -- "${VANTREL_BUILD_DIR:-$here/build}")"
cd -P .
action="${1:-}"

# clang builds everything: it compiles our tests in well under half gcc's time, and the
# sanitizer build needs it anyway, so one compiler is all any build uses. CMake takes llvm's
# archiver and tools wherever they are installed, so the list brings them too.
packages=(
  cmake ninja-build ccache clang llvm lld pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev libgl-dev
  libegl-dev libglx-dev libopengl-dev libglu1-mesa-dev libvulkan-dev libxkbcommon-dev
  libswe-dev swe-basic-data swetest
  libzip-dev libicu-dev xdg-utils fonts-liberation2 xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev poppler-utils
  hunspell hunspell-en-us locales
  # The printing tests start a print scheduler of their own with PDF queues.
  cups cups-client printer-driver-cups-pdf
)

# The sanitizers' run-time libraries, for "sanitize" only.
sanitize_packages=(libclang-rt-14-dev)

# Installs what is missing of the list, and of the sanitizer build's packages when asked
# with "sanitize".
install_missing() {
  local missing=()
  local wanted=("${packages[@]}")
  if [ "${1:-}" = sanitize ]; then wanted+=("${sanitize_packages[@]}"); fi
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    # sudo resets the environment; env passes the setting through it.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# The jobs a build or test run starts at once: three for each core the script may use, so that
# on a machine where other processes also run it keeps its share of the cores (the scheduler
# shares them among the runnable processes, so two jobs beside six spinning processes get a
# quarter of two cores, six of them half), but no more than memory holds, at 1.5 GiB for each
# of our compiles. VANTREL_JOBS sets the number.
job_count() {
  if [ -n "${VANTREL_JOBS:-}" ]; then
    printf '%s\n' "$VANTREL_JOBS"
    return
  fi
  local count memory
  count=$(($(nproc) * 3))
  # MemAvailable in KiB, as whole 1.5 GiB shares; left out where the machine does not say.
  memory="$(awk '/^MemAvailable:/ { print int($2 / 1572864) }' /proc/meminfo 2>/dev/null || true)"
  if [[ "$memory" =~ ^[0-9]+$ ]] && ((memory < count)); then count="$memory"; fi
  if ((count < 1)); then count=1; fi
  printf '%s\n' "$count"
}

configure() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
}

build_all() {
  configure
  cmake --build "$build" --parallel "$(job_count)"
}

# Runs every test in the build folder $1 with ctest, $2 jobs at once, limit $3 seconds a test,
# then names the tests that did not run with their reasons and repeats ctest's summary line
# below them; ends with ctest's own exit status.
run_tests() {
  local build="$1" jobs="$2" limit="$3" output="$1/Testing/ctest-output.log" status=0 report
  mkdir -p "$build/Testing"
  env QT_QPA_PLATFORM=offscreen bash -c 'cd "$1" && exec ctest --output-on-failure --parallel "$2" --timeout "$3"' \
    ctest "$build" "$jobs" "$limit" 2>&1 | tee "$output" || status=$?
  report="$(bash "$here/scripts/skip-report.sh" "$output" "$build/Testing/Temporary/LastTest.log" || true)"
  if [ -n "$report" ]; then printf '%s\n' "$report"; fi
  return "$status"
}

# Builds everything and fails on any compiler warning. Warnings are not made errors, so the
# program still builds for "run" under a newer compiler that warns of something new; here the
# build's output is read instead, and a warning is remembered until the step that printed it
# has run again without it (scripts/build-warnings.sh).
build_all_without_warnings() {
  configure
  local log="$build/build-output.log" status=0
  # The step lines as build-warnings.sh reads them, whatever NINJA_STATUS the user has.
  NINJA_STATUS="[%f/%t] " cmake --build "$build" --parallel "$(job_count)" 2>&1 | tee "$log" || status=$?
  if ! bash "$here/scripts/build-warnings.sh" "$build" "$log" && ((status == 0)); then status=1; fi
  return "$status"
}

# Starts the program ($@) under a virtual X server and exits with its status. The server and
# the program are this script's children and go with it: a signal that ends the script ends
# both (a script in the background gets Ctrl+C only itself), and the kernel sends each a
# SIGTERM when the script ends without a word, even by SIGKILL (setpriv's parent-death
# signal).
run_on_virtual_display() {
  local screen="$build/xvfb-screen" pipe display status=0
  mkdir -p "$screen"
  xvfb=""
  program=""
  stop() {
    trap - EXIT INT TERM HUP
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    wait 2>/dev/null || true
  }
  trap stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  # Xvfb takes the first display number free and writes it into the pipe once it listens
  # there, so no other server can take that number in between. It ends the wait by closing
  # the pipe when it fails; read's limit covers one that hangs.
  pipe="$screen/display-number"
  rm -f "$pipe"
  mkfifo "$pipe"
  setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$screen" -nolisten tcp \
    3>"$pipe" >"$screen/xvfb.log" 2>&1 &
  xvfb=$!
  display=""
  read -r -t 30 display <"$pipe" || true
  rm -f "$pipe"
  if ! [[ "$display" =~ ^[0-9]+$ ]]; then
    echo "The virtual X server (Xvfb) gave no display number (it failed, or 30 s passed); see $screen/xvfb.log" >&2
    exit 1
  fi
  # The picture goes beside the screen, in the build folder, wherever the line is typed; the
  # paths are quoted for the shell, as a checkout's path may hold blanks.
  local quoted_screen quoted_picture
  quoted_screen="$(printf '%q' "$screen/Xvfb_screen0")"
  quoted_picture="$(printf '%q' "$screen/screen.png")"
  cat <<MSG
No display found: the program runs under a virtual X server (Xvfb) on display :$display,
where nothing shows on this screen. To see it:
  - its screen is kept in $screen/Xvfb_screen0, an XWD image renewed as
    the program draws; ImageMagick (Debian package imagemagick) turns it into a picture
    in the same folder:
    convert xwd:$quoted_screen $quoted_picture
  - or, from another terminal, work with display :$display through x11vnc (Debian package
    x11vnc): x11vnc -display :$display, and a VNC viewer.
Ctrl+C here, SIGTERM or even SIGKILL to this script, stops the program and the virtual X
server.
MSG
  DISPLAY=":$display" setpriv --pdeathsig TERM -- "$@" &
  program=$!
  wait "$program" || status=$?
  exit "$status"
}

# Prints the leak checker's options naming the suppressions file $1. The checker splits its
# options at blanks, commas and colons, so the path goes in quotes of a kind it does not hold;
# a path holding both kinds cannot be given, and is refused in one line with status 2.
leak_options() {
  local file="$1" quote='"'
  if [[ "$file" == *'"'* ]]; then quote="'"; fi
  if [[ "$file" == *"$quote"* ]]; then
    echo "sanitize cannot run: the path $file holds both kinds of quote mark, which the leak checker's options cannot carry; run it from a checkout whose path holds at most one kind." >&2
    return 2
  fi
  printf 'suppressions=%s%s%s:print_suppressions=0\n' "$quote" "$file" "$quote"
}

# Sourced (tests/support/check_script_guards.sh does), it only defines its functions.
if [[ "${BASH_SOURCE[0]}" != "$0" ]]; then return 0; fi

case "$action" in
  packages)
    printf '%s\n' "${packages[@]}"
    if [ "${2:-}" = sanitize ]; then printf '%s\n' "${sanitize_packages[@]}"; fi
    ;;
  install)
    install_missing
    ;;
  run)
    install_missing
    # Only the program and its data files: the tests and benchmarks are built by "test"
    # and "bench".
    configure
    cmake --build "$build" --parallel "$(job_count)" --target vantrel
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      run_on_virtual_display "$build/program/vantrel"
    fi
    exec "$build/program/vantrel"
    ;;
  test)
    install_missing
    build_all_without_warnings
    run_tests "$build" "$(job_count)" 600
    ;;
  fresh-test)
    VANTREL_BUILD_DIR="$build" VANTREL_JOBS="$(job_count)" exec bash "$here/scripts/fresh-test.sh"
    ;;
  sanitize)
    leaks="$(leak_options "$here/scripts/sanitize-leaks.supp")" || exit 2
    install_missing sanitize
    sanitized="${VANTREL_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
    jobs="${VANTREL_JOBS:-$(nproc)}"
    # The tools the build runs and the test listing are instrumented too; leaks are looked
    # for in the test run only.
    export ASAN_OPTIONS="detect_leaks=0"
    cmake -S "$here" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTREL_SANITIZE=ON
    cmake --build "$sanitized" --parallel "$jobs"
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="$leaks"
    run_tests "$sanitized" "$jobs" 1200
    ;;
  bench)
    install_missing
    build_all
    # The windows are drawn off screen, and the benchmarks keep their settings to themselves.
    mkdir -p "$build/bench-home"
    HOME="$build/bench-home" XDG_CONFIG_HOME="$build/bench-home/.config" QT_QPA_PLATFORM=offscreen \
      cmake -DBENCH_DIR="$build/benchmarks" -P "$here/benchmarks/support/report.cmake"
    ;;
  pictures)
    # The tool checks its arguments (a chart style, the folder, the table) itself.
    if [ -z "${2:-}" ]; then
      echo "usage: $0 pictures [--style north|south|east] OUTDIR [BIRTHS.tsv]" >&2
      exit 2
    fi
    install_missing
    build_all
    QT_QPA_PLATFORM=offscreen "$build/tools/vantrel_pictures" "${@:2}"
    ;;
  *)
    echo "usage: $0 run|test|fresh-test|bench|pictures [--style north|south|east] OUTDIR [BIRTHS.tsv]|sanitize|packages|install" >&2
    exit 2
    ;;
esac
