#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program ("run"), runs every test
# ("test"), runs every benchmark ("bench") or draws every window into pictures ("pictures");
# "fresh-test" runs the tests of the build again in a Debian 12 root holding only the
# package list, to prove that the list brings all they need;
# "sanitize" builds with clang++ and the address and undefined-behaviour sanitizers in a
# folder of its own and runs every test there. "packages" prints the Debian packages it
# installs, one a line ("packages sanitize": with the sanitizer build's). Meant for a Debian 12
# machine, as root (or with sudo at hand).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VANTREL_BUILD_DIR:-$here/build}"
action="${1:-}"

packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev libgl-dev
  libegl-dev libglx-dev libopengl-dev libglu1-mesa-dev libvulkan-dev libxkbcommon-dev
  libswe-dev swe-basic-data swetest
  libzip-dev libicu-dev xdg-utils fonts-liberation2 xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  hunspell hunspell-en-us clang locales
  # The printing tests start a print scheduler of their own with PDF queues.
  cups cups-client printer-driver-cups-pdf
)

# The tools and run-time libraries the sanitizer build takes with its compiler, for
# "sanitize" only.
sanitize_packages=(llvm lld libclang-rt-14-dev)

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
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

configure() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

build_all() {
  configure
  cmake --build "$build" --parallel "$(nproc)"
}

# Builds everything and fails on any compiler warning. Warnings are not made errors, so the
# program still builds for "run" under a newer compiler that warns of something new; here the
# build's output is read instead. Ninja prints each compile's output right below its own
# line, so the objects that warned are known and removed: the next run compiles them again
# and sees the warnings again.
# Runs every test in the build folder $1 with ctest, $2 jobs at once, limit $3 seconds a test,
# then names the tests that did not run with their reasons and repeats ctest's summary line
# below them; ends with ctest's own exit status. The words after $3, if any, start ctest
# instead of the shell: fresh-test runs it in its Debian root that way.
run_tests() {
  local build="$1" jobs="$2" limit="$3" output="$1/Testing/ctest-output.log" status=0 report
  shift 3
  mkdir -p "$build/Testing"
  "$@" env QT_QPA_PLATFORM=offscreen bash -c 'cd "$1" && exec ctest --output-on-failure --parallel "$2" --timeout "$3"' \
    ctest "$build" "$jobs" "$limit" 2>&1 | tee "$output" || status=$?
  report="$(bash "$here/scripts/skip-report.sh" "$output" "$build/Testing/Temporary/LastTest.log" || true)"
  if [ -n "$report" ]; then printf '%s\n' "$report"; fi
  return "$status"
}

# fresh-test: the tests of the build, run in a Debian 12 root that holds only the package list
# and what it depends on (mmdebstrap's minbase), made from this machine's apt sources. A test
# that passes here but fails there needs something the list does not bring. The root is kept
# in $fresh_cache, one for each package list (named by its hash), and made again only when
# the list changes.
fresh_cache="${VANTREL_FRESH_CACHE:-/var/cache/vantrel-fresh-test}"
fresh_suite=bookworm

# Says in one line why fresh-test cannot run, and exits.
fresh_cannot() {
  echo "fresh-test cannot run: $*" >&2
  exit 2
}

