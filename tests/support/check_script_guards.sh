#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scripts of CHECKOUT against a caller's shell and misuse, one MODE a test, in WORK:
#   cdpath    vantrel.sh and fresh-test.sh, started by relative paths from the checkout under
#             an exported CDPATH whose first folder is a decoy holding a scripts/ folder,
#             still find their checkout: fresh-test gets as far as refusing the build folder
#             given, which holds no build (or refuses a caller who is not root).
#   refusals  fresh-test refuses an empty VANTREL_FRESH_CACHE, and its second half
#             (--in-namespace) anywhere but as the first process of a PID namespace and a
#             mount namespace of its own, each in one line with status 2 that says which
#             condition fails (not the first process; a mount namespace shared with a
#             process that started it; a /proc of its own that hides them) and what to run,
#             while it does run there. As root only, in a mount namespace of the check's own,
#             so that a guard that let the second half through in the wrong place mounts
#             nothing outside.
#   root      fresh-test --make-root, as CI runs it beside the test command, makes the root
#             of the package list (mmdebstrap a stand-in here) with no build there yet, and a
#             second run finds it made and makes nothing. As root only.
#   ignored   ctest started at the checkout's root, as a newcomer lists the tests ("ctest
#             -N") or runs them, writes only what the checkout's .gitignore names: in WORK,
#             standing for the root with the checkout's own files and no build, each entry
#             it makes must match a line of the .gitignore (its folders' lines, "/" anchors
#             and globs, and a later "!" line taking a match back).
#   run       "run" under a virtual X server, vantrel.sh's own code sourced with a stand-in
#             program, is killed with SIGKILL: the X server and the program end with it.
#             They and the script hold the write end of a pipe, whose end tells that all of
#             them are gone; a server or program left running leaves the check waiting until
#             CTest's limit for a test ends it.
#   leaks     the sanitize command's leak checker options (vantrel.sh's leak_options,
#             sourced) name a suppressions file in folders whose names hold blanks,
#             brackets, commas, colons, "=" or one kind of quote mark: STAND_IN, a program of
#             the sanitizer build that leaks, reports its leak without them and passes with
#             them, so each file was read and used; a path holding both kinds of quote mark
#             is refused in one line.
#
# usage: check_script_guards.sh cdpath|refusals|root|ignored|run WORK CHECKOUT
#        check_script_guards.sh leaks WORK CHECKOUT STAND_IN
set -euo pipefail
unset CDPATH

mode="$1"
work="$(realpath -m -- "$2")"
checkout="$3"

fail() {
  echo "$*" >&2
  exit 1
}

# Runs a command line ($2...) and fails unless it ends with status 2 and prints one line,
# which starts with $1; leaves that line in said.
refused() {
  local expected="$1" status=0
  shift
  said="$("$@" 2>&1)" || status=$?
  ((status == 2)) && [ "$(wc -l <<<"$said")" -eq 1 ] && [[ "$said" == "$expected"* ]] ||
    fail "$* ended with $status and said, not one line starting \"$expected\":"$'\n'"$said"
}

# Skips the check (status 77) unless it runs as root on a machine that gives mount and PID
# namespaces, which fresh-test needs; $1 names what goes unchecked.
needs_namespaces() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$1 checked as root only, since fresh-test's namespaces need root."
    exit 77
  fi
  if ! unshare --mount --pid --fork --propagation private -- true 2>/dev/null; then
    echo "$1 not checked: this machine gives no mount and PID namespaces (unshare fails)."
    exit 77
  fi
}

