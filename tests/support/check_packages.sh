#!/usr/bin/env bash
# Proves the package list of scripts/vantrel.sh for the build: a fresh Debian machine that
# installs it must find everything this build found. Every package folder, header folder,
# library and program recorded in the CMake cache has to belong to a listed package, to one
# that apt pulls in with it (its dependencies; recommended packages are not installed), or to
# one of the packages every Debian system has (essential or required ones, and apt). What the
# tests start is proven by running them on such a machine ("vantrel.sh fresh-test").
#   bash scripts/vantrel.sh packages | bash check_packages.sh BUILD/CMakeCache.txt
# Exits 77 (skipped) where dpkg is not the package manager.
set -uo pipefail

input="$1"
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
build_dir="$(CDPATH='' cd -- "$(dirname -- "$input")" && pwd)"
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
  if [ "$name" = CMAKE_MAKE_PROGRAM ] && ! dpkg-query -S "$path" "$(realpath -- "$path")" >/dev/null 2>&1; then
    # A build tool of no package (pip's, one under /usr/local or /opt): a fresh machine
    # builds with Debian's of the same name, which the list must bring.
    path="/usr/bin/${path##*/}"
    [ -e "$path" ] || path="${path##*/}"
  fi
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
