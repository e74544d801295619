#!/usr/bin/env bash
# Proves the package list of scripts/vantrel.sh: a fresh Debian machine that installs it must
# find everything this build found, and every program the tests start. Every package folder,
# header folder, library and program recorded in the CMake cache, and every program of the
# machine's that a test started, has to belong to a listed package, to one that apt pulls in
# with it (its dependencies; recommended packages are not installed), or to one of the
# packages every Debian system has (essential or required ones, and apt).
#   bash scripts/vantrel.sh packages | bash check_packages.sh BUILD/CMakeCache.txt
#   bash scripts/vantrel.sh packages | bash check_packages.sh --started STARTED.tsv [OWN-FOLDER...]
# STARTED.tsv has a line for each program a test started: TEST <tab> PROGRAM <tab> HOW (see
# scripts/started-programs.awk). Programs in the OWN-FOLDERs (the checkout, the build, the
# temporary folders where tests write their stand-ins) are the project's and are not looked
# up; every other one is. A script, the project's own or not, is run by the interpreter its
# first line names, and that is looked at as a program the test started too; a script the
# tests removed before the check is gone, and its line "gone PATH" says so.
# Exits 77 (skipped) where dpkg is not the package manager.
set -uo pipefail

mode=cache
if [ "${1:-}" = --started ]; then
  mode=started
  shift
fi
input="$1"
shift
own_folders=()
for folder in "$@"; do
  [ -n "$folder" ] && own_folders+=("$folder" "$(realpath -m -- "$folder")")
done
if ! command -v dpkg-query >/dev/null || ! command -v apt-cache >/dev/null; then
  echo "No dpkg here: nothing to check."
  exit 77
fi