case "$mode" in
  cdpath)
    rm -rf -- "$work"
    mkdir -p "$work/decoy/scripts" "$work/no-build"
    # The refusal that comes once both scripts found their checkout and read the package list.
    expected="fresh-test cannot run: no build in $work/no-build;"
    if [ "$(id -u)" -ne 0 ]; then expected="fresh-test cannot run: it needs root"; fi
    for script in scripts/vantrel.sh scripts/fresh-test.sh; do
      args=()
      if [ "$script" = scripts/vantrel.sh ]; then args=(fresh-test); fi
      refused "$expected" env -C "$checkout" -u VANTREL_FRESH_CACHE CDPATH="$work/decoy:." VANTREL_BUILD_DIR="$work/no-build" \
        bash "$script" "${args[@]}"
    done
    rm -rf -- "$work"
    echo "vantrel.sh and fresh-test.sh find their checkout under CDPATH=$work/decoy:."
    ;;

  refusals)
    if [ "${4:-}" != --inside ]; then
      needs_namespaces "fresh-test's refusals are"
      rm -rf -- "$work"
      mkdir -p "$work/no-build"
      exec unshare --mount --propagation private -- bash "$0" refusals "$work" "$checkout" --inside
    fi
    fresh="$checkout/scripts/fresh-test.sh"
    # No row gets as far as the cache folder, so the default one stands.
    export VANTREL_BUILD_DIR="$work/no-build"
    unset VANTREL_FRESH_CACHE
    refused "fresh-test cannot run: VANTREL_FRESH_CACHE is set but empty;" env VANTREL_FRESH_CACHE= bash "$fresh"
    # Each refusal of the second half says which of its conditions fails, and what to run.
    guard="fresh-test cannot run: --in-namespace, fresh-test's second half, runs only as the first process of a PID namespace and a mount namespace of its own, but"
    what_to_run="run \"vantrel.sh fresh-test\", or by hand \"unshare --mount --pid --fork bash $(cd -P -- "$checkout" && pwd -P)/scripts/fresh-test.sh --in-namespace\"."
    for row in \
      "it is process|" \
      "it is process|unshare --mount --fork --propagation private --" \
      "it shares its mount namespace with process|unshare --pid --fork --" \
      "its /proc is its PID namespace's own|unshare --mount --pid --fork --mount-proc --" \
      "its /proc is its PID namespace's own|unshare --pid --fork --mount-proc --"; do
      read -ra namespaces <<<"${row#*|}"
      refused "$guard ${row%%|*}" "${namespaces[@]}" bash "$fresh" --in-namespace
      [[ "$said" == *"; $what_to_run" ]] || fail "the refusal does not end by saying what to run ($what_to_run):"$'\n'"$said"
    done
    refused "fresh-test cannot run: \"--make-roots\" is no argument of it;" bash "$fresh" --make-roots
    # Where both are its own, it runs, and stops at the build folder, which holds no build.
    refused "fresh-test cannot run: $work/no-build has no CMakeCache.txt" \
      unshare --mount --pid --fork --propagation private -- bash "$fresh" --in-namespace
    rm -rf -- "$work"
    echo "fresh-test refuses each misuse in one line, and runs its second half in namespaces of its own"
    ;;

  root)
    needs_namespaces "fresh-test's making of its root alone is"
    rm -rf -- "$work"
    mkdir -p "$work/bin" "$work/no-build"
    # mmdebstrap's stand-in makes the folder it is given (the argument after the suite) and
    # notes its package list there.
    cat >"$work/bin/mmdebstrap" <<'STAND_IN'
#!/bin/sh
for argument; do
  case "$argument" in --include=*) list="${argument#--include=}" ;; esac
  if [ "${previous:-}" = bookworm ]; then mkdir -p "$argument/etc" && echo "$list" >"$argument/etc/made"; fi
  previous="$argument"
