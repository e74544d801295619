#!/usr/bin/env bash
# Runs the built tests of the build folder again in a Debian 12 root that holds only the
# package list of vantrel.sh and what it depends on (mmdebstrap's minbase, made from this
# machine's apt sources). A test that passes on this machine but fails there needs something
# the list does not bring. "vantrel.sh fresh-test" starts it; as root, after the test command.
#
# The root is kept in the cache folder (VANTREL_FRESH_CACHE, an absolute path outside the
# checkout, else /var/cache/vantrel-fresh-test), one for each package list, named by the
# list's hash, and made again only when the list changes. Nothing else may live in that
# folder: fresh-test removes the roots of other lists and what an interrupted run left, by
# their names, and refuses a folder that holds anything it did not make. Runs share a made
# root; one that has to make it takes the folder for itself meanwhile. "--make-root" only
# makes the root where it is not made yet, and needs no build: CI starts it beside the test
# command.
#
# The checkout is seen read-only, the build writable, each at the path the build was
# configured with; ctest's logs go to the build's fresh-test/ folder, not to the test
# command's Testing/.
#
# Sourced (tests/support/check_fresh_test_paths.sh does), it only defines its functions.
set -euo pipefail
shopt -s nullglob dotglob
# A CDPATH from the caller's shell would send a relative cd elsewhere, and make cd print.
unset CDPATH

here="$(cd -P -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd -P)"
build="$(realpath -m -- "${VANTREL_BUILD_DIR:-$here/build}")"
suite=bookworm
logs="$build/fresh-test"

# Says in one line why fresh-test cannot run, and exits.
cannot() {
  echo "fresh-test cannot run: $*" >&2
  exit 2
}

# A step that fails where no check foresaw it is named too (once, by the shell that ran it,
# not again by a command substitution's).
set -E
trap '[ "$BASHPID" != "$$" ] || cannot "\"$BASH_COMMAND\" failed (line $LINENO of ${BASH_SOURCE[0]})."' ERR

# Sets source_at and build_at to the folders the build knows the checkout and itself by: the
# paths it was configured with, as its CMakeCache.txt keeps them, links and all. Its test
# commands and compiled-in folders name them so; the root shows both there.
configured_paths() {
  local file="$build/CMakeCache.txt"
  [ -f "$file" ] ||
    cannot "$build has no CMakeCache.txt, so the paths its tests were configured with are unknown; run the test command first."
  source_at="$(sed -n '/^CMAKE_HOME_DIRECTORY:INTERNAL=/{s///p;q}' "$file")"
  build_at="$(sed -n '/^CMAKE_CACHEFILE_DIR:INTERNAL=/{s///p;q}' "$file")"
  [[ "$source_at" == /* && "$build_at" == /* ]] ||
    cannot "$file names no checkout or build folder; run the test command first."
  [ "$(realpath -m -- "$build_at")" = "$build" ] ||
    cannot "the build in $build was configured in $build_at; run the test command first."
  [ "$(realpath -m -- "$source_at")" = "$here" ] ||
    cannot "the build in $build was configured from $source_at, not from this checkout ($here); run the test command here first."
}

# What fresh-test makes in the cache folder: its locks, the folder its overlay stands on, the
# roots and what a run that made one left (a partial root, mmdebstrap's log).
own_entry() {
  local name="${1##*/}"
  case "$name" in
    lock | make-lock) [ -f "$1" ] && [ ! -s "$1" ] ;;
    run) [ -d "$1" ] && [ -z "$(ls -A "$1")" ] ;;
    *) [[ "$name" =~ ^$suite-[0-9a-f]{16}(\.partial|\.partial\.log)?$ ]] ;;
  esac
}

# Fails unless the build folder holds a test program for every test ctest lists there.
check_build() {
  local listing names unbuilt program
  listing="$(cd "$build" && ctest -N 2>/dev/null)" || cannot "ctest cannot list the tests of $build; run the test command first."
  names="$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listing")"
  [ -n "$names" ] || cannot "ctest lists no test in $build; run the test command first."
  # A test program not built stands in the listing as a test named for it.
  unbuilt="$(grep -c '_NOT_BUILT$' <<<"$names" || true)"
  if ((unbuilt)); then
    cannot "$unbuilt of the test programs of $build are not built, $(grep -m1 '_NOT_BUILT$' <<<"$names" | sed 's/_NOT_BUILT$//') among them; run the test command first."
  fi
  # The first word of each test's command: a test program, or a tool like cmake.
  while IFS= read -r program; do
    [ -e "$program" ] || cannot "$program is missing, though ctest lists a test of it; run the test command first."
  done < <(cd "$build" && ctest -N --show-only=json-v1 2>/dev/null |
             awk '/"command" :[ \t]*$/ {at = 1; next} at == 1 && /\[/ {at = 2; next}
                  at == 2 {sub(/^[ \t]*"/, ""); sub(/",?[ \t]*$/, ""); gsub(/\\"/, "\""); gsub(/\\\\/, "\\"); print; at = 0}' |
             sort -u)
}

