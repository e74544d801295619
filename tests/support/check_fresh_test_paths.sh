#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fresh-test shows a checkout reached through a link, and its build, at the paths the build
# was configured with. A small CMake project in WORK is configured through a link to its
# folder, so its tests name the link's paths: one writes into the build, one expects the
# checkout read-only. Both run with ctest, chrooted into a root of this machine's own /usr
# and /etc, where fresh-test's own functions (scripts/fresh-test.sh, sourced) have shown the
# checkout and the build. GENERATOR and MAKE_PROGRAM are the build's own. Needs root and a
# mount namespace; skips without them.
#
# usage: check_fresh_test_paths.sh WORK GENERATOR MAKE_PROGRAM FRESH_TEST
set -euo pipefail

work="$(realpath -m -- "$1")"
generator="$2"
make_program="$3"
fresh="$4"

fail() {
  echo "$*" >&2
  exit 1
}

# The second half, in a mount namespace of its own: the root, then ctest in it.
if [ "${5:-}" = --inside ]; then
  # shellcheck source=../../scripts/fresh-test.sh
  source "$fresh"
  trap - ERR
  # As fresh-test takes them from the command's place and VANTREL_BUILD_DIR.
  here="$(cd "$work/link/source" && pwd -P)"
  build="$(realpath -m -- "$work/link/source/build")"
  logs="$build/fresh-test"
  mkdir -p "$logs"
  configured_paths
  [ "$source_at" = "$work/link/source" ] || fail "the build names its checkout $source_at, not the link's path"
  r="$work/root"
  mkdir -p "$r"
  mount -t tmpfs -o mode=0755 root "$r"
  mkdir "$r/usr" "$r/etc" "$r/dev" "$r/proc" "$r/tmp"
  for d in usr etc dev proc; do mount --rbind "/$d" "$r/$d"; done
  read_only_below "$r/usr"
  read_only_below "$r/etc"
  for d in bin sbin lib lib32 lib64 libx32; do
    if [ -L "/$d" ]; then
      ln -s "$(readlink "/$d")" "$r/$d"
    elif [ -d "/$d" ]; then
      mkdir "$r/$d"
      mount --rbind "/$d" "$r/$d"
    fi
  done
  show_checkout_and_build "$r"
  chroot "$r" env -i PATH=/usr/bin:/bin bash -c 'cd "$1" && exec ctest --output-on-failure' ctest "$build_at"
  exit
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-test's paths are checked as root only, since the check mounts folders."
  exit 77
fi
if ! unshare --mount --propagation private -- true 2>/dev/null; then
  echo "fresh-test's paths are not checked: this machine gives no mount namespace (unshare --mount fails)."
  exit 77
fi

rm -rf --one-file-system "$work"
mkdir -p "$work/real/source"
cat >"$work/real/source/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.20)
project(linked NONE)
enable_testing()
add_test(NAME writes_into_its_build COMMAND sh -c "echo written > '${PROJECT_BINARY_DIR}/written'")
add_test(NAME finds_its_checkout_read_only COMMAND sh -c "! touch '${PROJECT_SOURCE_DIR}/written' 2>/dev/null")
PROJECT
ln -s real "$work/link"
cmake -G "$generator" "-DCMAKE_MAKE_PROGRAM=$make_program" -S "$work/link/source" -B "$work/link/source/build" \
  >"$work/configure.log" 2>&1 || fail "the small project did not configure: $(tail -n 1 "$work/configure.log")"
grep -qF "$work/link/source/build/written" "$work/real/source/build/CTestTestfile.cmake" ||
  fail "the small project's tests do not name the link's path, so they check nothing here"

status=0
unshare --mount --propagation private -- bash "$0" "$work" "$generator" "$make_program" "$fresh" --inside || status=$?
((status == 0)) || fail "the tests of a build configured through a link failed in the root (status $status)"
[ -f "$work/real/source/build/written" ] || fail "the test that writes into its build wrote nothing there"
rm -rf --one-file-system "$work"
echo "fresh-test shows a checkout reached through a link at the paths its build knows"
