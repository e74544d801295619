#!/usr/bin/env bash
# Checks that every program the tests started comes from the package list read on standard
# input (what "vantrel.sh packages" prints), or from a package every Debian system has, and
# names each one that does not with a test that started it. TRACE is what strace wrote of the
# test run (see run_tests in vantrel.sh); BUILD is the build folder ctest ran in, or a file
# holding what "ctest -N -V" prints there.
#   bash scripts/vantrel.sh packages | bash scripts/program-check.sh BUILD TRACE
# Prints only what fails, then one line that sums up; exits 1 when anything failed.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD TRACE < PACKAGE-LIST" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
trace="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ -d "$build" ]; then
  (cd "$build" && ctest -N -V) >"$work/listing" 2>&1
else
  cp "$build" "$work/listing"
fi
awk -f "$here/scripts/started-programs.awk" "$work/listing" "$trace" >"$work/started"
tests="$(cut -f1 "$work/started" | sort -u | wc -l)"
status=0
bash "$here/tests/support/check_packages.sh" --started "$work/started" >"$work/report" 2>&1 || status=$?
grep -v '^ok ' "$work/report" || true
if ((status == 77)); then
  exit 0
fi
programs="$(grep -c '^ok ' "$work/report" || true)"
if ((status)); then
  echo "Some programs the tests started come from no package of the list (above)." >&2
  exit 1
fi
echo "The $programs programs of the machine's that $tests tests started all come from the package list."