fresh_test() {
  [ "$(id -u)" -eq 0 ] || fresh_cannot "it needs root (it makes a Debian root and mounts folders in it)."
  [ -f "$build/CTestTestfile.cmake" ] || fresh_cannot "no build in $build; run the test command first."
  local key
  key="$fresh_suite-$(printf '%s\n' "${packages[@]}" "$fresh_suite minbase" | sha256sum | cut -c1-16)"
  if [ ! -d "$fresh_cache/$key" ] && ! command -v mmdebstrap >/dev/null; then
    echo "Installing: mmdebstrap"
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap; } \
      >/dev/null 2>&1 || fresh_cannot "no mmdebstrap, and apt-get could not install it (no archive reachable?)."
  fi
  # Everything from here on runs in namespaces of its own, under a shell that is their first
  # process: its mounts go when the namespace does, and its processes (a print scheduler a
  # test started, an apt that was downloading) are killed with that first process, however
  # the run ends. unshare itself holds off Ctrl+C and SIGTERM, and a command started in the
  # background ignores Ctrl+C, so this shell passes either on as SIGTERM; and were it killed
  # outright, unshare's end kills the first process and so the namespace.
  unshare --mount --pid --fork --kill-child --propagation private -- \
    bash "$here/scripts/vantrel.sh" fresh-test-in-namespace "$key" &
  unshared=$!
  local status stopped=""
  trap 'fresh_pass_on; stopped=130' INT
  trap 'fresh_pass_on; stopped=143' TERM
  trap 'fresh_pass_on; stopped=129' HUP
  while :; do
    status=0
    wait "$unshared" || status=$?
    kill -0 "$unshared" 2>/dev/null || break
  done
  exit "${stopped:-$status}"
}

# Sends SIGTERM to the first process of fresh-test's namespaces, or ends unshare where that
# has not started yet.
fresh_pass_on() {
  local first
  first="$(cat "/proc/$unshared/task/$unshared/children" 2>/dev/null || true)"
  if [ -n "$first" ]; then
    kill -TERM $first 2>/dev/null || true
  else
    kill -KILL "$unshared" 2>/dev/null || true
  fi
}

# Ends every other process of the namespace at once and exits with $1, which takes the
# namespace's mounts along. Only the namespace's first process may call it.
fresh_stop() {
  trap - INT TERM HUP
  if [ "$$" -eq 1 ]; then kill -KILL -1 2>/dev/null || true; fi
  exit "$1"
}

