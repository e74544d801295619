#!/usr/bin/env bash
# Proves the package list of scripts/vantrel.sh: a fresh Debian machine that installs it must
# find everything this build found. Every package folder, header folder, library and program
# recorded in the CMake cache has to belong to a listed package or to one that apt pulls in
# with it (its dependencies; recommended packages are not installed).
#   bash scripts/vantrel.sh packages | bash check_packages.sh BUILD/CMakeCache.txt
# Exits 77 (skipped) where dpkg is not the package manager.
set -uo pipefail

cache="$1"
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

build_dir="$(cd "$(dirname "$cache")" && pwd)"
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"

# Which path each cache entry stands for. A package's folder counts by the file find_package
# read from it: a folder shared by several packages says nothing about whether the one
# needed is installed.
names=()
paths=()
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
done < <(grep -E '^[A-Za-z0-9_.+-]+:(PATH|FILEPATH)=/' "$cache")

# The owners of every path, and of where each path leads (programs reached through the
# alternatives system belong to no package by their own name), from one run of dpkg.
declare -A owners=()
queried=()
declare -A asked=()
for p in "${paths[@]}" $(realpath "${paths[@]}"); do
  [ -n "${asked[$p]:-}" ] || queried+=("$p")
  asked[$p]=1
done
while IFS= read -r line; do
  [[ "$line" == diversion* || "$line" != *": "* ]] && continue
  owned="${line##*: }"
  for o in $(tr ',' ' ' <<<"${line%: *}"); do owners[$owned]+="${o%%:*} "; done
done < <(dpkg-query -S "${queried[@]}" 2>/dev/null)

failures=0
for i in "${!paths[@]}"; do
  name="${names[$i]}"
  path="${paths[$i]}"
  found=""
  candidates="${owners[$path]:-}"
  [ -n "$candidates" ] || candidates="${owners[$(realpath "$path")]:-}"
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