check_cache() {
  [ -e "$cache" ] && [ ! -d "$cache" ] && cannot "$cache, the cache folder, is not a folder."
  mkdir -p "$cache" || cannot "cannot make the cache folder $cache."
  local entry
  for entry in "$cache"/*; do
    own_entry "$entry" ||
      cannot "the cache folder $cache holds $entry, which fresh-test did not make; VANTREL_FRESH_CACHE must name a folder for fresh-test alone."
  done
}

# Installs mmdebstrap where it is missing and the root of this package list is still to be
# made. Here, before the namespaces, apt-get runs in the foreground as when typed by hand, so
# a Ctrl+C stops it as it stops then (apt-get lets dpkg end the step it is in), where in the
# namespaces a Ctrl+C kills every process at once. bash runs this shell's trap once apt-get
# has ended, and it ends then too; a SIGTERM or SIGHUP to it alone waits for apt-get likewise.
install_mmdebstrap() {
  [ ! -d "$cache/$key" ] || return 0
  command -v mmdebstrap >/dev/null && return 0
  local stopped="" status=0
  trap 'stopped=130' INT
  trap 'stopped=143' TERM
  trap 'stopped=129' HUP
  echo "Installing: mmdebstrap"
  apt-get update -qq || status=$?
  if [ -z "$stopped" ] && ((status == 0)); then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap || status=$?
  fi
  trap - INT TERM HUP
  if [ -n "$stopped" ]; then
    echo "fresh-test stopped while installing mmdebstrap, once apt-get had ended." >&2
    exit "$stopped"
  fi
  ((status == 0)) || cannot "mmdebstrap is missing, and apt-get could not install it (status $status; its words are above)."
}

# The first half, in the process the user started: checks, then everything else in
# namespaces of its own, under a shell that is their first process. Their mounts go when the
# namespaces do, and their processes (a print scheduler a test started, an apt that was
# downloading) are killed with that first process, however the run ends: unshare kills it
# when it ends itself, and unshare is killed when this shell ends, even by SIGKILL.
outside() {
  [ "$(id -u)" -eq 0 ] || cannot "it needs root (it makes a Debian root and mounts folders in it)."
  if [ -z "$root_only" ]; then
    [ -f "$build/CTestTestfile.cmake" ] || cannot "no build in $build; run the test command first."
    configured_paths
  fi
  check_cache
  install_mmdebstrap
  # unshare holds off Ctrl+C and SIGTERM, and a command started in the background ignores
  # Ctrl+C, so this shell passes either on as SIGTERM.
  setpriv --pdeathsig KILL -- unshare --mount --pid --fork --kill-child --propagation private -- \
    bash "$here/scripts/fresh-test.sh" --in-namespace ${root_only:+--make-root} &
  unshared=$!
  local status stopped=""
  trap 'pass_on; stopped=130' INT
  trap 'pass_on; stopped=143' TERM
  trap 'pass_on; stopped=129' HUP
  while :; do
    status=0
    wait "$unshared" || status=$?
    kill -0 "$unshared" 2>/dev/null || break
  done
  exit "${stopped:-$status}"
}

# Sends SIGTERM to the first process of the namespaces, or ends unshare where that has not
# started yet.
pass_on() {
  local first
  first="$(cat "/proc/$unshared/task/$unshared/children" 2>/dev/null || true)"
  if [ -n "$first" ]; then
    kill -TERM $first 2>/dev/null || true
  else
    # bash would say that unshare was killed; the exit status says enough.
    exec 2>/dev/null
    kill -KILL "$unshared" || true
  fi
}

# Ends every other process of the namespace at once and exits with $1, which takes the
# namespace's mounts along. bash's notes on the jobs that die are not for the user.
stop() {
  trap - INT TERM HUP
  exec 2>/dev/null
  kill -KILL -1 || true
  exit "$1"
}

# Takes the lock that flock's arguments after $1 name. Where it is not free, says why it waits
# ($1) and waits in the background, so that a signal's trap runs at once.
waiting() {
  local why="$1"
  shift
  flock -n "$@" && return
  echo "$why"
  flock "$@" &
  wait "$!"
}

# Detaches whatever is mounted below the folder $1 (mmdebstrap mounts /proc and /dev in the
# root it makes), so that removing the folder cannot reach into them.
unmount_below() {
  local target
  while IFS= read -r target; do
    target="$(printf '%b' "$target")"
    case "$target" in "$1"/*) umount -l "$target" 2>/dev/null || true ;; esac
  done < <(awk '{print $5}' /proc/self/mountinfo)
}

# Makes each mount at or below the folder $1 read-only (a bind mount's read-only flag does
# not pass to the mounts below it).
read_only_below() {
  local target
  while IFS= read -r target; do
    target="$(printf '%b' "$target")"
    case "$target" in "$1" | "$1"/*) mount -o remount,bind,ro "$target" ;; esac
  done < <(awk '{print $5}' /proc/self/mountinfo)
}

# Makes the root of this package list, unless another run made it meanwhile. Called with the
# shared lock on fd 9; returns with it.
make_root() {
  local root="$cache/$key" partial="$cache/$key.partial" entry
  flock -u 9
  exec 8>"$cache/make-lock"
  waiting "Waiting for another fresh-test that is making the root in $cache..." -x 8
  waiting "Waiting for another fresh-test that is making the root in $cache..." -s 9
  if [ -d "$root" ]; then
    flock -u 8
    return
  fi
  flock -u 9
  waiting "Waiting for the other fresh-tests of $cache to end, to make the root of this package list there..." -x 9
  check_cache
  # Roots of older lists, and what an interrupted run left, go; --one-file-system keeps the
  # removal out of anything still mounted in them.
  for entry in "$cache"/*; do
    case "${entry##*/}" in lock | make-lock | run) continue ;; esac
    if own_entry "$entry"; then
      unmount_below "$entry"
      rm -rf --one-file-system "$entry"
    fi
  done
  local sources=() f log="$partial.log" status=0
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sources+=("$f")
  done
  ((${#sources[@]})) || cannot "this machine has no apt sources (/etc/apt/sources.list.d/) to make the root from."
  # Installing it here would put apt-get under this namespace's Ctrl+C, which kills every
  # process at once, dpkg midway included.
  command -v mmdebstrap >/dev/null ||
    cannot "mmdebstrap is not installed, and the second half installs nothing; run \"vantrel.sh fresh-test\", which installs it first, or \"apt-get install mmdebstrap\"."
  echo "Making a Debian 12 root with the package list in $root (once for each list)..."
  trap 'unmount_below "$partial"; rm -rf --one-file-system "$partial" "$log"' EXIT
  # The locks' descriptors stay here: apt hands mmdebstrap's pipe to a hook by its number
  # ("cat >&N"), and dash reads only a one-digit N, so that pipe must find a free number below
  # 10. The locks hold, since this shell keeps them open.
  mmdebstrap --variant=minbase --mode=root --format=directory \
    --include="$(IFS=,; echo "${packages[*]}")" "$suite" "$partial" "${sources[@]}" >"$log" 2>&1 7>&- 8>&- 9>&- &
  wait "$!" || status=$?
  if ((status)); then
    trap 'unmount_below "$partial"; rm -rf --one-file-system "$partial"' EXIT
    local cause
    cause="$(grep -m1 -E 'Failed to fetch|Could not resolve|Temporary failure|Unable to connect|Network is unreachable' "$log" || true)"
    [ -z "$cause" ] || cannot "no archive reachable from the apt sources of this machine: $cause (mmdebstrap's log: $log)."
    cause="$(grep -E '^E:|error' "$log" | tail -n 1 || true)"
    cannot "mmdebstrap could not make the root: ${cause:-it ended with status $status}; its log: $log."
  fi
  mv "$partial" "$root"
  rm -f "$log"
  trap - EXIT
  # Back to sharing the root: Linux turns the lock into a shared one without letting go.
  flock -s 9
  flock -u 8
}

# The second half, as the first process of its namespaces.
inside() {
  local root="$cache/$key" run r f
  # The first process of a namespace gets only the signals it has a handler for. It waits for
  # its work in the background, since a trap runs only once the foreground command ends, and
  # ctest can wait long after a Ctrl+C for the output of a test's stray background process.
  trap 'stop 130' INT
  trap 'stop 143' TERM
  trap 'stop 129' HUP
  mount --make-rprivate /
  if [ -n "$root_only" ]; then
    share_root
    exit 0
  fi
  configured_paths
  take_log_folder
  # CTest starts the longest tests first where it knows their times, rather than leave one to
  # run alone at the end; the test command's run has just measured them.
  local costs="$build/Testing/Temporary/CTestCostData.txt"
  if [ -f "$costs" ] && [ ! -e "$logs/Temporary/CTestCostData.txt" ]; then
    mkdir -p "$logs/Temporary"
    cp -- "$costs" "$logs/Temporary/"
  fi
  # Even listing the tests writes CTest's log into the build's Testing/: from here on, in this
  # namespace, that is fresh-test's own folder.
  mkdir -p "$build/Testing"
  mount --bind "$logs" "$build/Testing"
  check_build
  share_root

  # The root is seen through an overlay whose changes are kept in memory, so a run leaves it
  # as it was; "run" is only where that overlay stands, in this namespace alone.
  run="$cache/run"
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
  show_checkout_and_build "$r"
  # The tests start cmake, ctest and the build tool by the paths the build was made with;
  # where these are not Debian's (pip's cmake, one under /usr/local), Debian's of the same
  # name stands there, as it would in a build made on that machine.
  local entry path
  for entry in CMAKE_COMMAND CMAKE_CTEST_COMMAND CMAKE_MAKE_PROGRAM; do
    path="$(sed -n "/^$entry:[A-Z]*=/{s///p;q}" "$build/CMakeCache.txt")"
    if [[ "$path" == /* ]] && [ ! -e "$r$path" ] && [ ! -L "$r$path" ]; then
      mkdir -p "$r$(dirname -- "$path")"
      ln -s "/usr/bin/${path##*/}" "$r$path"
    fi
  done

  test_in_root
}

# Takes a share of the root of this package list, made first where it is not made yet: a
# shared lock on descriptor 9, held while this shell lives.
share_root() {
  check_cache
  exec 9>"$cache/lock"
  waiting "Waiting for another fresh-test that is making the root in $cache..." -s 9
  [ -d "$cache/$key" ] || make_root
}

# Takes the log folder of this run, holding its lock on descriptor 7: a run of the same build
# at the same time writes its logs beside, into fresh-test-2/ ...
take_log_folder() {
  local n=1
  while :; do
    mkdir -p "$logs"
    exec 7>"$logs/lock"
    flock -n 7 && break
    n=$((n + 1))
    logs="$build/fresh-test-$n"
  done
}

# Runs the tests in the root $r, where show_checkout_and_build has shown the checkout and the
# build, names those that failed, and exits with ctest's status. It exits rather than returns:
# a function's failing status would be taken for a step that failed unforeseen (the ERR trap).
test_in_root() {
  local status=0
  # The tests have no use for the locks' descriptors.
  run_tests 7>&- 8>&- 9>&- &
  wait "$!" || status=$?
  local report
  report="$(bash "$here/scripts/skip-report.sh" "$logs/ctest-output.log" "$logs/Temporary/LastTest.log" || true)"
  if [ -n "$report" ]; then printf '%s\n' "$report"; fi
  if ((status)); then
    local failed written
    failed="$(sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\) ([A-Za-z ]*)$/\1/p' \
                "$logs/ctest-output.log" | paste -sd, - | sed 's/,/, /g')"
    # ctest prints a failed test's output below its line: a test whose output tells of the
    # read-only checkout wrote into the source tree.
    written="$(awk '/Test +#[0-9]+: / {name = $0; sub(/.*Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)}
                    /Read-only file system/ && name != "" {print name; name = ""}' "$logs/ctest-output.log" |
               sort -u | paste -sd, - | sed 's/,/, /g')"
    if [ -n "$written" ]; then
      echo "fresh-test failed: $written wrote into the checkout ($here), which fresh-test shows read-only" \
           "(\"Read-only file system\"); a test writes only into the build or its temporary folders."
    else
      echo "fresh-test failed: ${failed:-the run} in a Debian 12 root with only the package list and what it" \
           "depends on; a test that passes on this machine but not there needs something the list does not bring."
    fi
  fi
  exit "$status"
}

# Shows, below the folder $1, the checkout read-only and the build writable at the paths the
# build knows them by (configured_paths), and fresh-test's log folder as the build's Testing/,
# where ctest writes its logs.
show_checkout_and_build() {
  local r="$1"
  mkdir -p "$r$source_at"
  mount --rbind "$here" "$r$source_at"
  read_only_below "$r$source_at"
  mkdir -p "$r$build_at"
  mount --rbind "$build" "$r$build_at"
  mkdir -p "$r$build_at/Testing"
  mount --bind "$logs" "$r$build_at/Testing"
}

# ctest in the root, with an environment cleared as on a fresh machine; what it prints is
# kept in fresh-test's log folder too, for the report of skipped tests and of failures.
run_tests() {
  chroot "$r" env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd "$1" && exec ctest --output-on-failure --parallel "$2" --timeout 600' \
    ctest "$build_at" "${VANTREL_JOBS:-$(nproc)}" 2>&1 | tee "$logs/ctest-output.log"
}

# Sets doubt to why the mount namespace of this process, the first of its PID namespace, may
# not be its own, or to nothing where it is its own: none of the processes it was started by
# shares it, but the one that made it (unshare, its parent). Read from /proc: the machine's
# shows the processes outside a PID namespace made without a /proc of its own, while a /proc
# of the namespace's own shows none of them, and then nothing can be told. A process whose
# namespace even root may not read (a virtual machine's first process) is passed over. Called
# in this shell, not a command substitution's, since /proc/self is the process that reads it.
mount_namespace_doubt() {
  local pid parent seen=""
  doubt=""
  read -r pid _ </proc/self/stat
  if ((pid == 1)); then
    doubt="its /proc is its PID namespace's own (as \"unshare --mount-proc\" mounts one) and shows none of the processes that started it, so whether one of them shares its mount namespace cannot be told"
    return 0
  fi
  pid="$(sed -n 's/^PPid:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)" || true
  while ((pid > 0)); do
    parent="$(sed -n 's/^PPid:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)" || parent=""
    ((parent > 0)) || break
    if [ -e "/proc/$parent/ns/mnt" ]; then
      if [ "/proc/$parent/ns/mnt" -ef /proc/self/ns/mnt ]; then
        doubt="it shares its mount namespace with process $parent ($(cat "/proc/$parent/comm" 2>/dev/null || echo gone)), which started it, so its mounts would stay there"
        return 0
      fi
      seen=1
    fi
    pid="$parent"
  done
  [ -n "$seen" ] ||
    doubt="the mount namespaces of the processes that started it cannot be read, so whether one of them shares its own cannot be told"
}

if [[ "${BASH_SOURCE[0]}" != "$0" ]]; then return 0; fi

if [[ -v VANTREL_FRESH_CACHE && -z "$VANTREL_FRESH_CACHE" ]]; then
  cannot "VANTREL_FRESH_CACHE is set but empty; name the cache folder by an absolute path outside the checkout, or unset it for /var/cache/vantrel-fresh-test."
fi
cache="${VANTREL_FRESH_CACHE:-/var/cache/vantrel-fresh-test}"
[[ "$cache" == /* ]] || cannot "VANTREL_FRESH_CACHE must name the cache folder by an absolute path, not \"$cache\"."
cache="$(realpath -m -- "$cache")"
case "$cache/" in
  "$here"/*) cannot "the cache folder $cache is in the checkout; VANTREL_FRESH_CACHE must name a folder outside it." ;;
esac

mapfile -t packages < <(bash "$here/scripts/vantrel.sh" packages)
((${#packages[@]})) || cannot "\"vantrel.sh packages\" printed no package list."
key="$suite-$(printf '%s\n' "${packages[@]}" "$suite minbase" | sha256sum | cut -c1-16)"

root_only=""
second_half=""
for argument in "$@"; do
  case "$argument" in
    --make-root) root_only=1 ;;
    --in-namespace) second_half=1 ;;
    *) cannot "\"$argument\" is no argument of it; it takes --make-root, to make the root alone." ;;
  esac
done

if [ -n "$second_half" ]; then
  # Its Ctrl+C ends every process it can see, which only the first process of a PID
  # namespace of its own may do, and its mounts must go with a mount namespace of its own,
  # not stay in the caller's.
  if [ "$$" -ne 1 ]; then
    doubt="it is process $$ of its PID namespace"
  else
    mount_namespace_doubt
  fi
  if [ -n "$doubt" ]; then
    cannot "--in-namespace, fresh-test's second half, runs only as the first process of a PID namespace and a mount namespace of its own, but $doubt; run \"vantrel.sh fresh-test\", or by hand \"unshare --mount --pid --fork bash $here/scripts/fresh-test.sh --in-namespace\"."
  fi
  inside
else
  outside
fi