# Detaches whatever is mounted below the folder $1 (mmdebstrap mounts /proc and /dev in the
# root it makes), so that removing the folder cannot reach into them.
fresh_unmount_below() {
  local target
  while IFS= read -r target; do
    target="$(printf '%b' "$target")"
    case "$target" in "$1"/*) umount -l "$target" 2>/dev/null || true ;; esac
  done < <(awk '{print $5}' /proc/self/mountinfo)
}

fresh_test_in_namespace() {
  local key="$1" root partial run r status=0 log
  # The first process of a namespace gets only the signals it has a handler for. It waits for
  # its work in the background, since a trap runs only once the foreground command ends, and
  # ctest can wait long after a Ctrl+C for the output of a test's stray background process.
  trap 'fresh_stop 130' INT
  trap 'fresh_stop 143' TERM
  trap 'fresh_stop 129' HUP
  mount --make-rprivate /
  mkdir -p "$fresh_cache"
  root="$fresh_cache/$key"
  partial="$root.partial"
  # One run makes the root while the others wait; they share it once made.
  exec 9>"$fresh_cache/lock"
  flock 9
  if [ ! -d "$root" ]; then
    # Roots of older lists, and what an interrupted run left, go; --one-file-system keeps
    # the removal out of anything still mounted in them.
    find "$fresh_cache" -mindepth 1 -maxdepth 1 ! -name lock ! -name run -exec rm -rf --one-file-system {} +
    trap 'fresh_unmount_below "$partial"; rm -rf --one-file-system "$partial" "$partial.log"' EXIT
    local sources=() f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && sources+=("$f")
    done
    ((${#sources[@]})) || fresh_cannot "this machine has no apt sources (/etc/apt/sources.list.d/) to make the root from."
    echo "Making a Debian 12 root with the package list in $root (once for each list)..."
    log="$partial.log"
    mmdebstrap --variant=minbase --mode=root --format=directory \
      --include="$(IFS=,; echo "${packages[*]}")" "$fresh_suite" "$partial" "${sources[@]}" >"$log" 2>&1 &
    if ! wait "$!"; then
      if grep -qE 'Failed to fetch|Could not resolve|Temporary failure|Unable to connect|Network is unreachable' "$log"; then
        fresh_cannot "no archive reachable from the apt sources of this machine ($(grep -m1 -E 'Failed to fetch|Could not resolve|Unable to connect|unreachable' "$log"))."
      fi
      fresh_cannot "mmdebstrap could not make the root: $(grep -E '^E:|error' "$log" | tail -n 1)"
    fi
    mv "$partial" "$root"
    rm -f "$log"
    trap - EXIT
  fi
  flock -s 9

  # The root is seen through an overlay whose changes are kept in memory, so a run leaves it
  # as it was; "run" is only where that overlay stands, in this namespace alone.
  run="$fresh_cache/run"
  mkdir -p "$run"
  mount -t tmpfs -o mode=0755 vantrel-fresh-test "$run"
  mkdir "$run/changes" "$run/work" "$run/root"
  mount -t overlay overlay -o "lowerdir=$root,upperdir=$run/changes,workdir=$run/work" "$run/root"
  r="$run/root"
  mount -t proc proc "$r/proc"
  # A /dev of the usual devices only, a terminal pool of its own and shared memory.
  mount -t tmpfs -o mode=0755,nosuid dev "$r/dev"
  for f in null zero full random urandom tty; do
    touch "$r/dev/$f"
    mount --bind "/dev/$f" "$r/dev/$f"
  done
  mkdir "$r/dev/pts" "$r/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$r/dev/pts"
  ln -s pts/ptmx "$r/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$r/dev/shm"
  ln -s /proc/self/fd "$r/dev/fd"
  ln -s /proc/self/fd/0 "$r/dev/stdin"
  ln -s /proc/self/fd/1 "$r/dev/stdout"
  ln -s /proc/self/fd/2 "$r/dev/stderr"
  mount -t tmpfs -o mode=1777 tmp "$r/tmp"
  mount -t tmpfs -o mode=0755 run "$r/run"
  # The checkout and the build at the paths the build knows them by.
  mkdir -p "$r$here"
  mount --rbind "$here" "$r$here"
  case "$build/" in
    "$here"/*) ;;
    *) mkdir -p "$r$build"; mount --rbind "$build" "$r$build" ;;
  esac
  # The tests start cmake, ctest and the build tool by the paths the build was made with;
  # where these are not Debian's (pip's cmake, one under /usr/local), Debian's of the same
  # name stands there, as it would in a build made on that machine.
  local entry path
  for entry in CMAKE_COMMAND CMAKE_CTEST_COMMAND CMAKE_MAKE_PROGRAM; do
    path="$(sed -n "s/^$entry:[A-Z]*=//p" "$build/CMakeCache.txt" | head -n 1)"
    if [[ "$path" == /* ]] && [ ! -e "$r$path" ] && [ ! -L "$r$path" ]; then
      mkdir -p "$r$(dirname -- "$path")"
      ln -s "/usr/bin/${path##*/}" "$r$path"
    fi
  done

  run_tests "$build" "$(nproc)" 600 chroot "$r" env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin &
  wait "$!" || status=$?
  if ((status)); then
    local failed
    failed="$(sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\) ([A-Za-z ]*)$/\1/p' \
                "$build/Testing/ctest-output.log" | paste -sd, - | sed 's/,/, /g')"
    echo "fresh-test failed: ${failed:-the run} in a Debian 12 root with only the package list and what it" \
         "depends on; a test that passes on this machine but not there needs something the list does not bring."
  fi
  return "$status"
}

build_all_without_warnings() {
  configure
  local log="$build/build-output.log"
  cmake --build "$build" --parallel "$(nproc)" 2>&1 | tee "$log"
  if grep -q 'warning:' "$log"; then
    echo "The build printed $(grep -c 'warning:' "$log") warning(s); every source must build without one." >&2
    awk '/^\[[0-9]+\/[0-9]+\] /{object = ""} /^\[[0-9]+\/[0-9]+\] Building [A-Z]+ object /{object = $NF}
         /warning:/ && object != "" {print object}' "$log" |
      sort -u | (cd "$build" && xargs -r rm -f)
    return 1
  fi
}

