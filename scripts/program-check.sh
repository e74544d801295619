#!/usr/bin/env bash
# Checks that every program the tests started comes from the package list read on standard
# input (what "vantrel.sh packages" prints), or from a package every Debian system has, and
# names each one that does not with a test that started it. TRACE is what strace wrote of the
# test run (see run_tests in vantrel.sh); LISTING is what "ctest -N -V" printed in the build
# folder, taken before the run: a listing made after it would replace the log of the run's
# output (Testing/Temporary/LastTest.log) that the skip report reads.
#   bash scripts/vantrel.sh packages | bash scripts/program-check.sh LISTING TRACE
# Prints only what fails, then one line that sums up; exits 1 when anything failed.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 LISTING TRACE < PACKAGE-LIST" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
listing="$1"
trace="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

awk -f "$here/scripts/started-programs.awk" "$listing" "$trace" >"$work/started"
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