mapfile -t listed < <(grep -v '^[[:space:]]*$')
if ((${#listed[@]} == 0)); then
  echo "The package list is empty." >&2
  exit 1
fi

declare -A installed_with_list=()
for p in "${listed[@]}"; do installed_with_list[$p]=1; done
while read -r p; do
  installed_with_list[$p]=1
done < <(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
           --no-breaks --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^[[:space:]<]')
# A minimal Debian system (debootstrap's or mmdebstrap's minbase) has the essential and the
# required packages, and apt, which installs the rest.
while read -r p priority essential; do
  if [ "$priority" = required ] || [ "$essential" = yes ] || [ "$p" = apt ]; then installed_with_list[$p]=1; fi
done < <(dpkg-query -W -f='${Package} ${Priority} ${Essential}\n' 2>/dev/null)

names=()
paths=()
if [ "$mode" = started ]; then
  # Each program once, with the tests that started it: "PROGRAM, started by TEST" names the
  # first, and how many more there were.
  declare -A first_test=() more_tests=() how_started=() own=() interpreters=()
  order=()

  is_own() {
    local real folder
    real="$(realpath -m -- "$1")"
    for folder in "${own_folders[@]}"; do
      case "$1" in "$folder" | "$folder"/*) return 0 ;; esac
      case "$real" in "$folder" | "$folder"/*) return 0 ;; esac
    done
    return 1
  }

  # What the kernel runs the script PATH with, from its first line: the interpreter, and for
  # "env NAME" also NAME as the PATH here finds it (its bare name where none is found). Nothing
  # for a binary; "gone" for a file that is no longer there.
  interpreters_of() {
    local magic line interpreter argument words
    if [ ! -e "$1" ]; then
      echo gone
      return
    fi
    LC_ALL=C IFS= read -r -N 2 magic <"$1" 2>/dev/null || return 0
    [ "$magic" = '#!' ] || return 0
    IFS= read -r line <"$1"
    line="${line#\#!}"
    read -r interpreter argument <<<"${line%$'\r'}"
    [ -n "$interpreter" ] || return 0
    echo "$interpreter"
    [ "${interpreter##*/}" = env ] || return 0
    # env's options and VAR=VALUE come before the name it runs; -S splits what follows.
    read -r -a words <<<"$argument"
    set -- "${words[@]}"
    while (($#)); do
      case "$1" in
        -S) shift ;;
        -S*) set -- "${1#-S}" "${@:2}" ;;
        -u | -C | --unset | --chdir) shift 2 || shift ;;
        -* | *=*) shift ;;
        *) break ;;
      esac
    done
    (($#)) || return 0
    type -P -- "$1" || echo "$1"
  }

  note_start() {
    local test="$1" program="$2" how="$3" depth="$4" interpreter
    if [[ "$program" == /* ]]; then
      if [ -z "${interpreters[$program]+x}" ]; then
        interpreters[$program]="$(interpreters_of "$program")"
        own[$program]=0
        is_own "$program" && own[$program]=1
      fi
      if [ "${interpreters[$program]}" = gone ]; then
        if ((own[$program])); then
          gone[$program]=1
          return
        fi
      elif ((depth < 4)); then
        while IFS= read -r interpreter; do
          [ -n "$interpreter" ] && note_start "$test" "$interpreter" "the interpreter of $program" $((depth + 1))
        done <<<"${interpreters[$program]}"
      fi
      ((own[$program])) && return
    fi
    if [ -z "${first_test[$program]+x}" ]; then
      order+=("$program")
      first_test[$program]="$test"
      more_tests[$program]=0
      how_started[$program]="$how"
    elif [ "$test" != "${first_test[$program]}" ]; then
      more_tests[$program]=$((more_tests[$program] + 1))
    fi
  }

  declare -A gone=()
  while IFS=$'\t' read -r test program how; do
    note_start "$test" "$program" "$how" 0
  done <"$input"
  for program in "${!gone[@]}"; do echo "gone $program"; done
  for program in "${order[@]}"; do
    what="${program##*/}, started by the test ${first_test[$program]}"
    ((more_tests[$program])) && what+=" and ${more_tests[$program]} other(s)"
    [ "${how_started[$program]}" = started ] || what+=" (${how_started[$program]})"
    names+=("$what")
    paths+=("$program")
  done
else
  build_dir="$(cd "$(dirname "$input")" && pwd)"
  source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$input")"

  # Which path each cache entry stands for. A package's folder counts by the file find_package
  # read from it: a folder shared by several packages says nothing about whether the one
  # needed is installed.
  while IFS= read -r entry; do
    name="${entry%%:*}"
    path="${entry#*=}"
    case "$name" in
      # Where an install would go, and the tools of CTest's dashboard runs, which the build
      # and its tests never start.
      CMAKE_INSTALL_*|COVERAGE_COMMAND|MEMORYCHECK_COMMAND|GITCOMMAND) continue ;;
    esac
    case "$path" in
      "$build_dir"|"$build_dir"/*|"$source_dir"|"$source_dir"/*) continue ;;
    esac
    [ -e "$path" ] || continue
    if [[ "$name" == *_DIR && -d "$path" ]]; then
      package="${name%_DIR}"
      for config in "$path/${package}Config.cmake" "$path/${package,,}-config.cmake"; do
        if [ -f "$config" ]; then
          path="$config"
          break
        fi
      done
    fi
    names+=("$name")
    paths+=("$path")
  done < <(grep -E '^[A-Za-z0-9_.+-]+:(PATH|FILEPATH)=/' "$input")
fi

# The same file under the other name a merged /usr gives it: dpkg knows /bin/dash, a program
# may be started as /usr/bin/dash.
other_name() {
  case "$1" in
    /usr/bin/*|/usr/sbin/*|/usr/lib/*|/usr/lib32/*|/usr/lib64/*|/usr/libx32/*) echo "${1#/usr}" ;;
    /bin/*|/sbin/*|/lib/*|/lib32/*|/lib64/*|/libx32/*) echo "/usr$1" ;;
  esac
}

# The names a path goes by: itself, where it leads (programs reached through the
# alternatives system belong to no package by their own name), and the other name of each.
names_of() {
  local leads
  leads="$(realpath -m "$1")"
  printf '%s\n' "$1" "$leads"
  other_name "$1"
  other_name "$leads"
}

# The owners of every name of every path, from one run of dpkg.
declare -A owners=()
queried=()
declare -A asked=()
for path in "${paths[@]}"; do
  [[ "$path" == /* ]] || continue
  while IFS= read -r p; do
    [ -n "$p" ] && [ -z "${asked[$p]:-}" ] && queried+=("$p")
    asked[$p]=1
  done < <(names_of "$path")
done
while IFS= read -r line; do
  [[ "$line" == diversion* || "$line" != *": "* ]] && continue
  owned="${line##*: }"
  for o in $(tr ',' ' ' <<<"${line%: *}"); do owners[$owned]+="${o%%:*} "; done
done < <(((${#queried[@]})) && dpkg-query -S "${queried[@]}" 2>/dev/null)

failures=0
for i in "${!paths[@]}"; do
  name="${names[$i]}"
  path="${paths[$i]}"
  found=""
  if [[ "$path" != /* ]]; then
    # A build tool a test's CMake configure would start, not on this machine at all.
    echo "FAIL $name: no $path on this machine, and no package of the list brings it."
    failures=$((failures + 1))
    continue
  fi
  candidates=""
  while IFS= read -r p; do
    [ -n "$candidates" ] || candidates="${owners[$p]:-}"
  done < <(names_of "$path")
  for o in $candidates; do
    [ -n "${installed_with_list[$o]:-}" ] && found="$o" && break
  done
  if [ -n "$found" ]; then
    echo "ok   $name: $path ($found)"
  elif [ -z "$candidates" ]; then
    echo "FAIL $name: $path belongs to no Debian package, so a fresh machine will not have it."
    failures=$((failures + 1))
  else
    read -r first _ <<<"$candidates"
    echo "FAIL $name: $path comes from ${candidates% }, which the list does not install:" \
         "add $first to the packages of scripts/vantrel.sh."
    failures=$((failures + 1))
  fi
done

if ((failures)); then
  echo "$failures path(s) the package list does not account for." >&2
  exit 1
fi