case "$action" in
  packages)
    printf '%s\n' "${packages[@]}"
    if [ "${2:-}" = sanitize ]; then printf '%s\n' "${sanitize_packages[@]}"; fi
    ;;
  run)
    install_missing
    # Only the program and its data files: the tests and benchmarks are built by "test"
    # and "bench".
    configure
    cmake --build "$build" --parallel "$(nproc)" --target vantrel
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      # The first display number no X server holds, so the message can name it.
      display=99
      while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
        display=$((display + 1))
      done
      screen="$build/xvfb-screen"
      mkdir -p "$screen"
      cat <<MSG
No display found: the program runs under a virtual X server (Xvfb) on display :$display,
where nothing shows on this screen. To see it:
  - its screen is kept in $screen/Xvfb_screen0, an XWD image renewed as
    the program draws; ImageMagick (Debian package imagemagick) turns it into a picture:
    convert xwd:$screen/Xvfb_screen0 screen.png
  - or, from another terminal, work with display :$display through x11vnc (Debian package
    x11vnc): x11vnc -display :$display, and a VNC viewer.
Ctrl+C here, or SIGTERM to this script, stops the program and the virtual X server.
MSG
      # The X server and the program are this script's children, and go with it: a signal
      # that ends the script ends both (a script in the background gets Ctrl+C only itself).
      Xvfb ":$display" -screen 0 1280x1024x24 -fbdir "$screen" -nolisten tcp >"$screen/xvfb.log" 2>&1 &
      xvfb=$!
      program=""
      stop() {
        trap - EXIT INT TERM HUP
        if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
        kill "$xvfb" 2>/dev/null || true
        wait 2>/dev/null || true
      }
      trap stop EXIT
      trap 'exit 130' INT
      trap 'exit 143' TERM
      trap 'exit 129' HUP
      for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$display" ] && break
        if ! kill -0 "$xvfb" 2>/dev/null; then
          echo "The virtual X server did not start; see $screen/xvfb.log" >&2
          exit 1
        fi
        sleep 0.1
      done
      if [ ! -e "/tmp/.X11-unix/X$display" ]; then
        echo "The virtual X server gave no display :$display within 10 s; see $screen/xvfb.log" >&2
        exit 1
      fi
      DISPLAY=":$display" "$build/program/vantrel" &
      program=$!
      status=0
      wait "$program" || status=$?
      exit "$status"
    fi
    exec "$build/program/vantrel"
    ;;
  test)
    install_missing
    build_all_without_warnings
    # Every source must compile with clang too, or the sanitizer build breaks on it.
    cmake -DBUILD_DIR="$build" -P "$here/scripts/clang-check.cmake"
    ninja -C "$build/clang-check" -j "$(nproc)"
    run_tests "$build" "$(nproc)" 600
    ;;
  fresh-test)
    fresh_test
    ;;
  fresh-test-in-namespace)
    # fresh-test's own second half, in the namespaces it made.
    fresh_test_in_namespace "$2"
    ;;
  sanitize)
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
    export LSAN_OPTIONS="suppressions=$here/scripts/sanitize-leaks.supp:print_suppressions=0"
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
    if [ -z "${2:-}" ]; then
      echo "usage: $0 pictures OUTDIR [BIRTHS.tsv]" >&2
      exit 2
    fi
    install_missing
    build_all
    QT_QPA_PLATFORM=offscreen "$build/tools/vantrel_pictures" "$2" ${3:+"$3"}
    ;;
  *)
    echo "usage: $0 run|test|fresh-test|bench|pictures OUTDIR [BIRTHS.tsv]|sanitize|packages" >&2
    exit 2
    ;;
esac