done
STAND_IN
    chmod +x "$work/bin/mmdebstrap"
    # The cache folder stands outside any checkout, as fresh-test asks.
    cache="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-fresh-root.XXXXXX")"
    trap 'rm -rf -- "$cache"' EXIT
    said="$(env PATH="$work/bin:$PATH" VANTREL_FRESH_CACHE="$cache" VANTREL_BUILD_DIR="$work/no-build" \
              bash "$checkout/scripts/fresh-test.sh" --make-root 2>&1)" ||
      fail "fresh-test --make-root failed without a build:"$'\n'"$said"
    roots=("$cache"/bookworm-*)
    [ "${#roots[@]}" -eq 1 ] && [ -f "${roots[0]}/etc/made" ] ||
      fail "fresh-test --make-root left no root, or more than one, in $cache: $(ls -A "$cache")"$'\n'"$said"
    [ "$(cat "${roots[0]}/etc/made")" = "$(bash "$checkout/scripts/vantrel.sh" packages | paste -sd, -)" ] ||
      fail "the root was made from another list than the package list: $(cat "${roots[0]}/etc/made")"
    # Made once: a second run finds it and makes nothing, where a stand-in now fails aloud.
    printf '#!/bin/sh\necho "mmdebstrap started again" >&2\nexit 1\n' >"$work/bin/mmdebstrap"
    said="$(env PATH="$work/bin:$PATH" VANTREL_FRESH_CACHE="$cache" VANTREL_BUILD_DIR="$work/no-build" \
              bash "$checkout/scripts/fresh-test.sh" --make-root 2>&1)" ||
      fail "fresh-test --make-root failed where its root was made:"$'\n'"$said"
    [ -z "$said" ] || fail "fresh-test --make-root, its root made, said: $said"
    rm -rf -- "$work"
    echo "fresh-test --make-root makes its root once, with no build"
    ;;

  ignored)
    rm -rf -- "$work"
    mkdir -p "$work"
    find "$checkout" -maxdepth 1 -type f -exec cp -t "$work" -- {} +
    made="$(ls -A "$work")"
    said="$(cd "$work" && ctest -N 2>&1 && ctest 2>&1)" || fail "ctest at a checkout's root failed:"$'\n'"$said"
    made="$(comm -13 <(sort <<<"$made") <(ls -A "$work" | sort))"
    while IFS= read -r entry; do
      [ -n "$entry" ] || continue
      ignored=""
      while IFS= read -r line || [ -n "$line" ]; do
        case "$line" in "" | "#"*) continue ;; esac
        negated=""
        if [[ "$line" == "!"* ]]; then negated=1 line="${line#!}"; fi
        if [[ "$line" == */ ]]; then
          [ -d "$work/$entry" ] || continue
          line="${line%/}"
        fi
        line="${line#/}"
        # A pattern with a slash inside names something below the root's entries.
        [[ "$line" != */* ]] || continue
        # shellcheck disable=SC2053  # the line is a glob
        if [[ "$entry" == $line ]]; then
          if [ -n "$negated" ]; then ignored=""; else ignored=1; fi
        fi
      done <"$checkout/.gitignore"
      [ -n "$ignored" ] ||
        fail "ctest at the checkout's root wrote $entry, which the checkout's .gitignore does not name; add it there"
    done <<<"$made"
    rm -rf -- "$work"
    echo "ctest at the checkout's root writes only what its .gitignore names: $(paste -sd' ' <<<"$made")"
    ;;

  leaks)
    stand_in="$4"
    rm -rf -- "$work"
    mkdir -p "$work"
    # shellcheck source=../../scripts/vantrel.sh
    source "$checkout/scripts/vantrel.sh"
    status=0
    said="$(ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="" "$stand_in" 2>&1)" || status=$?
    ((status != 0)) && [[ "$said" == *vantrelLeakStandIn* ]] ||
      fail "the stand-in ended with $status without its leak reported, so it proves nothing:"$'\n'"$said"
    for folder in "C++ [old]" "one, two: three=four" "it's here" 'a "quoted" name'; do
      mkdir -p "$work/$folder"
      file="$work/$folder/leaks.supp"
      { cat "$checkout/scripts/sanitize-leaks.supp" && echo "leak:vantrelLeakStandIn"; } >"$file"
      options="$(leak_options "$file")" || fail "leak_options refused $file"
      said="$(ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="$options" "$stand_in" 2>&1)" ||
        fail "with LSAN_OPTIONS=$options the suppressions were not used:"$'\n'"$said"
    done
    both="$work/both ' and \"/leaks.supp"
    refused "sanitize cannot run: the path $both holds both kinds of quote mark" leak_options "$both"
    rm -rf -- "$work"
    echo "the leak checker reads its suppressions from folders named with blanks, brackets, commas, colons and quote marks"
    ;;

  run)
    rm -rf -- "$work"
    mkdir -p "$work"
    mkfifo "$work/held"
    # The script opens the pipe's write end as descriptor 9, which the server and the program
    # inherit; the stand-in program says on it that it started.
    VANTREL_BUILD_DIR="$work/build" bash -c 'source "$1" && shift && run_on_virtual_display "$@"' run \
      "$checkout/scripts/vantrel.sh" sh -c 'echo started >&9 && exec sleep infinity' \
      9>"$work/held" >"$work/run.log" 2>&1 &
    runner=$!
    exec 8<"$work/held"
    read -r started <&8 || started=""
    [ "$started" = started ] || fail "the program did not start under the virtual X server:"$'\n'"$(cat "$work/run.log")"
    kill -KILL "$runner"
    wait "$runner" 2>/dev/null || true
    # The pipe ends once no process holds its write end.
    while read -r _ <&8; do :; done
    exec 8<&-
    rm -rf -- "$work"
    echo "the virtual X server and the program end when the script of \"run\" is killed"
    ;;

  *)
    fail "usage: $0 cdpath|refusals|ignored|run WORK CHECKOUT"
    ;;
esac
