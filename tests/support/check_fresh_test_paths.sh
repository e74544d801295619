#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fresh-test's own code (scripts/fresh-test.sh, FRESH_TEST, and the skip report beside it) run
# on a small CMake project in WORK instead of the whole build, in a root of this machine's own
# /usr and /etc instead of the Debian one. The project is configured through a link to its
# folder, so its tests name the link's paths: one writes into the build, one expects the
# checkout read-only. A copy of the scripts stands in the project's scripts/ and is sourced
# through the link, so fresh-test finds the checkout and the build by its own path code, and
# shows them in the root where the build knows them; then it runs the tests there and ends as
# it ends a real run. MODE "paths" expects both tests to pass and fresh-test to end with 0;
# MODE "failing" adds a test that fails and expects CTest's status 8, with that test named.
# GENERATOR and MAKE_PROGRAM are the build's own. Needs root and a mount namespace; skips
# without them.
#
# usage: check_fresh_test_paths.sh WORK GENERATOR MAKE_PROGRAM FRESH_TEST paths|failing
set -euo pipefail
unset CDPATH

work="$(realpath -m -- "$1")"
generator="$2"
make_program="$3"
fresh="$4"
mode="$5"

fail() {
  echo "$*" >&2
  exit 1
}

# The second half, in a mount namespace of its own: the root, then fresh-test's end in it.
# fresh-test's ERR trap stays set, as in a real run, so a failing status it mistakes for a
# step that broke shows here as the "cannot run" it would print there.
if [ "${6:-}" = --inside ]; then
  # The build is the project's own, not one the caller's environment names.
  unset VANTREL_BUILD_DIR
  # shellcheck source=../../scripts/fresh-test.sh
  source "$work/link/source/scripts/fresh-test.sh"
  [ "$here" = "$work/real/source" ] || fail "fresh-test found its checkout at $here, not at $work/real/source"
  configured_paths
  [ "$source_at" = "$work/link/source" ] || fail "the build names its checkout $source_at, not the link's path"
  take_log_folder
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
  test_in_root
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-test's own code is checked as root only, since the check mounts folders."
  exit 77
fi
if ! unshare --mount --propagation private -- true 2>/dev/null; then
  echo "fresh-test's own code is not checked: this machine gives no mount namespace (unshare --mount fails)."
  exit 77
fi

rm -rf --one-file-system "$work"
mkdir -p "$work/real/source/scripts"
cp -- "$fresh" "$(dirname -- "$fresh")/skip-report.sh" "$work/real/source/scripts/"
cat >"$work/real/source/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.20)
project(linked NONE)
enable_testing()
add_test(NAME writes_into_its_build COMMAND sh -c "echo written > '${PROJECT_BINARY_DIR}/written'")
add_test(NAME finds_its_checkout_read_only COMMAND sh -c "! touch '${PROJECT_SOURCE_DIR}/written' 2>/dev/null")
if(EXISTS "${PROJECT_SOURCE_DIR}/failing")
  add_test(NAME fails_on_purpose COMMAND sh -c "echo 'a made-up failure'; exit 1")
endif()
PROJECT
if [ "$mode" = failing ]; then touch "$work/real/source/failing"; fi
ln -s real "$work/link"
cmake -G "$generator" "-DCMAKE_MAKE_PROGRAM=$make_program" -S "$work/link/source" -B "$work/link/source/build" \
  >"$work/configure.log" 2>&1 || fail "the small project did not configure: $(tail -n 1 "$work/configure.log")"
grep -qF "$work/link/source/build/written" "$work/real/source/build/CTestTestfile.cmake" ||
  fail "the small project's tests do not name the link's path, so they check nothing here"

status=0
unshare --mount --propagation private -- bash "$0" "$work" "$generator" "$make_program" "$fresh" "$mode" --inside \
  >"$work/output.log" 2>&1 || status=$?
said="$(cat "$work/output.log")"
[ -f "$work/real/source/build/written" ] || fail "the test that writes into its build wrote nothing there:"$'\n'"$said"
! grep -q "fresh-test cannot run" <<<"$said" || fail "fresh-test called the run of the tests a refusal:"$'\n'"$said"
if [ "$mode" = failing ]; then
  ((status == 8)) || fail "fresh-test ended with $status, not CTest's 8, when a test failed:"$'\n'"$said"
  grep -q "^fresh-test failed: fails_on_purpose in a Debian 12 root" <<<"$said" ||
    fail "fresh-test did not name the one test that failed, and it alone:"$'\n'"$said"
  echo "fresh-test ends with CTest's status when a test fails, and names it"
else
  ((status == 0)) || fail "the tests of a build configured through a link failed in the root (status $status):"$'\n'"$said"
  echo "fresh-test shows a checkout reached through a link at the paths its build knows"
fi
rm -rf --one-file-system "$work"
